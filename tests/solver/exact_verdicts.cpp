// The meters' scales and the thresholds of lamps and motors, in fractions.
#include "exact_verdicts.h"

#include <algorithm>

namespace ferrowen {
namespace {

using enum ComponentKind;

constexpr int most_digits = 13;
// A reading of 1e-21 of its scale shows one digit.
constexpr int cut = 22;

// Binds to the constant defined further down; every comparison against it below is made in exact
// fractions, so the side a borderline value falls on is never left to rounding.
const Rational& t = exact_tolerance;

// Whole divisions of a needle that the caller has kept within reach of the scale.
int Division(const Rational& value, int low, int high) {
  // Rounding comes first and the clamp second, so std::stoi only sees a whole number strictly
  // between low and high and cannot overflow.
  const Integer whole = RoundHalfAway(value);
  if (whole <= low) return low;
  if (whole >= high) return high;
  return std::stoi(whole.ToText());
}

// The four places of a single meter's needle, for a value that is not reversed nor over the range.
int CoarseNeedle(const Rational& value, const Rational& range) {
  // Each bound leans by the tolerance: with a range of 3, a value of 1.5 still gives 1, 2 gives 2,
  // and anything from 3 less the tolerance gives 3.
  if (!(value > t)) return 0;
  if (!(value - range / Rational(2) > t)) return 1;
  return value - range < -t ? 2 : 3;
}

}  // namespace

const Rational exact_tolerance(1, 10'000'000);

// Tries the largest count first, so the result is the most digits the size supports: 1e-15 of the
// scale gives 7, and 1e-9 or more gives 13.
int DigitsShown(const Rational& value, const Rational& scale) {
  const Rational size = Abs(value);
  for (int digits = most_digits; digits >= 1; --digits) {
    if (size >= scale * TenTo(digits - cut)) return digits;
  }
  return 0;
}

MeterShows WhatMeterShows(const ComponentRecord& meter, const Rational& value,
                          const Rational& scale, bool has_loop) {
  const int digits = DigitsShown(value, scale);
  // A value too small to show a digit becomes exact zero, so the report and the needle both rest
  // on the same number.
  const Rational shown = digits == 0 ? Rational(0) : value;
  const bool is_voltmeter = IsVoltmeter(meter.kind);
  const Rational range = ExactValueOf(is_voltmeter ? meter.rated_voltage : meter.rated_current);
  const std::string name(ToText(meter.name));

  const MeterShows reading = {
      "测量值为：" + ShownText(shown, digits) + (is_voltmeter ? "伏特" : "安培"), 0, true};
  const auto read = [&](int needle) { return MeterShows{reading.report, needle, true}; };
  const auto over = [&](int needle) {
    return MeterShows{(is_voltmeter ? "两端电压超出了" : "电流超出了") + name + "的测量范围！",
                      needle};
  };
  const MeterShows reversed = {is_voltmeter ? has_loop ? "负极电势大于正极电势，无法测出真实结果！"
                                                       : "负极电势大于正极电势，无法测得真实结果！"
                                            : "的电流方向与默认方向相反，无法测出真实结果！",
                               -1};

  // A reversal within the tolerance is not below, so it reads as zero instead of failing.
  const bool below = shown < -t;
  const bool above = shown - range > t;
  switch (meter.kind) {
    case SingleGalvanometer:
      if (below) return -shown - range > t ? over(-4) : read(-CoarseNeedle(-shown, range));
      return above ? over(4) : read(CoarseNeedle(shown, range));
    case DualGalvanometer: {
      if (above) return over(31);
      const Rational divisions = shown * Rational(30) / range;
      // This side is judged after rounding, without the tolerance: with a range of 3, -3.04 gives
      // -30.4 divisions and still reads -30, while -3.05 rounds to -31 and is over.
      if (below)
        return RoundHalfAway(divisions) < -30 ? over(-31) : read(Division(divisions, -30, 0));
      return read(Division(divisions, 0, 30));
    }
    case DualAmmeter:
    case DualVoltmeter:
      if (below) return reversed;
      // A value above the range by no more than the tolerance gets here, and the clamp holds it at
      // 60.
      return above ? over(61) : read(Division(shown * Rational(60) / range, 0, 60));
    default:
      if (below) return reversed;
      return above ? over(4) : read(CoarseNeedle(shown, range));
  }
}

LampGlow GlowAt(const ComponentRecord& lamp, const Rational& volts) {
  const Rational size = Abs(volts);
  const Rational rated = ExactValueOf(lamp.rated_voltage);
  // The sign of the voltage is ignored. Rated at 3, a lamp is off up to 1, dim up to 2, bright up
  // to 3.3 and burnt out beyond, each bound stretched by the tolerance.
  if (!(size - rated / Rational(3) > t)) return LampGlow::Off;
  if (!(size - rated * Rational(2, 3) > t)) return LampGlow::Dim;
  return size - rated * Rational(11, 10) > t ? LampGlow::BurntOut : LampGlow::Bright;
}

MotorMotion MotionAt(const ComponentRecord& motor, const Rational& volts) {
  // Milliseconds from one frame of the turning picture to the next.
  constexpr int slow = 600;
  constexpr int medium = 200;
  constexpr int fast = 70;
  const Rational size = Abs(volts);
  const Rational rated = ExactValueOf(motor.rated_voltage);
  // Past this return the size exceeds the tolerance, so a voltage that is not forwards is surely
  // negative.
  if (!(size > t)) return {};
  const bool forwards = volts > t;
  if (!(size - rated / Rational(3) > t)) return {slow, forwards};
  return {size - rated * Rational(2, 3) > t ? fast : medium, forwards};
}

}  // namespace ferrowen
