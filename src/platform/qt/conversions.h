// Between the core's plain values and Qt's.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

#include "model/geometry.h"

namespace ferrowen {

// Converts field by field, with the rectangle built from the point and size overloads. Text is
// passed with its length, because a string_view need not end in a null.
inline QString ToQt(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline QPoint ToQt(Point point) { return {point.x, point.y}; }
inline QSize ToQt(Size size) { return {size.width, size.height}; }
inline QRect ToQt(Rect rect) { return {ToQt(rect.top_left), ToQt(rect.size)}; }
inline QColor ToQt(Colour colour) { return {colour.red, colour.green, colour.blue}; }

inline Size FromQt(QSize size) { return {size.width(), size.height()}; }
// Alpha is dropped, so a translucent colour comes back as its plain red, green and blue.
inline Colour FromQt(const QColor& colour) {
  return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
          static_cast<std::uint8_t>(colour.blue())};
}

}  // namespace ferrowen
