// Strokes and text on a QPainter, fitted to the device's pixels.
#include "platform/qt/painter_surface.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "platform/qt/conversions.h"

namespace ferrowen {

// Draws shapes by first choosing a pen and then moving each point onto the pixel grid that suits
// it. Use sets `grid_offset_` and Place reads it, so Use has to run before Place in every drawing
// method. Place works in device pixels and maps back, because the painter expects logical
// coordinates.
QFont SansFont(int pixel_size) {
  QFont font;
  font.setFamilies({"Arial", "Liberation Sans", "Microsoft YaHei", "PingFang SC",
                    "Noto Sans CJK SC", "WenQuanYi Micro Hei"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixel_size);
  return font;
}

// Both transforms are captured here, so a later change to the painter's transform would make the
// fitting wrong.
PainterSurface::PainterSurface(QPainter& painter)
    : painter_(painter),
      to_device_(painter.deviceTransform()),
      from_device_(to_device_.inverted()) {
  painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

void PainterSurface::DrawLine(Point from, Point to, const Pen& pen) {
  Use(pen);
  if (from == to) {
    painter_.drawPoint(Place(from));
  } else {
    painter_.drawLine(Place(from), Place(to));
  }
}

void PainterSurface::DrawPolyline(std::span<const Point> points, const Pen& pen) {
  Use(pen);
  painter_.drawPolyline(Place(points));
}

void PainterSurface::DrawPolygon(std::span<const Point> corners, const Pen& pen,
                                 std::optional<Colour> fill) {
  Use(pen, fill);
  painter_.drawPolygon(Place(corners));
}

void PainterSurface::DrawCircle(Point centre, double radius, const Pen& pen,
                                std::optional<Colour> fill) {
  Use(pen, fill);
  // Only the centre is fitted; the radius is used as given.
  painter_.drawEllipse(Place(centre), radius, radius);
}

void PainterSurface::WriteText(Point position, std::string_view utf8, const TextStyle& style) {
  const QFont font = SansFont(style.pixel_size);
  painter_.setFont(font);
  painter_.setPen(ToQt(style.colour));

  const QString text = ToQt(utf8);
  const QFontMetricsF metrics(font);
  QPointF baseline_start = ToQt(position);
  switch (style.anchor) {
    // The painter places text by its baseline, so the top of the box is moved down by the ascent.
    case TextAnchor::TopLeft: baseline_start.ry() += std::round(metrics.ascent()); break;
    case TextAnchor::Centre:
      // By its ink, so that a letter sits in the middle of its circle.
      Use(Pen{style.colour});
      baseline_start = Place(position) - metrics.tightBoundingRect(text).center();
      break;
  }
  painter_.drawText(baseline_start, text);
}

void PainterSurface::DrawSegments(std::span<const Point> points, const Pen& pen) {
  Use(pen);
  QPen square = painter_.pen();
  square.setCapStyle(Qt::SquareCap);
  painter_.setPen(square);

  const QPolygonF placed = Place(points);
  QList<QLineF> segments;
  // Starts at the second point, so fewer than two points draw nothing.
  for (qsizetype i = 1; i < placed.size(); ++i) segments.append({placed[i - 1], placed[i]});
  painter_.drawLines(segments);
}

void PainterSurface::Use(const Pen& pen, std::optional<Colour> fill) {
  const double scale = to_device_.m11();
  // A width of 1 at a scale of 1.5 becomes 2 pixels; the lower limit keeps a stroke from vanishing
  // when scaled down.
  const double whole_pixels = std::max(1.0, std::round(pen.width * scale));
  const bool fitted = pen.width == std::round(pen.width);
  // Any other stroke shares its centre line with the thin ones that it meets.
  const double grid_pixels = fitted ? whole_pixels : std::round(scale);
  // Odd widths give 0.5, the middle of a pixel, and even widths give 0, an edge between pixels.
  grid_offset_ = std::fmod(grid_pixels, 2) / 2;

  painter_.setPen(QPen(ToQt(pen.colour), fitted ? whole_pixels / scale : pen.width, Qt::SolidLine,
                       Qt::RoundCap, Qt::RoundJoin));
  painter_.setBrush(fill ? QBrush(ToQt(*fill)) : QBrush());
}

QPointF PainterSurface::Place(Point point) const {
  const auto fit = [this](double v) { return std::floor(v - grid_offset_ + 0.5) + grid_offset_; };
  // With that 2-pixel stroke, coordinate 10 maps to 10.5 · 1.5 = 15.75 and is fitted to 16, so the
  // stroke fills pixels 15 and 16 exactly.
  const QPointF device = to_device_.map(QPointF(point.x + 0.5, point.y + 0.5));
  return from_device_.map(QPointF(fit(device.x()), fit(device.y())));
}

QPolygonF PainterSurface::Place(std::span<const Point> points) const {
  QPolygonF placed;
  placed.reserve(std::ssize(points));
  for (const Point point : points) placed.append(Place(point));
  return placed;
}

}  // namespace ferrowen
