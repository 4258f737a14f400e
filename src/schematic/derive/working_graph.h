// The graph from which the reduction starts.
#pragma once

#include <span>
#include <vector>

#include "model/node_lists.h"
#include "schematic/blocks/schematic.h"

namespace ferrowen {

// The source and every component that has a wire, in table order.
std::vector<ComponentRecord> ComponentsToDraw(const Experiment& experiment);

// The nodes of the wiring, with each rheostat's terminals as its mode names them, and with a node
// of its own for each terminal that has no wire. Notes in `schematic` what the symbols show.
NodeLists BuildWorkingGraph(std::span<const ComponentRecord> components,
                            std::span<const WireRecord> wires, Schematic& schematic);

// Joins the source and the switches directly beside it into 拟电源1, which no rule absorbs, so that
// they are drawn together in the bottom row.
void MakePseudoSource(NodeLists& nodes, BlockTable& blocks);

}  // namespace ferrowen
