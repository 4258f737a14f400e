// Clearing, painting and merging areas of the canvas's images.
#include "platform/qt/image_layers.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "platform/qt/conversions.h"
#include "platform/qt/painter_surface.h"

namespace ferrowen {
namespace {

// Keeps two opaque images at device resolution and redraws them area by area. Repaint whitens a
// clipped area and hands the caller an easel in logical pixels; Merge then combines the wires into
// the components image, which is the one shown. Since merging overwrites that image, old wires
// leave it only when the components are repainted there and merged again.
QImage BlankImage(QSize logical_size, double ratio, QImage::Format format, Qt::GlobalColor colour) {
  QImage image(static_cast<int>(std::ceil(logical_size.width() * ratio)),
               static_cast<int>(std::ceil(logical_size.height() * ratio)), format);
  image.setDevicePixelRatio(ratio);
  image.fill(colour);
  return image;
}

QImage RenderPicture(std::string_view name, double ratio) {
  QSvgRenderer renderer(":/pictures/" + ToQt(name) + ".svg");
  // At a ratio of 1.5 a picture 40 wide gets 60 pixels, so it is rendered sharp instead of being
  // enlarged later.
  QImage image = BlankImage(renderer.defaultSize(), ratio, QImage::Format_ARGB32_Premultiplied,
                            Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF({}, renderer.defaultSize()));
  return image;
}

// Makes one unit of the painter one pixel of its image.
void UseDevicePixels(QPainter& painter) {
  const double ratio = painter.device()->devicePixelRatio();
  painter.scale(1 / ratio, 1 / ratio);
}

class ImageEasel : public Easel {
 public:
  ImageEasel(QPainter& painter, std::map<std::string, QImage, std::less<>>& pictures)
      : painter_(painter), surface_(painter), pictures_(pictures) {}

  Surface& GetSurface() override { return surface_; }

  void DrawPicture(std::string_view name, Point top_left) override {
    const double ratio = painter_.device()->devicePixelRatio();
    auto picture = pictures_.find(name);
    if (picture == pictures_.end()) {
      // The key needs no ratio, because both layers share one that is fixed at construction.
      picture = pictures_.emplace(name, RenderPicture(name, ratio)).first;
    }
    // On whole device pixels, or it would be resampled and blur.
    painter_.drawImage(QPointF(ToQt(top_left) * ratio) / ratio, picture->second);
  }

  void DrawFreehand(std::span<const Point> points, const Pen& pen) override {
    surface_.DrawSegments(points, pen);
  }

 private:
  QPainter& painter_;
  PainterSurface surface_;
  std::map<std::string, QImage, std::less<>>& pictures_;
};

}  // namespace

// The copy takes over size, ratio and whiteness, and relies on `components_` being declared before
// `wires_`.
ImageLayers::ImageLayers(Size size, double device_pixel_ratio)
    : components_(BlankImage(ToQt(size), device_pixel_ratio, QImage::Format_RGB32, Qt::white)),
      wires_(components_.copy()) {}

void ImageLayers::Repaint(Layer layer, Rect area, const std::function<void(Easel&)>& paint) {
  const QRect pixels = ToDevice(area);
  if (pixels.isEmpty()) return;

  QPainter painter(layer == Layer::Wires ? &wires_ : &components_);
  UseDevicePixels(painter);
  painter.setClipRect(pixels);
  painter.fillRect(pixels, Qt::white);
  // The clip stays in force while the units return to logical pixels. This must come before the
  // easel is made, since its surface reads the transform once, on construction.
  painter.resetTransform();
  ImageEasel easel(painter, pictures_);
  paint(easel);
}

void ImageLayers::Merge(Rect area) {
  const QRect pixels = ToDevice(area);
  if (pixels.isEmpty()) return;

  QPainter painter(&components_);
  UseDevicePixels(painter);
  // White has all bits set and leaves the pixel below as it was; pure red over pure green gives
  // black.
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(pixels, wires_, pixels);
}

QRect ImageLayers::ToDevice(Rect area) const {
  const double ratio = components_.devicePixelRatio();
  // Rounds outwards to cover partly touched pixels: at 1.25, x = 10 with width 5 spans 12.5 to
  // 18.75 and becomes 12 to 19. An area off the canvas ends up empty, and the callers return
  // early.
  const QRectF scaled(QPointF(ToQt(area.top_left)) * ratio, QSizeF(ToQt(area.size)) * ratio);
  return scaled.toAlignedRect() & components_.rect();
}

}  // namespace ferrowen
