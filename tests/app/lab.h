// The main window on a screen that exists only in memory, with a user who answers its dialogs.
#pragma once

#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <set>

#include "app/main_window.h"

namespace ferrowen {

class Lab : public testing::Test {
 protected:
  using Answer = std::function<void(QDialog&)>;

  Lab();
  ~Lab() override;

  // As if the program were started again.
  void Restart();

  template <typename Widget = QWidget>
  Widget& Find(const char* name) const {
    Widget* const found = window->findChild<Widget*>(name);
    if (!found) throw std::runtime_error(std::string("nothing is named ") + name);
    return *found;
  }
  void Click(const char* name, QPoint point = {5, 5});
  void Command(const char* name);
  const Editor& GetEditor() const { return window->GetEditor(); }

  // Each dialog that opens takes the next answer. One too many or too few fails the test.
  void Expect(std::initializer_list<Answer> answers);
  void WaitForAnswers();
  static Answer Press(QMessageBox::StandardButton button, const std::string& text_part = "");
  static Answer ChooseFile(const QString& path);
  static void Cancel(QDialog& dialog) { dialog.reject(); }

  // Writes a file in the test's folder, and gives its path.
  QString FileOf(const Experiment& experiment, const QString& name = "实验.aie") const;

  QTemporaryDir folder;
  std::unique_ptr<QApplication> application;
  std::unique_ptr<MainWindow> window;

 private:
  void AnswerDialog();

  int argument_count_ = 0;
  std::deque<Answer> answers_;
  std::unique_ptr<QTimer> watch_;
  std::set<const QDialog*> answering_;
};

}  // namespace ferrowen
