// Finding the groups of elements that both the solver and the diagram replace by one element.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/node_lists.h"

namespace ferrowen {

// The first two nodes, in list order, between which two or more elements lie side by side. Gives
// those elements by their terminals on the earlier node, or nothing. Only terminals for which
// `may_join` holds count, and only nodes that have at least `min_node_size` terminals.
template <typename Predicate>
std::vector<TerminalId> FindBundle(const NodeLists& nodes, std::size_t min_node_size,
                                   Predicate may_join) {
  const NodeIndex none = nodes.size();
  const auto far_node = [&](TerminalId terminal) {
    return may_join(terminal) ? nodes.NodeOf(OtherTerminal(terminal)).value_or(none) : none;
  };

  std::vector<NodeIndex> last_reached_from(nodes.size(), none);
  for (NodeIndex node = 0; node < nodes.size(); ++node) {
    if (nodes[node].size() < min_node_size) continue;
    NodeIndex partner = none;
    for (const TerminalId terminal : nodes[node]) {
      const NodeIndex other = far_node(terminal);
      if (other <= node || other >= partner || nodes[other].size() < min_node_size) continue;
      if (last_reached_from[other] == node) partner = other;
      last_reached_from[other] = node;
    }
    if (partner == none) continue;

    std::vector<TerminalId> bundle;
    for (const TerminalId terminal : nodes[node]) {
      if (far_node(terminal) == partner) bundle.push_back(terminal);
    }
    return bundle;
  }
  return {};
}

// The members A, B, X, C, D of a bridge from node P to node Q, each by its terminal towards P; the
// cross arm X by its ∧, which is on M.
//
//        ┌─ A ─ M ─ B ─┐
//     P ─┤      X      ├─ Q
//        └─ C ─ N ─ D ─┘
using BridgeMembers = std::array<TerminalId, 5>;

// The bridges across `cross` whose inner nodes M and N hold nothing else. A bridge is given once
// from each end. P and Q are different nodes, which may hold any other terminals.
std::vector<BridgeMembers> FindBridgesAcross(const NodeLists& nodes, ElementName cross);

}  // namespace ferrowen
