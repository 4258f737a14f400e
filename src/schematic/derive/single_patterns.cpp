// The patterns that turn one three-terminal element and its neighbours into a two-terminal block.
//
// Each terminal of the element X has a way out: the terminal itself, or the far end of a neighbour
// that is alone with it on its node. Two of the ways out are the ends of the block. The third
// either meets the second, or lies on a hub, from which P leads to the first and Q to the second.
//
//                                       ┌─ P ──┬── Q ─┐
//               ┌───┐                ∧ ─┤      │      ├─ ∨
//          ∧ ── X ──┴── ∨               └───── X ─────┘
#include "schematic/derive/rules.h"

#include <algorithm>
#include <array>

#include "schematic/blocks/members.h"
#include "schematic/blocks/terminals.h"

namespace ferrowen {
namespace {

// L, S and R are X's terminals as it is drawn, and the neighbours on them: on the left fixed end,
// the slider and the right fixed end.
enum Role { L, S, R, X, P, Q, role_count };

// The members' widths or heights. An absent member measures zero.
using Extents = std::array<double, role_count>;
using std::max;

Units RowBetweenRails(const Extents& w, const Extents& h) {
  return {w[L] + w[X] + w[R] + 0.75, max({h[L], h[X], h[R]}) + 0.25};
}

Units TwoRows(const Extents& w, const Extents& h) {
  return {w[X] + max(w[S], w[R]) + 0.5, h[S] + max(h[X], h[R])};
}

Units RowUnderRail(const Extents& w, const Extents& h) {
  return {w[X] + w[R] + 0.25, max(h[X], h[R]) + 0.25};
}

Units ArmsAbove(const Extents& w, const Extents& h) {
  return {max(w[L], w[P]) + w[S] + w[X] + max(w[R], w[Q]) + 0.5,
          max(h[P], h[Q]) + h[S] + max({h[L], h[X], h[R]})};
}

Units ArmsBelow(const Extents& w, const Extents& h) {
  // With no neighbour on its coil, X shares a column with P.
  const double left = w[L] + w[R] == 0 ? max(w[X], w[P]) : max(w[L], w[P]) + max(w[X], w[R]);
  return {left + max(w[S], w[Q]) + 0.5,
          max(h[S], 0.125) + max(h[L], h[X]) + h[R] + max(h[P], h[Q])};
}

// What the patterns of one layout have in common.
struct Family {
  Role first, second, third;  // the ways out
  bool has_hub;
  Units (*size)(const Extents& widths, const Extents& heights);
};

constexpr Family fed_at_slider = {S, L, R, false, RowBetweenRails};
constexpr Family slider_to_coil = {L, R, S, false, TwoRows};
constexpr Family coil_to_slider = {L, S, R, false, RowUnderRail};
constexpr Family hub_at_slider = {L, R, S, true, ArmsAbove};
constexpr Family hub_at_fixed_end = {L, S, R, true, ArmsBelow};

// The composition is X, these neighbours, and then P and Q if there is a hub.
struct Pattern {
  OperatorTag tag;
  const Family& family;
  std::vector<Role> neighbours;
  std::vector<Side> sides;  // in the order in which they are tried; one if the shape is symmetric
};

const std::vector<Pattern>& Patterns() {
  using enum Side;
  static const std::vector<Pattern> patterns = {
      {u'α'_tag, fed_at_slider, {R}, {Right, Left}},
      {u'ε'_tag, slider_to_coil, {S}, {Left, Right}},
      {u'γ'_tag, coil_to_slider, {R}, {Right, Left}},
      {u'ζ'_tag, slider_to_coil, {R, S}, {Right, Left}},
      {u'β'_tag, fed_at_slider, {L, R}, {Left}},

      {u'☆'_tag, hub_at_slider, {}, {Left}},
      {u'△'_tag, hub_at_slider, {L}, {Left, Right}},
      {u'◇'_tag, hub_at_slider, {L, R}, {Left}},
      {u'★'_tag, hub_at_slider, {S}, {Left}},
      {u'▲'_tag, hub_at_slider, {S, L}, {Left, Right}},
      {u'◆'_tag, hub_at_slider, {S, L, R}, {Left}},

      {u'≮'_tag, hub_at_fixed_end, {}, {Right, Left}},
      {u'∝'_tag, hub_at_fixed_end, {S}, {Right, Left}},
      {u'∪'_tag, hub_at_fixed_end, {L}, {Right, Left}},
      {u'≌'_tag, hub_at_fixed_end, {L, S}, {Right, Left}},
      {u'≯'_tag, hub_at_fixed_end, {R}, {Right, Left}},
      {u'∞'_tag, hub_at_fixed_end, {R, S}, {Right, Left}},
      {u'∩'_tag, hub_at_fixed_end, {R, L}, {Right, Left}},
      {u'∽'_tag, hub_at_fixed_end, {R, L, S}, {Right, Left}},
  };
  return patterns;
}

// P and Q by their left ends, if the hub holds just these two and they lead to `from` and `to`.
std::optional<std::array<TerminalId, 2>> ArmsOfHub(const NodeLists& nodes, const BlockTable& blocks,
                                                   TerminalId hub, TerminalId from, TerminalId to) {
  if (nodes.NodeSize(hub) != 3) return std::nullopt;
  const NodeList& node = nodes[*nodes.NodeOf(hub)];
  const auto leads_to = [&](TerminalId arm, TerminalId goal) {
    return arm != hub && IsPlainEnd(arm, blocks) && AreJoined(nodes, OtherTerminal(arm), goal);
  };
  for (const TerminalId p : node) {
    for (const TerminalId q : node) {
      if (p != q && leads_to(p, from) && leads_to(q, to)) return {{OtherTerminal(p), q}};
    }
  }
  return std::nullopt;
}

bool ApplyPattern(NodeLists& nodes, BlockTable& blocks, ElementName element, const Pattern& pattern,
                  Side side) {
  const Family& family = pattern.family;
  std::array<TerminalId, 3> way_out = {
      {{element, LeftFixedEnd(side)}, {element, Mark::Slider}, {element, RightFixedEnd(side)}}};
  Members members;
  Extents widths{}, heights{};
  const auto enlist = [&](Role role, TerminalId member) {
    members.push_back(member);
    widths[role] = blocks.BlockWidth(TerminalOwner(member));
    heights[role] = blocks.BlockHeight(TerminalOwner(member));
  };

  enlist(X, way_out[family.first]);
  for (const Role role : pattern.neighbours) {
    const std::optional<TerminalId> near_end = PlainNeighbour(nodes, blocks, way_out[role]);
    if (!near_end) return false;
    way_out[role] = OtherTerminal(*near_end);
    // A member is named by its left end, and these two are drawn running towards X.
    const bool leads_in = role == L || (family.has_hub && role == family.third);
    enlist(role, leads_in ? way_out[role] : *near_end);
  }

  const TerminalId from = way_out[family.first], to = way_out[family.second];
  if (family.has_hub) {
    const auto arms = ArmsOfHub(nodes, blocks, way_out[family.third], from, to);
    if (!arms) return false;
    enlist(P, arms->front());
    enlist(Q, arms->back());
  } else if (!AreJoined(nodes, way_out[family.third], to)) {
    return false;
  }
  if (!AreDifferentElements(members)) return false;

  MakeBlock(nodes, blocks, {pattern.tag, members}, family.size(widths, heights), {from, to}, side);
  return true;
}

}  // namespace

bool ApplySingleThreeTerminalPatterns(NodeLists& nodes, BlockTable& blocks) {
  for (const ElementName element : ListThreeTerminalElements(nodes)) {
    for (const Pattern& pattern : Patterns()) {
      for (const Side side : pattern.sides) {
        if (ApplyPattern(nodes, blocks, element, pattern, side)) return true;
      }
    }
  }
  return false;
}

}  // namespace ferrowen
