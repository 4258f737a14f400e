// The two hidden layers of the canvas, from which the picture on the screen is made.
#pragma once

#include <functional>
#include <string_view>

#include "platform/surface.h"

namespace ferrowen {

enum class Layer {
  Components,  // pictures, labels and needles; after a merge, the wires too
  Wires,
};

// A layer while it is being painted.
class Easel {
 public:
  virtual ~Easel() = default;

  virtual Surface& GetSurface() = 0;
  // `name` is that of a file in assets/pictures, without its suffix.
  virtual void DrawPicture(std::string_view name, Point top_left) = 0;
  // Like a polyline of the surface, but quick with thousands of short segments.
  virtual void DrawFreehand(std::span<const Point> points, const Pen& pen) = 0;
};

class Layers {
 public:
  virtual ~Layers() = default;

  // Whitens an area of the layer and lets `paint` draw on it. Nothing outside the area changes.
  virtual void Repaint(Layer layer, Rect area, const std::function<void(Easel&)>& paint) = 0;

  // Puts the wires on the components with a bitwise AND, so that a wire darkens what it crosses.
  virtual void Merge(Rect area) = 0;
};

}  // namespace ferrowen
