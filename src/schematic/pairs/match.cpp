// Testing the patterns on one pair, and making its block.
#include "schematic/pairs/match.h"

#include <algorithm>

#include "schematic/blocks/terminals.h"

namespace ferrowen::pairs {
namespace {

constexpr std::array two_marks{Mark::Pos, Mark::Neg};
constexpr std::array three_marks{Mark::Hollow, Mark::Slider, Mark::Solid};

// One pattern laid over one ordered pair.
class Match {
 public:
  Match(const Pattern& pattern, std::array<const Leads*, 2> pair, const NodeLists& nodes,
        const BlockTable& blocks)
      : pattern_(pattern), pair_(pair), nodes_(nodes), blocks_(blocks) {}

  bool Fits() const {
    const std::vector<Join>& joins = pattern_.family.joins;
    if (!std::ranges::all_of(joins, [this](const Join& join) { return Holds(join); })) return false;
    if (!IsBridged()) return true;
    const TerminalId joiner_end = ThirdAt(joins[0]);
    return IsPlainEnd(joiner_end, blocks_) && OtherTerminal(joiner_end) == ThirdAt(joins[1]);
  }

  // The rest are for a pattern that fits.

  BlockRecord Block() const {
    BlockRecord block{
        .width_units = pattern_.family.width(Measure(&BlockTable::BlockWidth)),
        .height_units = pattern_.family.height(Measure(&BlockTable::BlockHeight)),
        .composition = {pattern_.shape.tag},
        .sides = pattern_.turn.sides,
    };
    for (const Member& member : pattern_.family.members) {
      if (const auto terminal = Name(member)) block.composition.members.push_back(*terminal);
    }
    return block;
  }

  TerminalId TipTerminal(Post post) const { return TipOf(post)->terminal; }

 private:
  const Lead& LeadOf(Post post) const {
    const Turn& turn = pattern_.turn;
    return (*pair_[turn.ElementOf(post)])[PlaceOf(turn.MarkOf(post))];
  }

  bool TakesNeighbour(Post post) const { return pattern_.shape.neighbours.Has(post); }
  bool IsBridged() const { return pattern_.family.joins[0].kind == JoinKind::Bridged; }

  // None if the shape wants a neighbour where there is none.
  std::optional<Tip> TipOf(Post post) const {
    return TakesNeighbour(post) ? LeadOf(post).far_end : LeadOf(post).own;
  }

  bool Holds(const Join& join) const {
    const std::optional<Tip> x = TipOf(join.x);
    const std::optional<Tip> y = TipOf(join.y);
    if (!x || !y || x->node != y->node) return false;
    const std::size_t others = nodes_[x->node].size() - 2;
    switch (join.kind) {
      case JoinKind::Alone: return others == 0;
      case JoinKind::Meeting: return true;
      case JoinKind::Crowded: return others > 0;
      case JoinKind::Bridged: return others == 1;
    }
    return false;
  }

  // The terminal that shares a bridged join's node with the two tips.
  TerminalId ThirdAt(const Join& join) const {
    return *std::ranges::find_if(nodes_[TipOf(join.x)->node], [&](TerminalId terminal) {
      return terminal != TipTerminal(join.x) && terminal != TipTerminal(join.y);
    });
  }

  // None for a neighbour that the shape does not take in.
  std::optional<TerminalId> Name(const Member& member) const {
    const auto [kind, post] = member;
    if (kind == Member::Kind::Own) return LeadOf(post).own.terminal;
    if (kind == Member::Kind::JoinerEnd) {
      return ThirdAt(*std::ranges::find(pattern_.family.joins, post, &Join::x));
    }
    if (!TakesNeighbour(post)) return std::nullopt;
    return kind == Member::Kind::FarEnd ? TipTerminal(post) : OtherTerminal(TipTerminal(post));
  }

  Extents Measure(double (BlockTable::*extent)(ElementName) const) const {
    using enum Post;
    const auto of = [&](const Member& member) {
      const std::optional<TerminalId> terminal = Name(member);
      return terminal ? (blocks_.*extent)(TerminalOwner(*terminal)) : 0;
    };
    return {
        .x = of(Own(XLeft)),
        .y = of(Own(YLeft)),
        .joiner = IsBridged() ? of(Joiner(pattern_.family.joins[0].x)) : 0,
        .x_left = of(Far(XLeft)),
        .x_slider = of(Far(XSlider)),
        .x_right = of(Far(XRight)),
        .y_left = of(Far(YLeft)),
        .y_slider = of(Far(YSlider)),
        .y_right = of(Far(YRight)),
    };
  }

  const Pattern& pattern_;
  std::array<const Leads*, 2> pair_;
  const NodeLists& nodes_;
  const BlockTable& blocks_;
};

void RemoveElement(TerminalId member, NodeLists& nodes) {
  const ElementName element = TerminalOwner(member);
  if (HasOtherTerminal(member)) {
    nodes.RemoveBothEnds(element);
  } else {
    for (const Mark mark : three_marks) nodes.Remove({element, mark});
  }
}

Lead FollowLead(TerminalId terminal, const NodeLists& nodes, const BlockTable& blocks) {
  const auto tip = [&](TerminalId end) { return Tip{end, nodes.NodeOf(end).value()}; };
  Lead lead{tip(terminal)};
  const NodeList& node = nodes[lead.own.node];
  if (node.size() != 2) return lead;
  const TerminalId near_end = node[0] == terminal ? node[1] : node[0];
  if (IsPlainEnd(near_end, blocks)) lead.far_end = tip(OtherTerminal(near_end));
  return lead;
}

}  // namespace

Leads LeadsOf(ElementName element, const NodeLists& nodes, const BlockTable& blocks) {
  Leads leads;
  std::ranges::transform(three_marks, leads.begin(), [&](Mark mark) {
    return FollowLead({element, mark}, nodes, blocks);
  });
  return leads;
}

bool MergePair(const Leads& first, const Leads& second, NodeLists& nodes, BlockTable& blocks) {
  for (const Pattern& pattern : PatternsInOrder()) {
    const Match match(pattern, {&first, &second}, nodes, blocks);
    if (!match.Fits()) continue;

    const BlockRecord block = match.Block();
    const ElementName name = blocks.Add(block);
    const std::vector<Post>& ends = pattern.Ends();
    for (std::size_t i = 0; i < ends.size(); ++i) {
      const Mark mark = ends.size() == two_marks.size() ? two_marks[i] : three_marks[i];
      nodes.ReplaceNodeItems({{match.TipTerminal(ends[i]), {name, mark}}});
    }
    for (const TerminalId member : block.composition.members) RemoveElement(member, nodes);
    return true;
  }
  return false;
}

}  // namespace ferrowen::pairs
