// The program's language, colours and font.
#include "app/application.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

#include "platform/qt/painter_surface.h"

namespace ferrowen {
namespace {

constexpr int font_size = 13;

// Whatever the language of the desktop. Its own file dialogs would not follow, so Qt's are used.
void SpeakChinese(QApplication& application) {
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QLocale::setDefault({QLocale::Chinese, QLocale::China});
  auto* const translator = new QTranslator(&application);
  if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

// Light on a dark desktop too, since the canvas is white.
QPalette LightPalette() {
  const QColor ink(0x27, 0x36, 0x4a);
  QPalette palette(QColor(0xf3, 0xf6, 0xfa));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, ink);
    palette.setColor(QPalette::Disabled, role, QColor(0x8a, 0x96, 0xa6));
  }
  palette.setColor(QPalette::Highlight, QColor(0x38, 0x77, 0xbf));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

QString StyleSheet() {
  QFile file(":/style.qss");
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

void PrepareApplication(QApplication& application) {
  SpeakChinese(application);
  QApplication::setStyle("Fusion");
  QApplication::setPalette(LightPalette());
  QApplication::setFont(SansFont(font_size));
  QApplication::setWindowIcon(Icon("ferrowen"));
  application.setStyleSheet(StyleSheet());
}

QIcon Icon(const QString& name) { return QIcon(":/icons/" + name + ".svg"); }

}  // namespace ferrowen
