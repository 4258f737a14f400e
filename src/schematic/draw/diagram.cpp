// The page: the circuit on top, the source below it, and the floating parts below that.
#include "schematic/draw/diagram.h"

#include <algorithm>
#include <utility>

#include "schematic/draw/draw_block.h"

namespace ferrowen {
namespace {

// In pixels.
constexpr double margin = 30;
constexpr double floating_part_x = 40;
constexpr double floating_part_gap = 12;

// Gives the box of the source's row.
Box DrawOpenSource(Sheet& sheet) {
  const Box row = BoxAtOwnSize(sheet.schematic.blocks, pseudo_source_name, {margin, margin});
  // Rings apply to the source's row alone. The style is set back before returning because the
  // floating parts are drawn later on the same sheet.
  sheet.marker_style = MarkerStyle::Rings;
  DrawBlock(sheet, PosTerminal(pseudo_source_name), row);
  sheet.marker_style = MarkerStyle::Flags;
  return row;
}

// Gives the box of the source's row.
Box DrawLoop(Sheet& sheet) {
  const Schematic& schematic = sheet.schematic;
  const double source_width = unit_width * schematic.blocks.BlockWidth(pseudo_source_name);
  // Stands in when there is no circuit on top: a box as wide as the source and one unit high,
  // crossed by a plain wire at mid-height.
  Box top{margin, margin, source_width, unit_height};
  if (schematic.top) {
    top = BoxAtOwnSize(schematic.blocks, TerminalOwner(*schematic.top), {margin, margin});
    // The upper box is never narrower than the source. The row below takes over its x and width,
    // which keeps the two side wires vertical.
    top.width = std::max(top.width, source_width);
    DrawBlock(sheet, *schematic.top, top);
  } else {
    sheet.AddWire(ToPixel(top.LeftEnd()), ToPixel(top.RightEnd()));
  }

  const Box row{top.x, top.Bottom(), top.width, unit_height};
  DrawBlock(sheet, PosTerminal(pseudo_source_name), row);
  sheet.AddWire(ToPixel(top.LeftEnd()), ToPixel(row.LeftEnd()));
  sheet.AddWire(ToPixel(top.RightEnd()), ToPixel(row.RightEnd()));
  return row;
}

Box DrawFloatingPart(Sheet& sheet, const FloatingPartRecord& part, double y) {
  const Box box =
      BoxAtOwnSize(sheet.schematic.blocks, TerminalOwner(part.hanging_end), {floating_part_x, y});
  DrawBlock(sheet, part.hanging_end, box);
  if (part.contact_number) {
    // The hanging end is drawn at the middle of the left edge, so that is where the ring with its
    // number belongs.
    sheet.diagram.markers.push_back(
        {*part.contact_number, ToPixel(box.LeftEnd()), MarkerShape::Ring});
  }
  return box;
}

}  // namespace

// Stacks the boxes downwards, with `last` as the box just drawn: if it ends at 150, the next part
// starts at 162. The right edge is tracked apart from it, since the widest box need not be the
// last.
Diagram LayOutDiagram(const Schematic& schematic) {
  Sheet sheet(schematic);
  Box last = schematic.loop == Loop::Open ? DrawOpenSource(sheet) : DrawLoop(sheet);
  double right = last.Right();
  for (const FloatingPartRecord& part : schematic.floating_parts) {
    last = DrawFloatingPart(sheet, part, last.Bottom() + floating_part_gap);
    right = std::max(right, last.Right());
  }
  const Point corner = ToPixel({right + margin, last.Bottom() + margin});
  sheet.diagram.size = {corner.x, corner.y};
  // The move is written out because a member of a local object is not moved by a plain return.
  return std::move(sheet.diagram);
}

}  // namespace ferrowen
