// The rules that make a three-terminal block: elements in parallel, and one with others across it.
#include "schematic/derive/rules.h"

#include <algorithm>

#include "schematic/blocks/members.h"
#include "schematic/blocks/terminals.h"

namespace ferrowen {
namespace {

constexpr OperatorTag three_terminal_parallel = u'≡'_tag;

// The three terminals of an element.
struct Terminals {
  explicit Terminals(ElementName element)
      : hollow(element, Mark::Hollow), slider(element, Mark::Slider), solid(element, Mark::Solid) {}

  TerminalId hollow, slider, solid;
};

// The elements on the three nodes of `first`, itself first, each by its fixed end on first's ○.
Members ElementsBeside(const NodeLists& nodes, const Terminals& first) {
  Members members = {first.hollow};
  for (const TerminalId terminal : nodes[*nodes.NodeOf(first.slider)]) {
    if (terminal.End() != Mark::Slider || terminal == first.slider) continue;
    Terminals other(TerminalOwner(terminal));
    if (!AreJoined(nodes, other.hollow, first.hollow)) std::swap(other.hollow, other.solid);
    if (AreJoined(nodes, other.hollow, first.hollow) &&
        AreJoined(nodes, other.solid, first.solid)) {
      members.push_back(other.hollow);
    }
  }
  return members;
}

bool MergeElementsBeside(NodeLists& nodes, BlockTable& blocks, const Terminals& first) {
  const Members members = ElementsBeside(nodes, first);
  if (members.size() < 2) return false;
  // They stand along a diagonal, so that each slider has a clear way up.
  MakeBlock(nodes, blocks, {three_terminal_parallel, members},
            {InARow(blocks, members).width + 0.5, InAColumn(blocks, members).height + 0.25},
            {first.hollow, first.slider, first.solid});
  return true;
}

// Turns a "≡" with free terminals into a block that has only the others.
bool DropFreeTerminals(NodeLists& nodes, BlockRecord& block) {
  const Terminals own(block.name);
  const auto [hollow, slider, solid] = own;
  const bool hollow_used = !IsFree(nodes, hollow);
  const bool solid_used = !IsFree(nodes, solid);
  const bool slider_used = !IsFree(nodes, slider);
  if (hollow_used && slider_used && solid_used) return false;

  const auto retag = [&](OperatorTag tag, Side side, TerminalId pos,
                         std::optional<TerminalId> neg = std::nullopt) {
    block.composition.tag = tag;
    block.sides[0] = side;
    nodes.ReplaceNodeItems({{pos, PosTerminal(block.name)}});
    if (neg) nodes.ReplaceNodeItems({{*neg, NegTerminal(block.name)}});
    for (const TerminalId terminal : {own.hollow, own.slider, own.solid}) nodes.Remove(terminal);
  };
  if (slider_used) {
    // Room for the lead that climbs over the members to their sliders.
    block.width_units += 0.25;
    block.height_units += 0.125;
    if (solid_used) {
      retag(u'/'_tag, Side::Left, slider, solid);
    } else if (hollow_used) {
      retag(u'/'_tag, Side::Right, slider, hollow);
    } else {
      retag(u'∵'_tag, Side::Left, slider);
    }
  } else if (hollow_used && solid_used) {
    retag(u'\\'_tag, Side::Left, hollow, solid);
  } else if (solid_used) {
    retag(u'∴'_tag, Side::Right, solid);
  } else {
    retag(u'∴'_tag, Side::Left, hollow);
  }
  return true;
}

// An element between the nodes of two terminals, by its end on the node of `from`.
std::optional<TerminalId> ElementAcross(const NodeLists& nodes, const BlockTable& blocks,
                                        TerminalId from, TerminalId to) {
  for (const TerminalId end : nodes[*nodes.NodeOf(from)]) {
    if (IsPlainEnd(end, blocks) && AreJoined(nodes, OtherTerminal(end), to)) return end;
  }
  return std::nullopt;
}

// By whether there is an element across ○ and ●, across ○ and ◎, and across ◎ and ●.
constexpr OperatorTag bridged_tags[2][2][2] = {{{OperatorTag{}, u'╆'_tag}, {u'┾'_tag, u'╀'_tag}},
                                               {{u'┿'_tag, u'╉'_tag}, {u'╁'_tag, u'╂'_tag}}};

bool MergeElementsAcross(NodeLists& nodes, BlockTable& blocks, const Terminals& element) {
  const auto coil = ElementAcross(nodes, blocks, element.hollow, element.solid);
  const auto left = ElementAcross(nodes, blocks, element.hollow, element.slider);
  const auto right = ElementAcross(nodes, blocks, element.slider, element.solid);
  Members members = {element.hollow};
  for (const auto& across : {coil, left, right}) {
    if (across) members.push_back(*across);
  }
  if (members.size() == 1 || !AreDifferentElements(members)) return false;

  // One row holds the elements at the slider, one the element itself, one that across its coil.
  const Units own = UnitsOf(blocks, element.hollow), under = UnitsOf(blocks, coil);
  const Units over_left = UnitsOf(blocks, left), over_right = UnitsOf(blocks, right);
  const double over = left || right ? std::max(over_left.height, over_right.height) + 0.375 : 0;
  const Units size = {std::max(under.width, over_left.width + own.width + over_right.width) + 0.5,
                      over + own.height + under.height};
  const OperatorTag tag = bridged_tags[coil.has_value()][left.has_value()][right.has_value()];
  MakeBlock(nodes, blocks, {tag, members}, size, {element.hollow, element.slider, element.solid});
  return true;
}

}  // namespace

bool MergeParallelThreeTerminal(NodeLists& nodes, BlockTable& blocks) {
  const std::vector<ElementName> elements = ListThreeTerminalElements(nodes);
  for (const ElementName element : elements) {
    if (MergeElementsBeside(nodes, blocks, Terminals(element))) return true;
  }
  for (const ElementName element : elements) {
    BlockRecord* const block = blocks.Find(element);
    if (!block || block->composition.tag != three_terminal_parallel) continue;
    if (DropFreeTerminals(nodes, *block)) return true;
  }
  return false;
}

bool MergeBridgedThreeTerminal(NodeLists& nodes, BlockTable& blocks) {
  for (const ElementName element : ListThreeTerminalElements(nodes)) {
    if (MergeElementsAcross(nodes, blocks, Terminals(element))) return true;
  }
  return false;
}

}  // namespace ferrowen
