// Testing the patterns on one pair, and making its block.
#include "schematic/pairs/match.h"

#include <algorithm>
#include <vector>

#include "schematic/blocks/members.h"
#include "schematic/blocks/terminals.h"

namespace ferrowen::pairs {
namespace {

// One pattern laid over one ordered pair.
class Match {
 public:
  Match(const Pattern& pattern, std::array<const Leads*, 2> pair, const NodeLists& nodes,
        const BlockTable& blocks)
      : pattern_(pattern), pair_(pair), nodes_(nodes), blocks_(blocks) {}

  // The joins are tested first because ThirdAt needs a node of exactly three terminals, which a
  // Bridged join that holds ensures. One element must then supply both third terminals: the other
  // end of the one at the first join has to be the one at the second.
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
    // The composition keeps the order of the family's list, closed up over what the shape leaves
    // out: of the four members of SideBySide, θ names two and σ all four.
    for (const Member& member : pattern_.family.members) {
      if (const auto terminal = Name(member)) block.composition.members.push_back(*terminal);
    }
    return block;
  }

  // The terminals that give way to the block's own.
  std::vector<TerminalId> Ends() const {
    std::vector<TerminalId> ends;
    for (const Post post : pattern_.Ends()) ends.push_back(TipTerminal(post));
    return ends;
  }

 private:
  const Lead& LeadOf(Post post) const {
    const Turn& turn = pattern_.turn;
    // With both sides Left, YRight is the ● of the second element, place 2 in its leads. An
    // exchanged turn takes the same mark from the first element.
    return (*pair_[turn.ElementOf(post)])[PlaceOf(turn.MarkOf(post))];
  }

  bool TakesNeighbour(Post post) const { return pattern_.shape.neighbours.Has(post); }
  bool IsBridged() const { return pattern_.family.joins[0].kind == JoinKind::Bridged; }

  // None if the shape wants a neighbour where there is none.
  std::optional<Tip> TipOf(Post post) const {
    return TakesNeighbour(post) ? LeadOf(post).far_end : LeadOf(post).own;
  }

  // Unchecked, so the post must have passed Holds or have no neighbour taken in.
  TerminalId TipTerminal(Post post) const { return TipOf(post)->terminal; }

  bool Holds(const Join& join) const {
    const std::optional<Tip> x = TipOf(join.x);
    const std::optional<Tip> y = TipOf(join.y);
    if (!x || !y || x->node != y->node) return false;
    // Both tips are in the node's list themselves. A node of three leaves 1, which suits Meeting,
    // Crowded and Bridged but not Alone.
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
      // The search looks at the x posts only, so a Joiner member must name the x of one of the
      // family's joins.
      return ThirdAt(*std::ranges::find(pattern_.family.joins, post, &Join::x));
    }
    if (!TakesNeighbour(post)) return std::nullopt;
    // The tip of a post whose neighbour is taken in is already the far end, so the near end is the
    // other terminal of the same element.
    return kind == Member::Kind::FarEnd ? TipTerminal(post) : OtherTerminal(TipTerminal(post));
  }

  Extents Measure(double (BlockTable::*extent)(ElementName) const) const {
    using enum Post;
    const auto of = [&](const Member& member) {
      const std::optional<TerminalId> terminal = Name(member);
      return terminal ? (blocks_.*extent)(TerminalOwner(*terminal)) : 0;
    };
    // The zeros matter to the families' formulas, which test for them to tell a bare wire from a
    // link. The joiner is asked for only in a bridged family, as ThirdAt could find no terminal
    // elsewhere.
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

}  // namespace

Leads LeadsOf(ElementName element, const NodeLists& nodes, const BlockTable& blocks) {
  const auto tip = [&](TerminalId terminal) { return Tip{terminal, *nodes.NodeOf(terminal)}; };
  const auto follow = [&](Mark mark) {
    Lead lead{tip({element, mark})};
    if (const auto near_end = PlainNeighbour(nodes, blocks, lead.own.terminal)) {
      // Only one neighbour is followed, so a second element in line beyond it is not part of the
      // lead.
      lead.far_end = tip(OtherTerminal(*near_end));
    }
    return lead;
  };
  // PlaceOf indexes this array, so the order must stay ○, ◎, ●.
  return {follow(Mark::Hollow), follow(Mark::Slider), follow(Mark::Solid)};
}

bool MergePair(const Leads& first, const Leads& second, NodeLists& nodes, BlockTable& blocks) {
  for (const Pattern& pattern : PatternsInOrder()) {
    const Match match(pattern, {&first, &second}, nodes, blocks);
    if (!match.Fits()) continue;
    // The block and its ends are worked out in full before MakeBlock runs, since the match reads
    // the same lists. Afterwards the leads describe the old wiring, and the caller has to gather
    // them anew before trying another pair.
    MakeBlock(nodes, blocks, match.Block(), match.Ends());
    return true;
  }
  return false;
}

}  // namespace ferrowen::pairs
