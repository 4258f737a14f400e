// Painting to a PNG file, without a display.
#pragma once

#include <QGuiApplication>
#include <QPainter>
#include <filesystem>
#include <functional>
#include <memory>

#include "model/geometry.h"

namespace ferrowen::probe {

// Qt has fonts only while its application object lives.
std::unique_ptr<QGuiApplication> StartOffscreen();

// Paints on white. Throws if the file cannot be written.
void SavePicture(const std::filesystem::path& path, Size size,
                 const std::function<void(QPainter&)>& paint);

}  // namespace ferrowen::probe
