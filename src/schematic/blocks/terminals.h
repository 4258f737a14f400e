// What the reduction rules ask about the terminals that they meet on the nodes.
#pragma once

#include <vector>

#include "model/node_lists.h"
#include "schematic/blocks/block.h"

namespace ferrowen {

// The rheostats and blocks with ○ ◎ ● terminals, in the order in which they are first met.
std::vector<ElementName> ListThreeTerminalElements(const NodeLists& nodes);

// Whether the element is a block that hangs by its ∧ and has no other terminal.
bool IsSingleTerminal(ElementName element, const BlockTable& blocks);

// Whether the terminal is an end of a two-terminal element or block that a rule may absorb, which
// the pseudo source is not.
bool IsPlainEnd(TerminalId terminal, const BlockTable& blocks);

}  // namespace ferrowen
