// A Surface that draws with a QPainter.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include "platform/surface.h"

namespace ferrowen {

// Arial or its stand-in, with a fallback for Chinese.
QFont SansFont(int pixel_size);

// Strokes are antialiased. One whose width is a whole number is fitted to the device's pixels, so
// that level and upright lines are crisp at any scaling.
class PainterSurface : public Surface {
 public:
  // The painter must be active, and keep its transform for as long as the surface is used.
  explicit PainterSurface(QPainter& painter);

  void DrawLine(Point from, Point to, const Pen& pen) override;
  void DrawPolyline(std::span<const Point> points, const Pen& pen) override;
  void DrawPolygon(std::span<const Point> corners, const Pen& pen,
                   std::optional<Colour> fill) override;
  void DrawCircle(Point centre, double radius, const Pen& pen, std::optional<Colour> fill) override;
  void WriteText(Point position, std::string_view utf8, const TextStyle& style) override;

  // Gives each segment square ends, which Qt draws several times as fast as round corners.
  void DrawSegments(std::span<const Point> points, const Pen& pen);

 private:
  void Use(const Pen& pen, std::optional<Colour> fill = std::nullopt);
  // Where the pen in use goes for a point.
  QPointF Place(Point point) const;
  QPolygonF Place(std::span<const Point> points) const;

  QPainter& painter_;
  QTransform to_device_;
  QTransform from_device_;
  double grid_offset_ = 0;  // an odd stroke runs through the middles of device pixels
};

}  // namespace ferrowen
