// The thresholds of lamps and motors, and the scales of the meters.
#include "solver/indicators.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"
#include "solver/texts.h"

namespace ferrowen::solver {
namespace {

constexpr int coarse_full_scale = 3;

// The needle index at the end of the scale. The stop is one further.
int FullScale(ComponentKind kind) {
  if (kind == ComponentKind::DualGalvanometer) return 30;
  return HasTwoRanges(kind) ? 60 : coarse_full_scale;
}

struct Deflection {
  enum Verdict { InRange, OverRange, Reversed } verdict;
  int needle;
};

// For a value that is not below zero. A single meter tells only the half of the scale.
Deflection DeflectForwards(int full_scale, double value, double range) {
  if (IsAbove(value, range)) return {Deflection::OverRange, full_scale + 1};
  if (full_scale != coarse_full_scale) {
    // On the smallest ranges the tolerance alone is several divisions.
    const int division = static_cast<int>(RoundToWhole(value * full_scale / range));
    return {Deflection::InRange, std::clamp(division, 0, full_scale)};
  }
  if (!IsAbove(value, 0)) return {Deflection::InRange, 0};
  if (!IsAbove(value, range / 2)) return {Deflection::InRange, 1};
  return {Deflection::InRange, IsBelow(value, range) ? 2 : full_scale};
}

// Only galvanometers have a scale to the left of zero.
Deflection Deflect(ComponentKind kind, double value, double range) {
  const int full_scale = FullScale(kind);
  if (!IsBelow(value, 0)) return DeflectForwards(full_scale, value, range);
  if (kind == ComponentKind::SingleGalvanometer) {
    const Deflection mirrored = DeflectForwards(full_scale, -value, range);
    return {mirrored.verdict, -mirrored.needle};
  }
  if (kind == ComponentKind::DualGalvanometer) {
    const double division = RoundToWhole(value * full_scale / range);
    if (division < -full_scale) return {Deflection::OverRange, -full_scale - 1};
    return {Deflection::InRange, static_cast<int>(division)};
  }
  return {Deflection::Reversed, -1};
}

struct Wording {
  std::string_view unit;
  std::string_view exceeds;
  std::string_view reversed;
};

std::string& BeginReport(const ComponentRecord& meter, Solution& solution) {
  return solution.status_hint.append(texts::report_gap).append(ToText(meter.name));
}

// Rounding leaves each voltage within about 1e-28 of the source's voltage, and each current as near
// to the source's current, however the wires were drawn. Digits finer than this share of the scale
// are not shown: the bound of a reading would leave them certain in one wiring and not in another.
// The bound may leave fewer still.
constexpr double resolution = 1e-22;

int DigitsToShow(const Precise& reading, double scale) {
  if (!std::isfinite(reading.Rough())) return significant_digits;
  if (reading.MayBeZero()) return 0;
  const double digits = std::floor(std::log10(std::abs(reading.Rough()) / (scale * resolution)));
  return static_cast<int>(std::clamp(digits, 0.0, static_cast<double>(significant_digits)));
}

// A reading that could be 0 is 0: what is left of it is rounding, and must neither show as digits
// nor turn the needle the wrong way.
void ShowReading(const ComponentRecord& meter, const Precise& reading, double scale, double range,
                 const Wording& wording, Solution& solution) {
  const int digits = DigitsToShow(reading, scale);
  const double value = digits == 0 ? 0 : reading.Rough();
  const Deflection deflection = Deflect(meter.kind, value, range);
  solution.needles[meter.name] = deflection.needle;
  if (std::isinf(value)) return;

  std::string& hint = BeginReport(meter, solution);
  switch (deflection.verdict) {
    case Deflection::InRange:
      hint.append(texts::reads).append(NumberText(reading.TrueDigits(digits))).append(wording.unit);
      break;
    case Deflection::OverRange:
      hint.append(wording.exceeds).append(ToText(meter.name)).append(texts::its_range);
      break;
    case Deflection::Reversed: hint.append(wording.reversed); break;
  }
}

}  // namespace

LampGlow GlowAt(const ComponentRecord& lamp, double voltage) {
  const double magnitude = std::abs(voltage);
  const double third = lamp.rated_voltage / 3;
  if (!IsAbove(magnitude, third)) return LampGlow::Off;
  if (!IsAbove(magnitude, 2 * third)) return LampGlow::Dim;
  return IsAbove(magnitude, 1.1 * lamp.rated_voltage) ? LampGlow::BurntOut : LampGlow::Bright;
}

MotorMotion MotionAt(const ComponentRecord& motor, double voltage) {
  constexpr int slow = 600;
  constexpr int medium = 200;
  constexpr int fast = 70;

  const double magnitude = std::abs(voltage);
  const double third = motor.rated_voltage / 3;
  const bool forwards = IsAbove(voltage, 0);
  if (!IsAbove(magnitude, 0)) return {};
  if (!IsAbove(magnitude, third)) return {slow, forwards};
  return {IsAbove(magnitude, 2 * third) ? fast : medium, forwards};
}

void ShowVoltmeterReading(const ComponentRecord& meter, const Precise& voltage, double scale,
                          std::string_view reversed_text, Solution& solution) {
  ShowReading(meter, voltage, scale, meter.rated_voltage,
              {texts::volts, texts::voltage_exceeds, reversed_text}, solution);
}

void ShowAmmeterReading(const ComponentRecord& meter, const Precise& current, double scale,
                        Solution& solution) {
  ShowReading(meter, current, scale, meter.rated_current,
              {texts::amperes, texts::current_exceeds, texts::current_reversed}, solution);
}

void ShowNotInCircuit(const ComponentRecord& meter, Solution& solution) {
  BeginReport(meter, solution).append(texts::not_in_circuit);
}

}  // namespace ferrowen::solver
