// Cards, headings, captions and cursors. The roles are those of assets/style.qss.
#include "app/widgets.h"

#include <QGuiApplication>
#include <QIcon>
#include <QVariant>

#include "app/texts.h"

namespace ferrowen {
namespace {

// Dresses widgets for the style sheet by giving them a `role` property, looks up captions, and
// turns the canvas's cursor shapes into Qt cursors, either Qt's own or an SVG rendered for the
// screen's pixel ratio.
constexpr QSize cursor_size{32, 32};

QCursor DrawnCursor(const QString& name, QPoint hot_spot, double ratio) {
  // X11 alone takes the hot spot in device pixels.
  if (QGuiApplication::platformName() == "xcb") hot_spot *= ratio;
  // The size is in logical pixels: at ratio 2 the pixmap holds 64 by 64 device pixels. On xcb the
  // eraser's hot spot {6, 13} has then become {12, 26}.
  return QCursor(QIcon(":/cursors/" + name + ".svg").pixmap(cursor_size, ratio), hot_spot.x(),
                 hot_spot.y());
}

}  // namespace

void MakeCard(QWidget* widget) { widget->setProperty("role", "card"); }

QLabel* NewHeading(const QString& text) {
  // The label has no parent yet, so the caller must give it one or delete it.
  auto* const heading = new QLabel(text);
  heading->setProperty("role", "heading");
  return heading;
}

QString CaptionOf(Quantity quantity) {
  // The enum's value is the index, so the table must keep the order of `Quantity`.
  return texts::quantity_captions[static_cast<std::size_t>(quantity)];
}

QCursor ToQt(Cursor cursor, double device_pixel_ratio) {
  switch (cursor) {
    case Cursor::Hand: return Qt::PointingHandCursor;
    case Cursor::SizeAll: return Qt::SizeAllCursor;
    case Cursor::Eraser: return DrawnCursor("eraser", {6, 13}, device_pixel_ratio);
    case Cursor::Brush: return DrawnCursor("brush", {15, 26}, device_pixel_ratio);
    case Cursor::Cross: break;
  }
  return Qt::CrossCursor;
}

}  // namespace ferrowen
