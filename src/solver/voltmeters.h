// Reading the voltmeters. They draw no current, so they are read after the circuit is solved.
#pragma once

#include "solver/potentials.h"
#include "solver/solution.h"

namespace ferrowen::solver {

void ShowVoltmeters(const Circuit& circuit, const Reduction& reduction,
                    const ElementResults& element_results, Solution& solution);

// For a source that is in no loop.
void ShowVoltmetersOpenCircuit(const Circuit& circuit, Solution& solution);

}  // namespace ferrowen::solver
