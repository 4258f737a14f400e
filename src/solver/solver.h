// The way into the solver.
#pragma once

#include "model/experiment.h"
#include "solver/solution.h"

namespace ferrowen {

// What becomes of a lamp above 1.1 times its rated voltage.
enum class LampDamageMode {
  BurnsOut = 0,     // it opens the circuit until it is repaired
  PictureOnly = 1,  // it looks burnt out while the overload lasts, and keeps conducting
};

// Solves the circuit afresh. The only change to the experiment is to the state of lamps that burn
// out; the solution is then that of the circuit without them.
Solution SolveCircuit(Experiment& experiment, LampDamageMode lamp_damage_mode);

}  // namespace ferrowen
