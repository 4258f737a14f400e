// The thresholds of lamps and motors, and the scales of the meters.
#include "solver/indicators.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"
#include "solver/exact.h"
#include "solver/precise.h"
#include "solver/rounding.h"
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

// The division under the needle, for a value from 0 to the range.
template <typename Number>
int Division(int full_scale, const Number& size, const Number& range) {
  return static_cast<int>(NearestWhole(size * Number(full_scale) / range));
}

// For a value that is not below zero. A single meter tells only the half of the scale.
template <typename Number>
Deflection DeflectForwards(int full_scale, const Number& value, const Number& range) {
  if (IsAbove(value, range)) return {Deflection::OverRange, full_scale + 1};
  if (full_scale != coarse_full_scale) {
    // On the smallest ranges the tolerance alone is several divisions.
    const bool below_half_a_division = (value * Number(2 * full_scale) - range).Sign() < 0;
    return {Deflection::InRange,
            below_half_a_division ? 0 : std::min(Division(full_scale, value, range), full_scale)};
  }
  if (!IsAbove(value, Number())) return {Deflection::InRange, 0};
  if (!IsAbove(value, range / Number(2))) return {Deflection::InRange, 1};
  return {Deflection::InRange, IsBelow(value, range) ? 2 : full_scale};
}

