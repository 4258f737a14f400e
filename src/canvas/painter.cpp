// Finding what has changed between two scenes, and painting that again.
#include "canvas/painter.h"

#include <algorithm>
#include <climits>
#include <span>

#include "canvas/shapes.h"

namespace ferrowen {
namespace {

constexpr int wire_width = 2;
constexpr Colour needle_colour{255, 0, 0};
constexpr Point label_room{110, 16};  // enough for the longest name
// How far ink can lie from a point, with the pen's width, antialiasing and fractional scaling.
constexpr int ink_margin = 3;

// A rectangle that grows to hold the ink around the points that it is given.
class Area {
 public:
  void Add(Point point) {
    bounds_ = {std::min(bounds_.left, point.x - ink_margin),
               std::max(bounds_.right, point.x + ink_margin),
               std::min(bounds_.top, point.y - ink_margin),
               std::max(bounds_.bottom, point.y + ink_margin)};
  }
  void Add(std::span<const Point> points) {
    for (const Point point : points) Add(point);
  }
  void Add(const Figure& figure) {
    const Shape& shape = ShapeOf(figure.kind);
    Add(figure.position);
    Add(figure.position + Point{shape.size.width, shape.size.height});
    if (!figure.label) return;
    Add(figure.label->corner);
    Add(figure.label->corner + label_room);
  }

  // Whether any ink of the points, or of the figure, can fall in here.
  template <typename Thing>
  bool Meets(const Thing& thing) const {
    Area other;
    other.Add(thing);
    return bounds_.left <= other.bounds_.right && other.bounds_.left <= bounds_.right &&
           bounds_.top <= other.bounds_.bottom && other.bounds_.top <= bounds_.bottom;
  }

  std::optional<Rect> ToRect() const {
    if (bounds_.left > bounds_.right) return std::nullopt;
    return Rect{{bounds_.left, bounds_.top},
                {bounds_.right - bounds_.left + 1, bounds_.bottom - bounds_.top + 1}};
  }

 private:
  Bounds bounds_{INT_MAX, INT_MIN, INT_MAX, INT_MIN};
};

// Adds the strokes of `own` that `other` does not have in the same place in the pile.
void AddOwnStrokes(Area& area, const std::vector<Stroke>& own, const std::vector<Stroke>& other) {
  for (std::size_t i = 0; i < own.size(); ++i) {
    std::span<const Point> points = own[i].points;
    if (i < other.size() && other[i].colour == own[i].colour) {
      // A wire in progress changes only at its tail.
      const auto tail = std::ranges::mismatch(points, other[i].points).in1;
      if (tail == points.end()) continue;
      if (tail != points.begin()) points = {tail - 1, points.end()};
    }
    area.Add(points);
  }
}

void AddOwnFigures(Area& area, const std::vector<Figure>& own, const std::vector<Figure>& other) {
  for (std::size_t i = 0; i < own.size(); ++i) {
    if (i >= other.size() || own[i] != other[i]) area.Add(own[i]);
  }
}

void DrawFigure(Easel& easel, const Figure& figure) {
  Surface& surface = easel.GetSurface();
  easel.DrawPicture(figure.picture, figure.position);
  if (figure.label) surface.WriteText(figure.label->corner, ToText(figure.label->name), {});
  if (const std::optional<Needle>& needle = figure.needle) {
    surface.DrawLine(figure.position + needle->tip, figure.position + needle->foot,
                     {needle_colour, static_cast<double>(needle->width)});
  }
}

}  // namespace

std::optional<Rect> ExtentOf(const Scene& scene) {
  Area area;
  AddOwnStrokes(area, scene.strokes, {});
  AddOwnFigures(area, scene.figures, {});
  return area.ToRect();
}

std::optional<Rect> RedrawCanvas(Layers& layers, const Scene& shown, const Scene& wanted) {
  Area changed;
  AddOwnStrokes(changed, shown.strokes, wanted.strokes);
  AddOwnStrokes(changed, wanted.strokes, shown.strokes);
  // Wires are the cost of a frame, so their layer is left alone when only a motor turns.
  if (const std::optional<Rect> area = changed.ToRect()) {
    layers.Repaint(Layer::Wires, *area, [&](Easel& easel) {
      for (const auto& [points, colour] : wanted.strokes) {
        if (changed.Meets(points)) easel.DrawFreehand(points, {colour, wire_width});
      }
    });
  }

  AddOwnFigures(changed, shown.figures, wanted.figures);
  AddOwnFigures(changed, wanted.figures, shown.figures);
  const std::optional<Rect> area = changed.ToRect();
  if (!area) return std::nullopt;

  layers.Repaint(Layer::Components, *area, [&](Easel& easel) {
    for (const Figure& figure : wanted.figures) {
      if (changed.Meets(figure)) DrawFigure(easel, figure);
    }
  });
  layers.Merge(*area);
  return area;
}

}  // namespace ferrowen
