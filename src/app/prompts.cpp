// Message boxes and file dialogs.
#include "app/prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "app/disk.h"
#include "app/texts.h"

namespace ferrowen {
namespace {

constexpr char file_suffix[] = ".aie";

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, QString text) {
  QMessageBox box(icon, title, text.remove('\r'), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // a file's name is no markup
  box.button(QMessageBox::Ok)->setText(texts::ok_button);
  box.exec();
}

// Qt's dialog stays open without a word on a name longer than the folder allows. It closes here,
// and the save that follows says why.
class SaveDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    if (IsNameTooLong(selectedFiles().value(0))) return done(Accepted);
    QFileDialog::accept();
  }
};

bool AskToReplace(QWidget* parent, const QString& path) {
  QMessageBox box(QMessageBox::Warning, texts::save_title,
                  QString(texts::ask_to_replace).arg(QFileInfo(path).fileName()),
                  QMessageBox::Yes | QMessageBox::Cancel, parent);
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Yes)->setText(texts::replace_button);
  box.button(QMessageBox::Cancel)->setText(texts::cancel_button);
  box.setDefaultButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Yes;
}

QString FolderToStartIn(const QString& last_path) {
  if (!last_path.isEmpty()) return QFileInfo(last_path).absolutePath();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo::exists(documents) ? documents : QDir::homePath();
}

QString ChosenPath(QFileDialog& dialog) {
  // Names only: the types and dates of the detailed view come in the language of the desktop.
  dialog.setViewMode(QFileDialog::List);
  for (const char* const name : {"listModeButton", "detailModeButton"}) {
    if (auto* const button = dialog.findChild<QWidget*>(name)) button->hide();
  }
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

void ShowNotice(QWidget* parent, const QString& text) {
  ShowMessage(parent, QMessageBox::Information, texts::notice_title, text);
}

void ShowError(QWidget* parent, const QString& text) {
  ShowMessage(parent, QMessageBox::Warning, texts::error_title, text);
}

SaveAnswer AskToSave(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, texts::notice_title, texts::ask_to_save,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.button(QMessageBox::Save)->setText(texts::save_button);
  box.button(QMessageBox::Discard)->setText(texts::discard_button);
  box.button(QMessageBox::Cancel)->setText(texts::cancel_button);
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    default: return SaveAnswer::Cancel;
  }
}

QString AskFileToOpen(QWidget* parent, const QString& last_path) {
  QFileDialog dialog(parent, texts::open_title, FolderToStartIn(last_path), texts::file_filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return ChosenPath(dialog);
}

QString AskFileToSave(QWidget* parent, const QString& last_path) {
  SaveDialog dialog(parent, texts::save_title, FolderToStartIn(last_path), texts::file_filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The dialog would take the dot in "2.5V" for a suffix, and ask about the wrong file.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.selectFile(QFileInfo(last_path).fileName());
  while (true) {
    QString path = ChosenPath(dialog);
    if (path.isEmpty()) return path;
    if (!path.endsWith(file_suffix, Qt::CaseInsensitive)) path += file_suffix;
    if (!QFileInfo::exists(path) || AskToReplace(parent, path)) return path;
  }
}

}  // namespace ferrowen