// Only galvanometers have a scale to the left of zero.
template <typename Number>
Deflection Deflect(ComponentKind kind, const Number& value, double typed_range) {
  const int full_scale = FullScale(kind);
  const Number range = Number::Typed(typed_range);
  if (!IsBelow(value, Number())) return DeflectForwards(full_scale, value, range);
  if (kind == ComponentKind::SingleGalvanometer) {
    const Deflection mirrored = DeflectForwards(full_scale, -value, range);
    return {mirrored.verdict, -mirrored.needle};
  }
  if (kind == ComponentKind::DualGalvanometer) {
    // Past half a division beyond the last, the needle is at the stop.
    const Number beyond = -value * Number(2 * full_scale) - range * Number(2 * full_scale + 1);
    if (beyond.Sign() >= 0) return {Deflection::OverRange, -full_scale - 1};
    return {Deflection::InRange, -Division(full_scale, -value, range)};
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
// to the source's current, however the wires were drawn. No digit is shown finer than this power
// of ten of the scale, so a reading below it is 0, and one from 1e-9 of the scale up shows all its
// digits.
constexpr int finest_place = -21;

template <typename Number>
int DigitsToShow(const Number& reading, const Number& scale) {
  if (!std::isfinite(reading.Rough())) return significant_digits;
  // Without a source voltage nothing flows, and every reading is 0.
  if (scale.Sign() == 0) return 0;
  const Number finest = Number::TimesPowerOfTen(scale, finest_place);
  if (IsSmallerInSize(reading, finest)) return 0;
  const double decades = std::log10(std::abs(reading.Rough()) / finest.Rough());
  int digits = std::clamp(static_cast<int>(std::floor(decades)) + 1, 1, significant_digits);
  // Beside a power of ten the rough value may take the decade below or above.
  while (digits < significant_digits &&
         !IsSmallerInSize(reading, Number::TimesPowerOfTen(finest, digits))) {
    ++digits;
  }
  while (digits > 1 && IsSmallerInSize(reading, Number::TimesPowerOfTen(finest, digits - 1))) {
    --digits;
  }
  return digits;
}

// A reading below the finest digit is 0, for the text, the needle and the verdict.
template <typename Number>
void ShowReading(const ComponentRecord& meter, const Number& reading, const Number& scale,
                 double range, const Wording& wording, Solution& solution) {
  const int digits = DigitsToShow(reading, scale);
  const Number value = digits == 0 ? Number() : reading;
  const Deflection deflection = Deflect(meter.kind, value, range);
  solution.needles[meter.name] = deflection.needle;
  if (std::isinf(value.Rough())) return;

  std::string& hint = BeginReport(meter, solution);
  switch (deflection.verdict) {
    case Deflection::InRange:
      hint.append(texts::reads)
          .append(NumberText(digits == 0 ? 0 : RoundedTo(reading, digits)))
          .append(wording.unit);
      break;
    case Deflection::OverRange:
      hint.append(wording.exceeds).append(ToText(meter.name)).append(texts::its_range);
      break;
    case Deflection::Reversed: hint.append(wording.reversed); break;
  }
}

}  // namespace

template <typename Number>
LampGlow GlowAt(const ComponentRecord& lamp, const Number& voltage) {
  const Number rated = Number::Typed(lamp.rated_voltage);
  const Number third = rated / Number(3);
  if (!IsAboveInSize(voltage, third)) return LampGlow::Off;
  if (!IsAboveInSize(voltage, Number(2) * third)) return LampGlow::Dim;
  const Number limit = rated * Number(11) / Number(10);
  return IsAboveInSize(voltage, limit) ? LampGlow::BurntOut : LampGlow::Bright;
}

template <typename Number>
bool IsFurtherOver(const ComponentRecord& a, const Number& a_voltage, const ComponentRecord& b,
                   const Number& b_voltage) {
  // Above its limit a lamp's voltage is well clear of 0, so its sign is never in doubt.
  const auto size = [](const Number& voltage) { return voltage.Sign() < 0 ? -voltage : voltage; };
  return (size(a_voltage) * Number::Typed(b.rated_voltage) -
          size(b_voltage) * Number::Typed(a.rated_voltage))
             .Sign() > 0;
}

template <typename Number>
MotorMotion MotionAt(const ComponentRecord& motor, const Number& voltage) {
  constexpr int slow = 600;
  constexpr int medium = 200;
  constexpr int fast = 70;

  const Number third = Number::Typed(motor.rated_voltage) / Number(3);
  if (!IsAboveInSize(voltage, Number())) return {};
  const bool forwards = IsAbove(voltage, Number());
  if (!IsAboveInSize(voltage, third)) return {slow, forwards};
  return {IsAboveInSize(voltage, Number(2) * third) ? fast : medium, forwards};
}

template <typename Number>
void ShowVoltmeterReading(const ComponentRecord& meter, const Number& voltage, const Number& scale,
                          std::string_view reversed_text, Solution& solution) {
  ShowReading(meter, voltage, scale, meter.rated_voltage,
              {texts::volts, texts::voltage_exceeds, reversed_text}, solution);
}

template <typename Number>
void ShowAmmeterReading(const ComponentRecord& meter, const Number& current, const Number& scale,
                        Solution& solution) {
  ShowReading(meter, current, scale, meter.rated_current,
              {texts::amperes, texts::current_exceeds, texts::current_reversed}, solution);
}

void ShowNotInCircuit(const ComponentRecord& meter, Solution& solution) {
  BeginReport(meter, solution).append(texts::not_in_circuit);
}

template LampGlow GlowAt(const ComponentRecord&, const Precise&);
template LampGlow GlowAt(const ComponentRecord&, const Exact&);
template bool IsFurtherOver(const ComponentRecord&, const Precise&, const ComponentRecord&,
                            const Precise&);
template bool IsFurtherOver(const ComponentRecord&, const Exact&, const ComponentRecord&,
                            const Exact&);
template MotorMotion MotionAt(const ComponentRecord&, const Precise&);
template MotorMotion MotionAt(const ComponentRecord&, const Exact&);
template void ShowVoltmeterReading(const ComponentRecord&, const Precise&, const Precise&,
                                   std::string_view, Solution&);
template void ShowVoltmeterReading(const ComponentRecord&, const Exact&, const Exact&,
                                   std::string_view, Solution&);
template void ShowAmmeterReading(const ComponentRecord&, const Precise&, const Precise&, Solution&);
template void ShowAmmeterReading(const ComponentRecord&, const Exact&, const Exact&, Solution&);

}  // namespace ferrowen::solver
