// The diagram while it is being laid out.
#pragma once

#include "schematic/draw/diagram.h"

namespace ferrowen {

// A point in pixels on a Sheet, and in grid units in a Frame.
struct Spot {
  double x = 0;
  double y = 0;
};

// In pixels.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr double Right() const { return x + width; }
  constexpr double Bottom() const { return y + height; }
  constexpr Spot Centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Spot LeftEnd() const { return {x, Centre().y}; }
  constexpr Spot RightEnd() const { return {Right(), Centre().y}; }
};

// The grid unit, in pixels: the room of one real component.
inline constexpr double unit_width = 96;
inline constexpr double unit_height = 48;

Box BoxAtOwnSize(const BlockTable& blocks, ElementName name, Spot corner);

// Positions stay fractional through all levels of blocks and are truncated here, once, so that a
// point which two levels reach by different sums is still one pixel.
Point ToPixel(Spot spot);

enum class MarkerStyle { Flags, Rings };

struct Sheet {
  explicit Sheet(const Schematic& drawn) : schematic(drawn), contacts(drawn.contacts) {}

  // These pass over a wire of no length and a dot that is there already.
  void AddWire(Point from, Point to);
  void AddDot(Point point);

  const Schematic& schematic;
  FloatingContactList contacts;  // an entry is emptied when its number has been written
  MarkerStyle marker_style = MarkerStyle::Flags;
  Diagram diagram;
};

}  // namespace ferrowen
