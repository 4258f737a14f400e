// The circuit as a graph: for each electrical node, the terminals that meet there.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "model/experiment.h"
#include "model/id_map.h"

namespace ferrowen {

// The terminals on one node, in the order in which they joined it.
using NodeList = std::vector<TerminalId>;
using NodeIndex = std::size_t;

// A terminal is in one list at most. A list that loses its last terminal stays, empty, so that an
// index names a node for good.
class NodeLists {
 public:
  explicit NodeLists(std::size_t expected_terminals = 0) : node_of_(expected_terminals) {}

  std::size_t size() const { return lists_.size(); }
  auto begin() const { return lists_.begin(); }
  auto end() const { return lists_.end(); }
  const NodeList& operator[](NodeIndex node) const { return lists_[node]; }

  std::optional<NodeIndex> NodeOf(TerminalId terminal) const {
    const std::uint32_t* const node = node_of_.Find(terminal);
    if (!node || *node == nowhere) return std::nullopt;
    return *node;
  }

  // How many terminals are on this terminal's node, itself included; 0 if it is on none.
  std::size_t NodeSize(TerminalId terminal) const {
    const std::optional<NodeIndex> node = NodeOf(terminal);
    return node ? lists_[*node].size() : 0;
  }

  // Puts two terminals on one node, as a wire does. Of two lists the earlier one takes over the
  // terminals of the later; terminals that are in none start a list at the end. `a` may be `b`.
  void Connect(TerminalId a, TerminalId b);

  // Puts each new terminal, which must be in no list yet, in the place of its old one.
  struct Replacement {
    TerminalId old_item;
    TerminalId new_item;
  };
  void ReplaceNodeItems(std::initializer_list<Replacement> replacements);

  // These, like a replacement, pass over a terminal that is in no list.
  void Remove(TerminalId terminal);
  void RemoveBothEnds(ElementName element);

 private:
  static constexpr std::uint32_t nowhere = ~std::uint32_t{0};

  void Append(NodeIndex node, TerminalId terminal);

  std::vector<NodeList> lists_;
  IdMap<TerminalId, std::uint32_t> node_of_;
};

// Whether two terminals, of which at least one is in a list, are on the same node.
bool AreJoined(const NodeLists& nodes, TerminalId a, TerminalId b);

// Joins the ends of every wire, in table order. `nodes` may come seeded with the terminals that are
// joined inside components.
void BuildNodeLists(std::span<const WireRecord> wires, NodeLists& nodes);

// The elements that have a terminal on a node, in the order in which they are first met.
std::vector<ElementName> CollectElementNames(const NodeLists& nodes);

}  // namespace ferrowen
