// Building and editing node lists.
#include "model/node_lists.h"

#include <algorithm>
#include <utility>

namespace ferrowen {

// Edits two records in step: `lists_` gives the terminals of a node, `node_of_` the node of a
// terminal. Connect writes both through Append, while removal and replacement look a terminal up
// first and then change both. An emptied list keeps its place, so indices never shift.
void NodeLists::Connect(TerminalId a, TerminalId b) {
  const std::optional<NodeIndex> node_a = NodeOf(a);
  const std::optional<NodeIndex> node_b = NodeOf(b);
  if (!node_a && !node_b) {
    constexpr std::size_t usual_size = 4;
    lists_.emplace_back().reserve(usual_size);
    Append(lists_.size() - 1, a);
    if (b != a) Append(lists_.size() - 1, b);
  } else if (!node_b) {
    Append(*node_a, b);
  } else if (!node_a) {
    Append(*node_b, a);
  } else if (*node_a != *node_b) {
    const auto [earlier, later] = std::minmax(*node_a, *node_b);
    // The list is taken out before its terminals move, which leaves it empty: {3, 4} at 2 joined
    // to {1, 2} at 0 gives {1, 2, 3, 4} at 0.
    for (const TerminalId terminal : std::exchange(lists_[later], {})) Append(earlier, terminal);
  }
}

void NodeLists::ReplaceNodeItems(std::initializer_list<Replacement> replacements) {
  // Pairs apply in turn, so a later one may bring in a terminal that an earlier one took out.
  for (const auto& [old_item, new_item] : replacements) {
    const std::optional<NodeIndex> node = NodeOf(old_item);
    if (!node) continue;
    assert(!NodeOf(new_item));
    *std::ranges::find(lists_[*node], old_item) = new_item;
    node_of_[old_item] = nowhere;
    node_of_[new_item] = static_cast<std::uint32_t>(*node);
  }
}

void NodeLists::Remove(TerminalId terminal) {
  const std::optional<NodeIndex> node = NodeOf(terminal);
  if (!node) return;
  lists_[*node].erase(std::ranges::find(lists_[*node], terminal));
  node_of_[terminal] = nowhere;
}

void NodeLists::RemoveBothEnds(ElementName element) {
  Remove(PosTerminal(element));
  Remove(NegTerminal(element));
}

void NodeLists::Append(NodeIndex node, TerminalId terminal) {
  lists_[node].push_back(terminal);
  node_of_[terminal] = static_cast<std::uint32_t>(node);
}

bool AreJoined(const NodeLists& nodes, TerminalId a, TerminalId b) {
  // Two terminals in no list both give an empty optional and would compare equal.
  return nodes.NodeOf(a) == nodes.NodeOf(b);
}

void BuildNodeLists(std::span<const WireRecord> wires, NodeLists& nodes) {
  for (const WireRecord& wire : wires) nodes.Connect(wire.from, wire.to);
}

std::vector<ElementName> CollectElementNames(const NodeLists& nodes) {
  std::vector<ElementName> names;
  IdMap<ElementName, bool> seen(nodes.size());
  for (const NodeList& list : nodes) {
    for (const TerminalId terminal : list) {
      const ElementName owner = TerminalOwner(terminal);
      // The exchange returns the earlier mark, so an element met at both ends is listed once.
      if (!std::exchange(seen[owner], true)) names.push_back(owner);
    }
  }
  return names;
}

}  // namespace ferrowen
