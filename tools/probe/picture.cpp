// Painting to a PNG file, without a display.
#include "picture.h"

#include <QImage>
#include <stdexcept>

#include "platform/qt/conversions.h"

namespace ferrowen::probe {

std::unique_ptr<QGuiApplication> StartOffscreen() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int no_arguments = 0;  // Qt keeps a reference to it
  return std::make_unique<QGuiApplication>(no_arguments, nullptr);
}

void SavePicture(const std::filesystem::path& path, Size size,
                 const std::function<void(QPainter&)>& paint) {
  QImage image(ToQt(size), QImage::Format_RGB32);
  if (!image.isNull()) {
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter);
  }
  if (!image.save(QString::fromStdU16String(path.u16string()))) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace ferrowen::probe
