// Starting the window with settings of its own, and answering its dialogs.
#include "lab.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include "app/application.h"
#include "app/disk.h"

namespace ferrowen {

// Runs the real window without a display, keeps its settings in a temporary folder, and answers
// its modal dialogs. A timer looks every millisecond for an active dialog and hands it to the next
// function that the test queued with Expect. The platform and the settings path must be set before
// the application and the window that use them are made.
Lab::Lab() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath("settings"));
  application = std::make_unique<QApplication>(argument_count_, nullptr);
  PrepareApplication(*application);
  watch_ = std::make_unique<QTimer>();
  watch_->callOnTimeout([this] { AnswerDialog(); });
  watch_->start(1);
  Restart();
}

Lab::~Lab() { EXPECT_TRUE(answers_.empty()) << "a dialog did not open"; }

void Lab::Restart() {
  // The new window is complete before the assignment destroys the old one, so for a moment both
  // exist.
  window = std::make_unique<MainWindow>();
  window->resize(1024, 700);
  window->show();
  QApplication::processEvents();
}

void Lab::Click(const char* name, QPoint point) {
  QTest::mouseClick(&Find(name), Qt::LeftButton, {}, point);
}

void Lab::Command(const char* name) { Find<QAction>(name).trigger(); }

void Lab::Expect(std::initializer_list<Answer> answers) {
  EXPECT_TRUE(answers_.empty()) << "a dialog did not open";
  answers_ = answers;
}

void Lab::WaitForAnswers() {
  EXPECT_TRUE(QTest::qWaitFor([this] { return answers_.empty(); }));
}

Lab::Answer Lab::Press(QMessageBox::StandardButton button, const std::string& text_part) {
  return [=](QDialog& dialog) {
    auto* const box = qobject_cast<QMessageBox*>(&dialog);
    if (!box) {
      ADD_FAILURE() << "a message was expected, not " << dialog.windowTitle().toStdString();
      return dialog.reject();
    }
    EXPECT_THAT(box->text().toStdString(), testing::HasSubstr(text_part));
    // Not even a file's long name makes a message wider than the window on a small screen.
    EXPECT_LE(box->sizeHint().width(), 1024) << box->text().toStdString();
    box->button(button)->click();
  };
}

Lab::Answer Lab::ChooseFile(const QString& path) {
  return [=](QDialog& dialog) {
    // This is the line edit of Qt's own file dialog; a platform's native dialog would have no such
    // child.
    dynamic_cast<QFileDialog&>(dialog).findChild<QLineEdit*>("fileNameEdit")->setText(path);
    dialog.accept();
  };
}

QString Lab::FileOf(const Experiment& experiment, const QString& name) const {
  SaveExperiment(experiment, folder.filePath(name), default_file_password);
  return folder.filePath(name);
}

void Lab::AnswerDialog() {
  auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  // The timer fires again while a dialog is open; without this set, one dialog would use up
  // several answers.
  if (!dialog || answering_.contains(dialog)) return;
  if (answers_.empty()) {
    ADD_FAILURE() << "an unexpected dialog: " << dialog->windowTitle().toStdString();
    return dialog->reject();
  }
  // An answer may open a further dialog, and a timer does not fire inside its own handler.
  answering_.insert(dialog);
  // With the dialog as context, the call is dropped if the dialog is destroyed first. Erasing it
  // afterwards lets a dialog that stayed open, such as one whose values were refused, take the
  // next answer.
  QTimer::singleShot(0, dialog, [this, dialog, answer = std::move(answers_.front())] {
    answer(*dialog);
    answering_.erase(dialog);
  });
  answers_.pop_front();
}

}  // namespace ferrowen
