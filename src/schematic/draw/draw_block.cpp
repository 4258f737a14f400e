// Draws a real component with its leads and contact numbers, and hands a block to its layout.
#include "schematic/draw/draw_block.h"

#include <algorithm>
#include <map>

#include "schematic/draw/frame.h"
#include "schematic/draw/layouts/families.h"
#include "schematic/draw/symbols.h"

namespace ferrowen {
namespace {

// Null for a tag that no family knows.
const Layout* FindLayout(OperatorTag tag) {
  // Built on the first call and kept. The map points into the families' own tables, so those must
  // live as long as it does. If two layouts share a tag, emplace keeps the first.
  static const auto layouts = [] {
    std::map<OperatorTag, const Layout*> by_tag;
    for (const auto family : families) {
      for (const Layout& layout : family()) by_tag.emplace(layout.tag, &layout);
    }
    return by_tag;
  }();
  const auto found = layouts.find(tag);
  return found == layouts.end() ? nullptr : found->second;
}

// A flag stands on the outer quarter of a lead, clear of the symbol and its name.
ContactMarker FlagOnLead(const Box& box, bool on_left, MarkerShape shape) {
  // A box at x 30 and 80 wide has its flags at 40 and 100, an eighth of the width in from either
  // edge.
  const double x = on_left ? box.x + box.width / 8 : box.Right() - box.width / 8;
  return {.point = ToPixel({x, box.Centre().y}), .shape = shape};
}

// Where a rheostat's name stands above a lead, the flag hangs below it.
ContactMarker TwoTerminalMarker(const Box& box, bool on_left, MarkerStyle style, NamePlace name) {
  if (style == MarkerStyle::Rings) {
    return {.point = ToPixel(on_left ? box.LeftEnd() : box.RightEnd()), .shape = MarkerShape::Ring};
  }
  if (name == (on_left ? NamePlace::OverLeftLead : NamePlace::OverRightLead)) {
    return FlagOnLead(box, on_left, on_left ? MarkerShape::FlagDown : MarkerShape::FlagDownOnRight);
  }
  return FlagOnLead(box, on_left, MarkerShape::FlagUp);
}

// The slider's flag stands a sixth of the height in from the edge its lead comes from, 10 pixels
// in a box 60 high. For a fixed end, the hollow one is on the left with Side::Left and the solid
// one with Side::Right; the comparison covers both.
ContactMarker RheostatMarker(const Box& box, Mark mark, Pose pose) {
  if (mark == Mark::Slider) {
    const double y = pose.slider_below ? box.Bottom() - box.height / 6 : box.y + box.height / 6;
    return {.point = ToPixel({box.Centre().x, y}), .shape = MarkerShape::FlagRight};
  }
  const bool on_left = (mark == Mark::Hollow) == (pose.side == Side::Left);
  return FlagOnLead(box, on_left, on_left ? MarkerShape::FlagDown : MarkerShape::FlagUp);
}

// Each contact's number is written once, at the first component drawn that is on its node.
void MarkContacts(Sheet& sheet, TerminalId ref, const DiagramSymbol& symbol, const Box& box,
                  Pose pose) {
  int number = 0;
  for (NodeList& contact : sheet.contacts) {
    // Counted before the test, so a contact's number is its place in the list, from 1, whether or
    // not this component is on it.
    ++number;
    // Finds the component's first terminal on the contact. If both of its ends are there, only
    // that one gets the number.
    const auto terminal = std::ranges::find(contact, TerminalOwner(ref), TerminalOwner);
    if (terminal == contact.end()) continue;

    ContactMarker marker =
        HasOtherTerminal(ref)
            ? TwoTerminalMarker(box, *terminal == ref, sheet.marker_style, NamePlaceOf(symbol))
            : RheostatMarker(box, terminal->End(), pose);
    marker.number = number;
    sheet.diagram.markers.push_back(marker);
    // An emptied contact matches no later component but keeps its place, so the numbers after it
    // do not shift.
    contact.clear();
  }
}

void DrawComponent(Sheet& sheet, TerminalId ref, const Box& box, Pose pose) {
  const Schematic& schematic = sheet.schematic;
  const Point centre = ToPixel(box.Centre());
  // For a three-terminal rheostat the pose, not `ref`, says which fixed end lies on the left.
  const TerminalId left_coil_end{TerminalOwner(ref), LeftFixedEnd(pose.side)};
  DiagramSymbol symbol{.ref = HasOtherTerminal(ref) ? ref : left_coil_end,
                       .centre = centre,
                       .slider_below = pose.slider_below,
                       .closed = schematic.closed_switches.contains(TerminalOwner(ref))};
  const auto mode = schematic.rheostat_modes.find(TerminalOwner(ref));
  if (mode != schematic.rheostat_modes.end()) symbol.mode = mode->second;

  // The symbol has a fixed size and the leads take up the rest: in a box 120 wide each is 60 - 15
  // = 45 pixels long. The reach is added to the rounded centre, so a lead ends exactly at the
  // symbol's connection point.
  sheet.AddWire(ToPixel(box.LeftEnd()), centre - Point{symbol_reach, 0});
  sheet.AddWire(centre + Point{symbol_reach, 0}, ToPixel(box.RightEnd()));
  if (symbol.mode == RheostatMode::ThreeTerminals) {
    sheet.AddWire(ToPixel({box.Centre().x, pose.slider_below ? box.Bottom() : box.y}),
                  centre + Point{0, pose.slider_below ? slider_reach : -slider_reach});
  }
  sheet.diagram.symbols.push_back(symbol);
  MarkContacts(sheet, ref, symbol, box, pose);
}

}  // namespace

// An owner without a block record is a real component and ends the recursion. For a block, the
// layout first places the members in a frame, and DrawMembers then calls back here with a smaller
// box for each. A block whose tag has no layout is left out of the picture.
void DrawBlock(Sheet& sheet, TerminalId ref, const Box& box, Pose pose) {
  const BlockRecord* const block = sheet.schematic.blocks.Find(TerminalOwner(ref));
  if (!block) return DrawComponent(sheet, ref, box, pose);

  const Layout* const layout = FindLayout(block->composition.tag);
  if (!layout) return;
  // A two-terminal block is reversed when its negative terminal is to lie on the left, a
  // three-terminal one when its side is Right.
  const bool reversed = HasOtherTerminal(ref) ? ref.End() == Mark::Neg : pose.side == Side::Right;
  Frame frame(sheet, *block, layout->roles, box, reversed, pose.slider_below);
  layout->arrange(frame);
  // The orders are indexed as upright, upright reversed, slider below, slider below reversed; the
  // last is 2 + 1 = 3.
  frame.DrawMembers(layout->orders[(pose.slider_below ? 2 : 0) + (reversed ? 1 : 0)]);
}

}  // namespace ferrowen
