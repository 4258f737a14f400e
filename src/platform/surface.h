// Something to draw on. Coordinates are logical pixels; a Point names the middle of its pixel.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/geometry.h"

namespace ferrowen {

// Strokes have round ends and corners.
struct Pen {
  Colour colour = black;
  double width = 1;
};

// The point of a text's box that is put at the given position.
enum class TextAnchor { TopLeft, Centre };

struct TextStyle {
  Colour colour = black;
  int pixel_size = 12;
  TextAnchor anchor = TextAnchor::TopLeft;
};

class Surface {
 public:
  virtual ~Surface() = default;

  // A line of no length is a dot as wide as the pen.
  virtual void DrawLine(Point from, Point to, const Pen& pen) = 0;
  virtual void DrawPolyline(std::span<const Point> points, const Pen& pen) = 0;
  virtual void DrawPolygon(std::span<const Point> corners, const Pen& pen,
                           std::optional<Colour> fill) = 0;
  virtual void DrawCircle(Point centre, double radius, const Pen& pen,
                          std::optional<Colour> fill) = 0;
  virtual void WriteText(Point position, std::string_view utf8, const TextStyle& style) = 0;
};

}  // namespace ferrowen
