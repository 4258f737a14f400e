// The rules for what hangs from the circuit by one end and leads nowhere.
#include "schematic/derive/rules.h"

#include <algorithm>
#include <iterator>

#include "schematic/blocks/members.h"
#include "schematic/blocks/terminals.h"

namespace ferrowen {
namespace {

// Folds parts that hang by one end into blocks, or takes them out of the graph. IsHanger is the
// shared test: HangersOn applies it to a whole node, and LoneHanger to the sole neighbour of a
// terminal. The merging rules return after one block, because MakeBlock alters the nodes that they
// are looping over. DetachFloatingParts collects first and removes afterwards.
bool IsHanger(const NodeLists& nodes, const BlockTable& blocks, TerminalId terminal) {
  return IsPlainEnd(terminal, blocks) ? IsFree(nodes, OtherTerminal(terminal))
                                      : IsSingleTerminal(TerminalOwner(terminal), blocks);
}

Members HangersOn(const NodeLists& nodes, const BlockTable& blocks, const NodeList& node) {
  Members hangers;
  std::ranges::copy_if(node, std::back_inserter(hangers),
                       [&](TerminalId terminal) { return IsHanger(nodes, blocks, terminal); });
  return hangers;
}

std::optional<TerminalId> LoneHanger(const NodeLists& nodes, const BlockTable& blocks,
                                     TerminalId terminal) {
  const std::optional<TerminalId> neighbour = SoleNeighbour(nodes, terminal);
  return neighbour && IsHanger(nodes, blocks, *neighbour) ? neighbour : std::nullopt;
}

// Tries the cases from the most hangers to the fewest that it can absorb. The terminals without an
// absorbed hanger become the ends of the new block.
bool MergeHangersOf(NodeLists& nodes, BlockTable& blocks, ElementName element) {
  const TerminalId hollow{element, Mark::Hollow};
  const TerminalId slider{element, Mark::Slider};
  const TerminalId solid{element, Mark::Solid};
  const auto on_hollow = LoneHanger(nodes, blocks, hollow);
  const auto on_slider = LoneHanger(nodes, blocks, slider);
  const auto on_solid = LoneHanger(nodes, blocks, solid);
  // Matters only when at most one fixed end has a hanger, since the first branch takes the case of
  // two.
  const auto on_fixed_end = on_hollow ? on_hollow : on_solid;
  const TerminalId other_fixed_end = on_hollow ? solid : hollow;
  const Units own = UnitsOf(blocks, slider);

  // A hanger on the slider is not absorbed here. It stays on the node, next to the ∧ that replaces
  // the slider.
  if (on_hollow && on_solid) {
    const Units upper = InARow(blocks, {slider, *on_solid});
    const Units lower = UnitsOf(blocks, on_hollow);
    // With 2×1 for the element, 1×1 on ● and 1.5×1 on ○, the upper row is 3×1 and the block
    // 3.5×2.125.
    MakeBlock(nodes, blocks, {u'^'_tag, {slider, *on_hollow, *on_solid}},
              {std::max(upper.width, lower.width) + 0.5, upper.height + lower.height + 0.125},
              {slider});
  } else if (on_slider && on_fixed_end) {
    const double column_width = InAColumn(blocks, {*on_slider, *on_fixed_end}).width;
    const double row_height = InARow(blocks, {slider, *on_fixed_end}).height;
    // Only the fixed end without a hanger still leads anywhere, so the block has a single
    // terminal, and the side tells which end that was.
    MakeBlock(nodes, blocks, {u'~'_tag, {other_fixed_end, *on_slider, *on_fixed_end}},
              {own.width + column_width + 0.25, UnitsOf(blocks, on_slider).height + row_height},
              {other_fixed_end}, on_hollow ? Side::Right : Side::Left);
  } else if (on_slider) {
    const Units hanger = UnitsOf(blocks, on_slider);
    MakeBlock(nodes, blocks, {u'$'_tag, {hollow, *on_slider}},
              {own.width + hanger.width + 0.75, own.height + hanger.height}, {hollow, solid});
  } else if (on_fixed_end) {
    const Units column = InAColumn(blocks, {slider, *on_fixed_end});
    // The slider becomes ∧ and the bare fixed end ∨, so the result is an ordinary two-terminal
    // block that series and parallel rules can take.
    MakeBlock(nodes, blocks, {u'!'_tag, {slider, *on_fixed_end}},
              {column.width + 1, column.height + 0.25}, {slider, other_fixed_end},
              on_hollow ? Side::Left : Side::Right);
  }
  // These were looked up before the merge, so they still tell whether a branch ran. The case of
  // two fixed ends is covered by on_fixed_end.
  return on_slider || on_fixed_end;
}

}  // namespace

bool MergeDanglingFan(NodeLists& nodes, BlockTable& blocks) {
  for (const NodeList& node : nodes) {
    const Members hangers = HangersOn(nodes, blocks, node);
    if (hangers.size() < 2) continue;
    const Units column = InAColumn(blocks, hangers);
    // The first hanger's place on the node passes to the block, and MakeBlock removes the rest.
    // Hangers of 2×1 and 3×1 give 3.25×2.
    MakeBlock(nodes, blocks, {OperatorTag::Fan, hangers}, {column.width + 0.25, column.height},
              {hangers.front()});
    return true;
  }
  return false;
}

bool MergeDanglingAtThreeTerminal(NodeLists& nodes, BlockTable& blocks) {
  for (const ElementName element : ListThreeTerminalElements(nodes)) {
    if (MergeHangersOf(nodes, blocks, element)) return true;
  }
  return false;
}

bool ExtendDanglingBlocks(NodeLists& nodes, BlockTable& blocks) {
  for (const NodeList& node : nodes) {
    for (const TerminalId tail : node) {
      if (!IsSingleTerminal(TerminalOwner(tail), blocks)) continue;
      const std::optional<TerminalId> lead = PlainNeighbour(nodes, blocks, tail);
      if (!lead) continue;
      // The order matters: the far end of the lead becomes the block's ∧, and the tail comes last,
      // where IsSingleTerminal looks for it.
      const Members chain = {OtherTerminal(*lead), tail};
      MakeBlock(nodes, blocks, {OperatorTag::Series, chain}, InARow(blocks, chain), {chain[0]});
      return true;
    }
  }
  return false;
}

bool DetachFloatingParts(NodeLists& nodes, const BlockTable& blocks,
                         std::vector<DetachedPart>& parts) {
  // The list grows over repeated calls, so only entries from here on are still in the graph.
  const std::size_t first_new = parts.size();
  for (NodeIndex node = 0; node < nodes.size(); ++node) {
    for (const TerminalId hanger : HangersOn(nodes, blocks, nodes[node])) {
      if (!IsFree(nodes, hanger)) {
        // The node index is kept because the caller uses it to look up the contact in the original
        // node lists.
        parts.push_back({hanger, node});
      } else if (hanger.End() == Mark::Pos) {
        // An element with both ends free is a hanger at each of them. Taking just the ∧ records it
        // once.
        parts.push_back({hanger, std::nullopt});
      }
    }
  }
  // Removal waits until the search is over. Taking a part out earlier could free the end of a
  // neighbour and make that a hanger halfway through, with the result depending on node order.
  for (std::size_t i = first_new; i < parts.size(); ++i) {
    nodes.RemoveBothEnds(TerminalOwner(parts[i].hanging_end));
  }
  return parts.size() > first_new;
}

}  // namespace ferrowen
