// What lamps, motors and meters show for a given voltage or current.
#pragma once

#include <string_view>

#include "model/component.h"
#include "solver/precise.h"
#include "solver/solution.h"

namespace ferrowen::solver {

LampGlow GlowAt(const ComponentRecord& lamp, double voltage);
MotorMotion MotionAt(const ComponentRecord& motor, double voltage);

// Each of these sets the meter's needle and appends its report to the status hint. The reading was
// worked out from voltages up to the source's, or from currents up to the source's current, which
// is its scale.
void ShowVoltmeterReading(const ComponentRecord& meter, const Precise& voltage, double scale,
                          std::string_view reversed_text, Solution& solution);
// The current of a short circuit is infinite. It pegs the needle; the status says the rest.
void ShowAmmeterReading(const ComponentRecord& meter, const Precise& current, double scale,
                        Solution& solution);
void ShowNotInCircuit(const ComponentRecord& meter, Solution& solution);

}  // namespace ferrowen::solver
