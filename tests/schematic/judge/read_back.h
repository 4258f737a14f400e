// The judge of circuit diagrams. It sees only the picture and the wiring, never the blocks.
#pragma once

#include <optional>
#include <string>

#include "model/experiment.h"
#include "schematic/draw/diagram.h"

namespace ferrowen {

// Reads the diagram as a person would: a corner or a T joins, a crossing joins only with a dot, and
// equal numbers join. Gives the first reason why it is unclear or not the experiment's circuit.
std::optional<std::string> FindDiagramFault(const Diagram& diagram, const Experiment& experiment);

}  // namespace ferrowen
