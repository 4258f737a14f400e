// The search for a pair of three-terminal elements that makes a block.
#include "schematic/pairs/pair_patterns.h"

#include <algorithm>
#include <vector>

#include "schematic/blocks/terminals.h"
#include "schematic/pairs/match.h"

namespace ferrowen {
namespace {

using pairs::Lead;
using pairs::Leads;

// The three-terminal elements, by their places in the order in which pairs are tried.
class Survey {
 public:
  Survey(const NodeLists& nodes, const BlockTable& blocks)
      : nodes_(nodes), reaching_(nodes.size()) {
    for (const ElementName element : ListThreeTerminalElements(nodes)) {
      const std::size_t place = leads_.size();
      for (const Lead& lead : leads_.emplace_back(pairs::LeadsOf(element, nodes, blocks))) {
        reaching_[lead.own.node].push_back(place);
        if (lead.far_end) reaching_[lead.far_end->node].push_back(place);
      }
    }
  }

  std::size_t size() const { return leads_.size(); }
  const Leads& operator[](std::size_t place) const { return leads_[place]; }

  // The only elements that can pair with this one, in order. Every shape has a join on a node of
  // two or three terminals, except 〓, whose elements share all their nodes. So a rail that is
  // common to hundreds of rheostats does not make every two of them a pair to be tried.
  std::vector<std::size_t> PartnersOf(std::size_t place) const {
    const auto size_of_node = [this](const Lead& lead) { return nodes_[lead.own.node].size(); };
    std::vector<std::size_t> partners =
        reaching_[std::ranges::min(leads_[place], {}, size_of_node).own.node];
    const auto add_if_small = [&](NodeIndex node) {
      if (nodes_[node].size() > 3) return;
      partners.insert(partners.end(), reaching_[node].begin(), reaching_[node].end());
    };
    for (const Lead& lead : leads_[place]) {
      add_if_small(lead.own.node);
      if (lead.far_end) add_if_small(lead.far_end->node);
    }
    std::erase(partners, place);
    std::ranges::sort(partners);
    partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
    return partners;
  }

 private:
  const NodeLists& nodes_;
  std::vector<Leads> leads_;
  std::vector<std::vector<std::size_t>> reaching_;  // for each node, who has a lead that ends there
};

bool MergeFirstPair(NodeLists& nodes, BlockTable& blocks) {
  const Survey survey(nodes, blocks);
  for (std::size_t first = 0; first < survey.size(); ++first) {
    for (const std::size_t second : survey.PartnersOf(first)) {
      if (pairs::MergePair(survey[first], survey[second], nodes, blocks)) return true;
    }
  }
  return false;
}

}  // namespace

bool ApplyThreeTerminalPairPatterns(NodeLists& nodes, BlockTable& blocks) {
  bool changed = false;
  while (MergeFirstPair(nodes, blocks)) changed = true;
  return changed;
}

}  // namespace ferrowen
