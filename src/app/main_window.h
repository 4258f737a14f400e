// The lab: owns the editor, lends it to the views, and carries out the file commands.
#pragma once

#include <QMainWindow>
#include <optional>
#include <vector>

#include "app/view.h"
#include "schematic/window/diagram_window.h"

namespace ferrowen {

class CanvasView;

class MainWindow : public QMainWindow {
 public:
  MainWindow();
  ~MainWindow() override;

  // Without asking to save. A file that is refused gets a message and changes nothing.
  void OpenFile(const QString& path);

  // False, after a message, if the file could not be written.
  bool SaveFile(const QString& path);

  // Whether a logout may go ahead. If work is unsaved, asks the user, provided that `may_ask` gets
  // the desktop's leave to do so.
  bool MayLogOut(const std::function<bool()>& may_ask);

  const Editor& GetEditor() const { return editor_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  template <typename Part, typename... Arguments>
  Part* NewView(Arguments... arguments);
  QWidget* NewWorkArea();
  void AddCommands();
  QAction* NewCommand(const char* text, const char* icon, const QKeySequence& shortcut,
                      std::function<void()> run);
  void ShowEditor();

  void ShowDiagram();
  void New();
  void Open();
  bool Save();
  bool HasWorkToLose() const;
  // Whether the open experiment may go: it is saved, or the user gives it up.
  bool MayDiscard();

  Editor editor_;
  std::vector<View*> views_;
  CanvasView* canvas_ = nullptr;
  DiagramWindow* diagram_window_ = nullptr;
  QString last_path_;
  // What the user gave up at a logout, so that the closing that follows does not ask again. It
  // stays marked as modified, because another program can still call the logout off.
  std::optional<Experiment> given_up_;
};

}  // namespace ferrowen
