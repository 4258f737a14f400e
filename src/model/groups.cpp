// Finding the bridges across an element.
#include "model/groups.h"

namespace ferrowen {
namespace {

// An element that leads away from an inner node of a bridge.
struct Arm {
  TerminalId inner_end;
  NodeIndex outer_node;
};

// The two elements that share a node with one end of the cross arm, if there are just two.
std::optional<std::array<Arm, 2>> ArmsAt(const NodeLists& nodes, TerminalId cross_end) {
  const std::optional<NodeIndex> inner = nodes.NodeOf(cross_end);
  if (!inner || nodes[*inner].size() != 3) return std::nullopt;

  std::array<Arm, 2> arms;
  auto arm = arms.begin();
  for (const TerminalId terminal : nodes[*inner]) {
    if (terminal == cross_end) continue;
    if (!HasOtherTerminal(terminal)) return std::nullopt;
    const std::optional<NodeIndex> outer = nodes.NodeOf(OtherTerminal(terminal));
    if (!outer || outer == inner) return std::nullopt;
    *arm++ = {terminal, *outer};
  }
  return arms;
}

}  // namespace

std::vector<BridgeMembers> FindBridgesAcross(const NodeLists& nodes, ElementName cross) {
  const auto upper = ArmsAt(nodes, PosTerminal(cross));
  if (!upper) return {};
  const auto lower = ArmsAt(nodes, NegTerminal(cross));
  if (!lower) return {};

  std::vector<BridgeMembers> bridges;
  for (const std::size_t i : {0, 1}) {
    for (const std::size_t j : {0, 1}) {
      const Arm &a = (*upper)[i], &b = (*upper)[1 - i], &c = (*lower)[j], &d = (*lower)[1 - j];
      if (a.outer_node == c.outer_node && b.outer_node == d.outer_node &&
          a.outer_node != b.outer_node) {
        bridges.push_back({OtherTerminal(a.inner_end), b.inner_end, PosTerminal(cross),
                           OtherTerminal(c.inner_end), d.inner_end});
      }
    }
  }
  return bridges;
}

}  // namespace ferrowen
