// Looking around a terminal, measuring members, and making a block.
#include "schematic/blocks/members.h"

#include <algorithm>
#include <array>

#include "schematic/blocks/terminals.h"

namespace ferrowen {

// Reads the nodes around a terminal, adds up member sizes, and swaps members for one block.
// PlainNeighbour filters what SoleNeighbour finds, and both row and column sizes rest on UnitsOf.
// The lookups and measurements only read, while MakeBlock changes the nodes and the block table,
// so a rule must finish matching and measuring before it calls MakeBlock.
bool IsFree(const NodeLists& nodes, TerminalId terminal) { return nodes.NodeSize(terminal) == 1; }

std::optional<TerminalId> SoleNeighbour(const NodeLists& nodes, TerminalId terminal) {
  // The terminal must still be on a node, as the result of NodeOf is used unchecked.
  const NodeList& node = nodes[*nodes.NodeOf(terminal)];
  if (node.size() != 2) return std::nullopt;
  return node[0] == terminal ? node[1] : node[0];
}

std::optional<TerminalId> PlainNeighbour(const NodeLists& nodes, const BlockTable& blocks,
                                         TerminalId terminal) {
  const std::optional<TerminalId> neighbour = SoleNeighbour(nodes, terminal);
  return neighbour && IsPlainEnd(*neighbour, blocks) ? neighbour : std::nullopt;
}

// Compares owners rather than terminals, so both ends of one element count as a clash. An empty
// list passes.
bool AreDifferentElements(const Members& members) {
  return std::ranges::all_of(members, [&](TerminalId member) {
    return std::ranges::count(members, TerminalOwner(member), TerminalOwner) == 1;
  });
}

Units UnitsOf(const BlockTable& blocks, std::optional<TerminalId> member) {
  if (!member) return {};
  return {blocks.BlockWidth(TerminalOwner(*member)), blocks.BlockHeight(TerminalOwner(*member))};
}

// Widths add up and the tallest member sets the height: 2×1 and 3×2 give 5×2, where InAColumn
// gives 3×3.
Units InARow(const BlockTable& blocks, const Members& members) {
  Units row;
  for (const TerminalId member : members) {
    const Units size = UnitsOf(blocks, member);
    row = {row.width + size.width, std::max(row.height, size.height)};
  }
  return row;
}

Units InAColumn(const BlockTable& blocks, const Members& members) {
  Units column;
  for (const TerminalId member : members) {
    const Units size = UnitsOf(blocks, member);
    column = {std::max(column.width, size.width), column.height + size.height};
  }
  return column;
}

void MakeBlock(NodeLists& nodes, BlockTable& blocks, const BlockRecord& record,
               std::span<const TerminalId> ends) {
  const ElementName block = blocks.Add(record);
  constexpr std::array two_ends = {Mark::Pos, Mark::Neg};
  constexpr std::array three_ends = {Mark::Hollow, Mark::Slider, Mark::Solid};
  // The ends are replaced before the members are removed, so that the block inherits their nodes.
  // The other way round, those places would be gone.
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const Mark mark = ends.size() == three_ends.size() ? three_ends.at(i) : two_ends.at(i);
    nodes.ReplaceNodeItems({{ends[i], {block, mark}}});
  }
  for (const TerminalId member : record.composition.members) {
    nodes.RemoveBothEnds(TerminalOwner(member));
    // A member may have ○ ◎ ● terminals instead of two ends, so these are cleared as well.
    for (const Mark mark : three_ends) nodes.Remove({TerminalOwner(member), mark});
  }
}

void MakeBlock(NodeLists& nodes, BlockTable& blocks, const Composition& composition, Units size,
               std::initializer_list<TerminalId> ends, Side side) {
  MakeBlock(nodes, blocks,
            {.width_units = size.width,
             .height_units = size.height,
             .composition = composition,
             .sides = {side}},
            ends);
}

}  // namespace ferrowen
