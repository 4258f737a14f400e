// The reduction rules. Each takes the first match in the order of the node lists.
#include "solver/reduction.h"

#include <algorithm>
#include <utility>

namespace ferrowen::solver {

Reduction::Reduction(NodeLists nodes, std::vector<ElementName> elements, Subject subject)
    : nodes_(std::move(nodes)),
      subject_(subject),
      pseudo_prefix_(subject == Subject::CurrentMeters ? NamePrefix::PseudoAmmeter
                                                       : NamePrefix::PseudoResistor),
      live_elements_(std::move(elements)) {
  std::erase_if(live_elements_, [this](ElementName name) { return !TakesPart(PosTerminal(name)); });
  compositions_.reserve(live_elements_.size());
  do {
    DropShorted();
    MergeSeries();
    MergeParallel();
    // Ideal meters in a bridge share their current in no definite way.
    if (subject_ != Subject::CurrentMeters) MergeBridges();
    DropLoneTerminals();
    DropDangling();
  } while (std::exchange(changed_, false));
}

const Composition* Reduction::CompositionOf(ElementName element) const {
  return element.Prefix() == pseudo_prefix_ ? &compositions_[element.Number() - 1] : nullptr;
}

std::vector<ElementName> Reduction::ExpandPseudoNames(std::vector<ElementName> elements) const {
  std::vector<ElementName> real_elements;
  while (!elements.empty()) {
    const ElementName element = elements.back();
    elements.pop_back();
    if (const Composition* const composition = CompositionOf(element)) {
      for (const TerminalId member : composition->members) elements.push_back(member.Owner());
    } else {
      real_elements.push_back(element);
    }
  }
  return real_elements;
}

void Reduction::DropShorted() {
  for (const ElementName element : live_elements_) {
    const std::optional<NodeIndex> node = nodes_.NodeOf(PosTerminal(element));
    if (node && node == nodes_.NodeOf(NegTerminal(element))) Drop(element);
  }
}

void Reduction::MergeSeries() {
  for (NodeIndex node = 0; node < nodes_.size(); ++node) {
    if (!IsSeriesJoint(node)) continue;
    const TerminalId first = nodes_[node][0];
    const TerminalId second = nodes_[node][1];
    nodes_.Remove(first);
    nodes_.Remove(second);

    std::vector<TerminalId> chain = TakeChain(first, node);
    std::ranges::reverse(chain);
    std::ranges::transform(chain, chain.begin(), OtherTerminal);
    const std::vector<TerminalId> rest = TakeChain(second, node);
    chain.insert(chain.end(), rest.begin(), rest.end());
    Merge(Join::Series, std::move(chain));
  }
}

void Reduction::MergeParallel() {
  // On a node that holds nothing else, two elements are a ring, which the series rule takes.
  constexpr std::size_t min_node_size = 3;
  const auto takes_part = [this](TerminalId terminal) { return TakesPart(terminal); };
  while (true) {
    std::vector<TerminalId> bundle = FindBundle(nodes_, min_node_size, takes_part);
    if (bundle.empty()) return;
    std::ranges::reverse(bundle);
    Merge(Join::Parallel, std::move(bundle));
  }
}

// Of the ways to read a bridge, the one is taken whose X, then A, then C is met first in the node
// lists. A merged bridge leaves two-terminal nodes, which can be no part of another bridge, so one
// round over the names finds them all.
void Reduction::MergeBridges() {
  const auto is_cross_arm = [this](ElementName name) { return !BridgesAcross(name).empty(); };
  if (std::ranges::none_of(live_elements_, is_cross_arm)) return;

  const std::vector<ElementName> names = CollectElementNames(nodes_);
  const auto rank = [&names](const BridgeMembers& bridge) {
    const auto& [a, b, x, c, d] = bridge;
    return std::pair(std::ranges::find(names, a.Owner()), std::ranges::find(names, c.Owner()));
  };
  for (const ElementName cross : names) {
    const std::vector<BridgeMembers> bridges = BridgesAcross(cross);
    if (bridges.empty()) continue;
    const BridgeMembers first = std::ranges::min(bridges, {}, rank);
    Merge(Join::Bridge, {first.begin(), first.end()});
  }
}

void Reduction::DropLoneTerminals() {
  for (const NodeList& node : nodes_) {
    if (node.size() == 1 && TakesPart(node[0])) Drop(TerminalOwner(node[0]));
  }
}

// Also forgets the elements that have left the nodes in this pass.
void Reduction::DropDangling() {
  std::erase_if(live_elements_, [this](ElementName element) {
    const std::size_t at_pos = nodes_.NodeSize(PosTerminal(element));
    const std::size_t at_neg = nodes_.NodeSize(NegTerminal(element));
    const bool dangles = (at_pos >= 2) != (at_neg >= 2);
    if (dangles) Drop(element);
    return dangles || at_pos + at_neg == 0;
  });
}

bool Reduction::TakesPart(TerminalId terminal) const {
  return subject_ == Subject::CurrentMeters ? NamesCurrentMeter(terminal.Owner())
                                            : terminal.Owner() != source_name;
}

bool Reduction::IsSeriesJoint(NodeIndex node) const {
  const NodeList& list = nodes_[node];
  return list.size() == 2 && TakesPart(list[0]) && TakesPart(list[1]);
}

// Follows a chain away from the node `start`, emptying the joints that it passes, and gives each
// element by the terminal through which it was entered. The chain grows only towards later nodes;
// what it leaves is chained to its pseudo element afterwards.
std::vector<TerminalId> Reduction::TakeChain(TerminalId entry, NodeIndex start) {
  std::vector<TerminalId> chain = {entry};
  for (NodeIndex previous = start;;) {
    const TerminalId exit = OtherTerminal(chain.back());
    const std::optional<NodeIndex> node = nodes_.NodeOf(exit);
    if (!node || *node < previous || !IsSeriesJoint(*node)) return chain;
    nodes_.Remove(exit);
    chain.push_back(nodes_[*node].front());
    nodes_.Remove(chain.back());
    previous = *node;
  }
}

// Only those bridges that have exactly one more terminal on each outer node.
std::vector<BridgeMembers> Reduction::BridgesAcross(ElementName cross) const {
  std::vector<BridgeMembers> bridges = FindBridgesAcross(nodes_, cross);
  std::erase_if(bridges, [this](const BridgeMembers& bridge) {
    return !std::ranges::all_of(bridge, [this](TerminalId member) {
      return TakesPart(member) && nodes_.NodeSize(member) == 3 &&
             nodes_.NodeSize(OtherTerminal(member)) == 3;
    });
  });
  return bridges;
}

void Reduction::Merge(Join join, std::vector<TerminalId> members) {
  // The members whose outer terminals the pseudo element inherits.
  const TerminalId at_pos = join == Join::Parallel ? members.back() : members.front();
  const TerminalId at_neg = join == Join::Bridge ? members[1] : members.back();

  const ElementName whole(pseudo_prefix_, static_cast<int>(compositions_.size()) + 1);
  nodes_.ReplaceNodeItems(
      {{at_pos, PosTerminal(whole)}, {OtherTerminal(at_neg), NegTerminal(whole)}});
  for (const TerminalId member : members) nodes_.RemoveBothEnds(TerminalOwner(member));
  compositions_.push_back({join, std::move(members)});
  live_elements_.push_back(whole);
  changed_ = true;
}

void Reduction::Drop(ElementName element) {
  nodes_.RemoveBothEnds(element);
  dead_elements_.push_back(element);
  changed_ = true;
}

}  // namespace ferrowen::solver
