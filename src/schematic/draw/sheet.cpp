// The diagram while it is being laid out.
#include "schematic/draw/sheet.h"

#include <algorithm>
#include <cmath>

namespace ferrowen {

Point ToPixel(Spot spot) {
  // A sum that should give 96 may come out as 95.9999999999 and would be floored to 95, one pixel
  // off the same point reached by another sum.
  constexpr double rounding_noise = 1e-6;
  return {static_cast<int>(std::floor(spot.x + rounding_noise)),
          static_cast<int>(std::floor(spot.y + rounding_noise))};
}

// A block 2 units wide and 1.5 high becomes 192 by 72 pixels.
Box BoxAtOwnSize(const BlockTable& blocks, ElementName name, Spot corner) {
  return {corner.x, corner.y, unit_width * blocks.BlockWidth(name),
          unit_height * blocks.BlockHeight(name)};
}

void Sheet::AddWire(Point from, Point to) {
  if (from != to) diagram.lines.push_back({from, to});
}

void Sheet::AddDot(Point point) {
  if (std::ranges::find(diagram.dots, point) == diagram.dots.end()) diagram.dots.push_back(point);
}

}  // namespace ferrowen
