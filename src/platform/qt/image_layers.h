// The layers of the canvas as images with the resolution of the screen.
#pragma once

#include <QImage>
#include <map>
#include <string>

#include "platform/layers.h"

namespace ferrowen {

class ImageLayers : public Layers {
 public:
  // Both layers start blank. `size` is in logical pixels.
  ImageLayers(Size size, double device_pixel_ratio);

  void Repaint(Layer layer, Rect area, const std::function<void(Easel&)>& paint) override;
  void Merge(Rect area) override;

  // What goes on the screen.
  const QImage& Merged() const { return components_; }

 private:
  QRect ToDevice(Rect area) const;

  QImage components_;
  QImage wires_;
  std::map<std::string, QImage, std::less<>> pictures_;  // rendered when first drawn
};

}  // namespace ferrowen
