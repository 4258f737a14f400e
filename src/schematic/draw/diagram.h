// The finished circuit diagram, as a value: what lies where, in whole pixels.
#pragma once

#include <optional>
#include <vector>

#include "model/geometry.h"
#include "platform/surface.h"
#include "schematic/blocks/schematic.h"

namespace ferrowen {

// A symbol's two connection points lie this far to the left and right of its centre, and the
// slider of a rheostat on three terminals this far above or below it.
inline constexpr int symbol_reach = 15;
inline constexpr int slider_reach = 10;

// A horizontal or vertical wire. It covers both of its ends.
struct DiagramLine {
  Point from;
  Point to;

  friend bool operator==(const DiagramLine&, const DiagramLine&) = default;
};

struct DiagramSymbol {
  TerminalId ref;  // the terminal on the left
  Point centre;
  bool slider_below = false;
  std::optional<RheostatMode> mode;
  bool closed = false;  // of a switch

  friend bool operator==(const DiagramSymbol&, const DiagramSymbol&) = default;
};

enum class MarkerShape {
  FlagUp,           // on a lead
  FlagDown,         // on the left lead of a rheostat, whose name stands above that lead
  FlagDownOnRight,  // the same on the right lead, with its number on the side of the symbol
  FlagRight,        // on a slider lead
  Ring,             // on the open end of a wire
};

// Points that carry the same number are joined.
struct ContactMarker {
  int number = 0;
  Point point;
  MarkerShape shape = MarkerShape::FlagUp;

  friend bool operator==(const ContactMarker&, const ContactMarker&) = default;
};

struct Diagram {
  Size size;
  std::vector<DiagramLine> lines;
  std::vector<Point> dots;
  std::vector<DiagramSymbol> symbols;
  std::vector<ContactMarker> markers;

  friend bool operator==(const Diagram&, const Diagram&) = default;
};

Diagram LayOutDiagram(const Schematic& schematic);

// Paints in black and grey on a surface that is already white.
void PaintDiagram(const Diagram& diagram, Surface& surface);

}  // namespace ferrowen
