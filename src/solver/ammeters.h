// Reading the ammeters and galvanometers. They have no resistance, so the circuit is solved with
// wires in their place, and the current through each is found afterwards.
#pragma once

#include "solver/potentials.h"
#include "solver/solution.h"

namespace ferrowen::solver {

template <typename Number>
void AmmeterCurrents(const Circuit& circuit, const ElementResults<Number>& element_results,
                     Solution& solution);

// For a shorted source: pegs the meters through which it is shorted.
void AmmeterShortCircuitCurrents(const Circuit& circuit, Solution& solution);

}  // namespace ferrowen::solver
