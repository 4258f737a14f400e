// Reading the voltmeters. They draw no current, so they are read after the circuit is solved.
#pragma once

#include "solver/potentials.h"
#include "solver/solution.h"

namespace ferrowen::solver {

template <typename Number>
void ShowVoltmeters(const Circuit& circuit, const Reduction& reduction,
                    const ElementResults<Number>& element_results, Solution& solution);

// For a source that is in no loop.
template <typename Number>
void ShowVoltmetersOpenCircuit(const Circuit& circuit, Solution& solution);

}  // namespace ferrowen::solver
