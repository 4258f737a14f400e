// The rules for two-terminal elements: series, parallel, self-loop and bridge.
#include "schematic/derive/rules.h"

#include <algorithm>

#include "model/groups.h"
#include "schematic/blocks/members.h"
#include "schematic/blocks/terminals.h"

namespace ferrowen {
namespace {

// The element of `first` and those that follow it in series, each by the end at which it is
// entered. A ring stops before its first member.
Members ChainFrom(const NodeLists& nodes, const BlockTable& blocks, TerminalId first) {
  Members chain;
  std::optional<TerminalId> next = first;
  do {
    chain.push_back(*next);
    next = PlainNeighbour(nodes, blocks, OtherTerminal(*next));
  } while (next && next != first);
  return chain;
}

// The cross arm lies between the rows, in a column of its own.
Units BridgeUnits(const BlockTable& blocks, const BridgeMembers& bridge) {
  // The five members keep the order of the tuple: a and b are laid out as the upper row, c and d
  // as the lower one, and x is the cross arm.
  const auto [a, b, x, c, d] = bridge;
  const Units cross = UnitsOf(blocks, x);
  const double columns = InAColumn(blocks, {a, c}).width + InAColumn(blocks, {b, d}).width;
  const double rows = InARow(blocks, {a, b}).height + InARow(blocks, {c, d}).height;
  // The height is the larger of two needs. With rows adding up to 2 and a cross arm 1 high, 2 / 2
  // + 1 + 1 = 3 beats 2; with rows adding up to 6, the sum is 5 and the rows' own 6 wins.
  return {columns + cross.width + 1, std::max(rows / 2 + cross.height + 1, rows)};
}

}  // namespace

bool MergeSeries(NodeLists& nodes, BlockTable& blocks) {
  for (const NodeList& node : nodes) {
    // One terminal is an open end and three or more are a junction, so neither is a series joint.
    // Two terminals of one element are its own ends tied together, which is a case for
    // MergeSelfLoop.
    if (node.size() != 2 || TerminalOwner(node[0]) == TerminalOwner(node[1])) continue;
    if (!IsPlainEnd(node[0], blocks) || !IsPlainEnd(node[1], blocks)) continue;
    // The walk from node[0] covers just the part of the chain on that side. Its far end becomes
    // the start of a second walk that covers the whole. In a chain 1-2-3, with node[0] on 2 at the
    // joint of 1 and 2, the first walk gives 2, 3 and the second 3, 2, 1.
    const TerminalId start = OtherTerminal(ChainFrom(nodes, blocks, node[0]).back());
    const Members chain = ChainFrom(nodes, blocks, start);
    MakeBlock(nodes, blocks, {OperatorTag::Series, chain}, InARow(blocks, chain),
              {start, OtherTerminal(chain.back())});
    // One merge per call: MakeBlock receives the same lists that this loop is walking, so the loop
    // must not go on after it.
    return true;
  }
  return false;
}

bool MergeParallel(NodeLists& nodes, BlockTable& blocks) {
  const Members bundle =
      FindBundle(nodes, 2, [&](TerminalId terminal) { return IsPlainEnd(terminal, blocks); });
  if (bundle.empty()) return false;
  const Units column = InAColumn(blocks, bundle);
  // The extra width of 0.5 is twice Frame::lead, one lead for each end. The first member lends the
  // block its two outer terminals.
  MakeBlock(nodes, blocks, {OperatorTag::Parallel, bundle}, {column.width + 0.5, column.height},
            {bundle.front(), OtherTerminal(bundle.front())});
  return true;
}

bool MergeSelfLoop(NodeLists& nodes, BlockTable& blocks) {
  for (const NodeList& node : nodes) {
    for (const TerminalId end : node) {
      // Testing from the positive end alone looks at each element once, although both of its ends
      // turn up in the lists.
      if (end.End() != Mark::Pos || !IsPlainEnd(end, blocks)) continue;
      if (!AreJoined(nodes, end, OtherTerminal(end))) continue;
      const Units size = UnitsOf(blocks, end);
      // Both ends of the member lie on one node, so the block gets a single outer terminal. It
      // grows by one Frame::lead in width and one Frame::wire_room in height.
      MakeBlock(nodes, blocks, {OperatorTag::SelfLoop, {end}},
                {size.width + 0.25, size.height + 0.125}, {end});
      return true;
    }
  }
  return false;
}

bool MergeBridge(NodeLists& nodes, BlockTable& blocks) {
  const auto is_plain = [&](TerminalId terminal) { return IsPlainEnd(terminal, blocks); };
  for (const ElementName cross : CollectElementNames(nodes)) {
    for (const BridgeMembers& bridge : FindBridgesAcross(nodes, cross)) {
      if (!std::ranges::all_of(bridge, is_plain)) continue;
      // The block reaches from the entered end of its first member to the far end of its second,
      // that is, along the upper row.
      MakeBlock(nodes, blocks, {OperatorTag::Bridge, {bridge.begin(), bridge.end()}},
                BridgeUnits(blocks, bridge), {bridge[0], OtherTerminal(bridge[1])});
      return true;
    }
  }
  return false;
}

}  // namespace ferrowen
