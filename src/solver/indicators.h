// What lamps, motors and meters show for a given voltage or current.
#pragma once

#include <string_view>

#include "model/component.h"
#include "solver/solution.h"

namespace ferrowen::solver {

// `Number` is Precise, or Exact where that cannot decide.
template <typename Number>
LampGlow GlowAt(const ComponentRecord& lamp, const Number& voltage);
template <typename Number>
MotorMotion MotionAt(const ComponentRecord& motor, const Number& voltage);

// Whether lamp `a` is further over its rated voltage than lamp `b`, at the voltages across them;
// both must be above their limits. The sizes are compared cross-multiplied with the ratings, so
// that no quotient rounds.
template <typename Number>
bool IsFurtherOver(const ComponentRecord& a, const Number& a_voltage, const ComponentRecord& b,
                   const Number& b_voltage);

// Each of these sets the meter's needle and appends its report to the status hint. The reading was
// worked out from voltages up to the source's, or from currents up to the source's current, which
// is its scale.
template <typename Number>
void ShowVoltmeterReading(const ComponentRecord& meter, const Number& voltage, const Number& scale,
                          std::string_view reversed_text, Solution& solution);
// The current of a short circuit is infinite. It pegs the needle; the status says the rest.
template <typename Number>
void ShowAmmeterReading(const ComponentRecord& meter, const Number& current, const Number& scale,
                        Solution& solution);
void ShowNotInCircuit(const ComponentRecord& meter, Solution& solution);

}  // namespace ferrowen::solver
