// Small pieces that several parts of the window use.
#pragma once

#include <QCursor>
#include <QLabel>

#include "canvas/mouse.h"

namespace ferrowen {

// A rounded white ground for the widget.
void MakeCard(QWidget* widget);

QLabel* NewHeading(const QString& text);

// "电压(V)："
QString CaptionOf(Quantity quantity);

QCursor ToQt(Cursor cursor, double device_pixel_ratio);

}  // namespace ferrowen
