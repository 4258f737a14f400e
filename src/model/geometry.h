// Points, rectangles and colours, in logical pixels with y running downwards.
#pragma once

#include <cstdint>
#include <vector>

namespace ferrowen {

// Plain value types that can be used in constants, as black and white are. Points add and subtract
// coordinate by coordinate, and each result must fit in an int. A Rect holds a corner and a size,
// so moving it changes only top_left.
struct Point {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

// A polyline.
using PointList = std::vector<Point>;

struct Size {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  Point top_left;
  Size size;

  friend constexpr bool operator==(Rect, Rect) = default;
};

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};

}  // namespace ferrowen
