// The real program on an X display, worked through xdotool and watched through screenshots.
#pragma once

#include <QImage>
#include <QProcess>
#include <functional>

#include "app/main_window.h"

namespace ferrowen {

// Throws if the condition does not come true within a generous time.
void WaitUntil(const char* what, const std::function<bool()>& condition);

class RunningProgram {
 public:
  explicit RunningProgram(const QStringList& arguments = {});
  ~RunningProgram();

  // Each point is in the widget of that name.
  void MoveTo(const char* widget, QPoint point);
  void Click(const char* widget, QPoint point = {10, 10});
  void DoubleClick(const char* widget, QPoint point);
  void PressKeys(const QString& keys);

  // Waits for a dialog, types into it, presses Return, and waits for it to close.
  void AnswerDialog(const QString& text);

  QImage Screenshot(const char* widget) const;
  // Selects and copies the text of the hint box.
  std::string ReadHint();

  // Gives the exit code, or -1 after a crash.
  int Quit();

 private:
  QStringList VisibleWindows() const;
  QRect PlaceOf(const char* widget) const;

  QProcess process_;
  QString window_id_;
  QPoint corner_;
  MainWindow twin_;  // never on the screen: laid out like the real one, it tells where widgets are
};

}  // namespace ferrowen
