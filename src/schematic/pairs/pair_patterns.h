// The reduction rule for two three-terminal elements that are joined to each other.
#pragma once

#include "model/node_lists.h"
#include "schematic/blocks/block.h"

namespace ferrowen {

// Makes a block of every pair that is wired in a known shape, together with the two-terminal
// elements between them. Tells whether it made any.
bool ApplyThreeTerminalPairPatterns(NodeLists& nodes, BlockTable& blocks);

}  // namespace ferrowen
