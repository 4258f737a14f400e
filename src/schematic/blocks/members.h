// What all the rules share: looking around a terminal, measuring members, and making a block.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "model/node_lists.h"
#include "schematic/blocks/block.h"

namespace ferrowen {

using Members = std::vector<TerminalId>;

// Whether the terminal is alone on its node.
bool IsFree(const NodeLists& nodes, TerminalId terminal);

// The other terminal on a node that holds just two.
std::optional<TerminalId> SoleNeighbour(const NodeLists& nodes, TerminalId terminal);
// The same, if it is a plain end.
std::optional<TerminalId> PlainNeighbour(const NodeLists& nodes, const BlockTable& blocks,
                                         TerminalId terminal);

bool AreDifferentElements(const Members& members);

// A size in grid units.
struct Units {
  double width = 0;
  double height = 0;
};

// An absent member measures zero.
Units UnitsOf(const BlockTable& blocks, std::optional<TerminalId> member);
Units InARow(const BlockTable& blocks, const Members& members);
Units InAColumn(const BlockTable& blocks, const Members& members);

// Records a block, takes its members off the nodes, and puts its own terminals in the places of
// `ends`: ∧ for one end, ∧ ∨ for two, and ○ ◎ ● for three.
void MakeBlock(NodeLists& nodes, BlockTable& blocks, const BlockRecord& record,
               std::span<const TerminalId> ends);
// The same for a block that has one three-terminal member at most.
void MakeBlock(NodeLists& nodes, BlockTable& blocks, const Composition& composition, Units size,
               std::initializer_list<TerminalId> ends, Side side = Side::Left);

}  // namespace ferrowen
