// What a meter, a lamp and a motor must show for an exact value: the digits of a reading, the
// verdicts, the needle, the glow and the speed, all decided in fractions.
#pragma once

#include <string>

#include "exact_numbers.h"
#include "model/component.h"
#include "solver/solution.h"

namespace ferrowen {

// The allowance at a bound: a value that passes it by no more than this lies on it.
extern const Rational exact_tolerance;

// How many significant digits a reading shows, beside the scale of what it measures (the source's
// voltage or its current): 13 from a billionth of the scale up, one fewer for each tenfold below,
// and none below 1e-21 of it.
int DigitsShown(const Rational& value, const Rational& scale);

struct MeterShows {
  std::string report;  // what the hint says after the meter's name
  int needle = 0;
  bool is_reading = false;
};

MeterShows WhatMeterShows(const ComponentRecord& meter, const Rational& value,
                          const Rational& scale, bool has_loop);

// Of a lamp that has not burnt out before, at the voltage across it.
LampGlow GlowAt(const ComponentRecord& lamp, const Rational& volts);
MotorMotion MotionAt(const ComponentRecord& motor, const Rational& volts);

}  // namespace ferrowen
