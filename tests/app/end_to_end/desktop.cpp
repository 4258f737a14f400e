// Finding the program's windows, and sending them real mouse and key events.
#include "desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <stdexcept>

namespace ferrowen {
namespace {

// Waiting ends as soon as the condition holds, so a long limit costs time only in a failing test.
constexpr int patience_ms = 60'000;

// Blocks until xdotool has ended, so that events are sent in the order of the calls. The exit code
// is not looked at: a search that finds no window just gives empty text, which lets callers poll.
QString Xdotool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start("xdotool", arguments);
  if (!xdotool.waitForFinished(patience_ms)) throw std::runtime_error("xdotool did not run");
  return QString::fromUtf8(xdotool.readAllStandardOutput());
}

QRect GeometryOf(const QString& window_id) {
  const QString text = Xdotool({"getwindowgeometry", "--shell", window_id});
  const auto field = [&](const QString& name) {
    // The output has one NAME=number on each line. The line break in the pattern keeps a name from
    // matching inside another, and a field that is not found becomes 0.
    return QRegularExpression("\n" + name + "=(-?\\d+)").match(text).captured(1).toInt();
  };
  return {field("X"), field("Y"), field("WIDTH"), field("HEIGHT")};
}

}  // namespace

// Events of this process are handled between checks, which the clipboard needs. The condition is
// called many times, so it must bear repeating.
void WaitUntil(const char* what, const std::function<bool()>& condition) {
  if (!QTest::qWaitFor(condition, patience_ms)) {
    throw std::runtime_error(std::string("waited in vain until ") + what);
  }
}

RunningProgram::RunningProgram(const QStringList& arguments) {
  process_.setProcessChannelMode(QProcess::ForwardedChannels);
  process_.start(FERROWEN_PROGRAM, arguments);
  WaitUntil("the window opens", [&] { return VisibleWindows().size() == 1; });
  window_id_ = VisibleWindows().value(0);
  // With no window manager, nobody else hands out the focus.
  Xdotool({"windowfocus", "--sync", window_id_});

  // Measured once: the places of widgets hold only while the window is neither moved nor resized.
  const QRect geometry = GeometryOf(window_id_);
  corner_ = geometry.topLeft();
  // Must be set before show(), which then lays the twin out without putting it on the screen.
  twin_.setAttribute(Qt::WA_DontShowOnScreen);
  twin_.resize(geometry.size());
  twin_.show();
}

// After Quit the process is already gone, and both calls do nothing.
RunningProgram::~RunningProgram() {
  process_.kill();
  process_.waitForFinished();
}

void RunningProgram::MoveTo(const char* widget, QPoint point) {
  const QPoint target = PlaceOf(widget).topLeft() + point;
  Xdotool({"mousemove", QString::number(target.x()), QString::number(target.y())});
}

void RunningProgram::Click(const char* widget, QPoint point) {
  MoveTo(widget, point);
  Xdotool({"click", "--delay", "0", "1"});
}

void RunningProgram::DoubleClick(const char* widget, QPoint point) {
  MoveTo(widget, point);
  Xdotool({"click", "--repeat", "2", "--delay", "0", "1"});
}

// The keys go to whichever window has the focus.
void RunningProgram::PressKeys(const QString& keys) { Xdotool({"key", keys}); }

void RunningProgram::AnswerDialog(const QString& text) {
  QStringList dialogs;
  WaitUntil("a dialog opens", [&] {
    dialogs = VisibleWindows();
    // The list is fetched afresh on each try, because removing the main window changes it. What
    // remains must be exactly one window, the dialog.
    return dialogs.removeAll(window_id_) == 1 && dialogs.size() == 1;
  });
  Xdotool({"windowfocus", "--sync", dialogs[0], "type", text});
  PressKeys("Return");
  WaitUntil("the dialog closes", [&] { return !VisibleWindows().contains(dialogs[0]); });
  Xdotool({"windowfocus", "--sync", window_id_});
}

QImage RunningProgram::Screenshot(const char* widget) const {
  const QImage screen = QApplication::primaryScreen()->grabWindow(0).toImage();
  // Cut from the whole screen, so anything that covers the widget is in the picture too. The fixed
  // format matters because images of different formats never compare equal.
  return screen.copy(PlaceOf(widget)).convertToFormat(QImage::Format_RGB32);
}

std::string RunningProgram::ReadHint() {
  QClipboard& clipboard = *QApplication::clipboard();
  // Emptied first, so that an earlier copy cannot pass for this one. Each try clicks and copies
  // again and gives the text two seconds to arrive; a hint that stays empty ends in the exception.
  clipboard.setText("");
  WaitUntil("the hint is copied", [&] {
    Click("提示编辑框");
    Xdotool({"key", "ctrl+a", "ctrl+c"});
    return QTest::qWaitFor([&] { return !clipboard.text().isEmpty(); }, 2000);
  });
  return clipboard.text().toStdString();
}

int RunningProgram::Quit() {
  PressKeys("ctrl+q");
  WaitUntil("the program ends", [&] { return process_.state() == QProcess::NotRunning; });
  return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

QStringList RunningProgram::VisibleWindows() const {
  return Xdotool({"search", "--onlyvisible", "--pid", QString::number(process_.processId())})
      .split('\n', Qt::SkipEmptyParts);
}

QRect RunningProgram::PlaceOf(const char* widget) const {
  // Looked up by object name at any depth of the twin, then shifted by the real window's corner to
  // give screen coordinates.
  const auto* const found = twin_.findChild<QWidget*>(widget);
  if (!found) throw std::runtime_error(std::string("nothing is named ") + widget);
  return {corner_ + found->mapTo(&twin_, QPoint()), found->size()};
}

}  // namespace ferrowen
