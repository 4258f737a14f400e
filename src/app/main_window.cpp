// The layout of the main window, its menus and toolbar, and the file commands.
#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QToolBar>
#include <utility>

#include "app/application.h"
#include "app/canvas_view.h"
#include "app/colour_picker.h"
#include "app/disk.h"
#include "app/hint_box.h"
#include "app/motor_timers.h"
#include "app/palette.h"
#include "app/prompts.h"
#include "app/property_panel.h"
#include "app/settings.h"
#include "app/settings_menu.h"
#include "app/texts.h"
#include "canvas/commands.h"

namespace ferrowen {
namespace {

// Holds the editor and ties the views to it. NewView gives a view the editor and a callback to
// ShowEditor, which refreshes all registered views, so a change made in one reaches the others.
// Menu and toolbar commands go through NewCommand, which ends a canvas gesture first. New, Open,
// closing and logging out ask MayDiscard before unsaved work can be lost.
constexpr QSize size_when_not_maximised{1280, 800};
constexpr QSize toolbar_icon_size{24, 24};
constexpr int gap = 8;

QWidget* Framed(QWidget* widget) {
  auto* const frame = new QFrame;
  frame->setProperty("role", "sheet");
  auto* const layout = new QGridLayout(frame);
  layout->setContentsMargins({});
  layout->addWidget(widget);
  return frame;
}

// A path that would make the message wider than a small screen loses its middle.
QString FailureText(const char* pattern, const QString& path, const FileError& error) {
  constexpr int widest_path = 560;
  const QString shown =
      QFontMetrics(QApplication::font())
          .elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, widest_path);
  // Both places are filled in one call, so a "%2" within the path is not taken for the place of
  // the error.
  return QString(pattern).arg(shown, QString::fromUtf8(error.what()));
}

}  // namespace

MainWindow::MainWindow() {
  editor_.settings = LoadDisplaySettings();
  setWindowTitle(texts::window_title);
  setContextMenuPolicy(Qt::NoContextMenu);  // it would offer to hide the toolbar
  // This also sets canvas_, which the commands use unchecked, so it comes before AddCommands.
  setCentralWidget(NewWorkArea());
  centralWidget()->setFocus();
  AddCommands();
  NewView<MotorTimers>(this);
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
    if (!MayLogOut([&] { return session.allowsInteraction(); })) session.cancel();
  });
  resize(size_when_not_maximised.boundedTo(screen()->availableSize()));
  ShowEditor();
}

// The views get events while the window closes, and must not outlive the editor.
MainWindow::~MainWindow() {
  hide();
  // The list is emptied before the first view goes, so a ShowEditor called meanwhile finds no
  // deleted view. Left to the base class, the views would be deleted only after editor_.
  for (const View* const view : std::exchange(views_, {})) delete view;
}

void MainWindow::OpenFile(const QString& path) {
  try {
    // A file that fails to load throws before OpenExperiment is entered, so the current experiment
    // and last_path_ stay as they were.
    OpenExperiment(editor_, LoadExperiment(path, LoadFilePassword()));
    last_path_ = path;
    ShowEditor();
  } catch (const FileError& error) {
    ShowError(this, FailureText(texts::cannot_open, path, error));
  }
}

bool MainWindow::SaveFile(const QString& path) {
  try {
    SaveExperiment(editor_.experiment, path, LoadFilePassword());
    // Reached only when the save succeeded; after a failure the work still counts as unsaved.
    editor_.experiment_modified = false;
    last_path_ = path;
    return true;
  } catch (const FileError& error) {
    ShowError(this, FailureText(texts::cannot_save, path, error));
    return false;
  }
}

// `may_ask` is called only if there is work to lose, and before MayDiscard, which opens a
// question. The copy in given_up_ keeps closeEvent from asking again about the same experiment.
bool MainWindow::MayLogOut(const std::function<bool()>& may_ask) {
  canvas_->Interrupt();
  if (!HasWorkToLose()) return true;
  if (!may_ask() || !MayDiscard()) return false;
  given_up_ = editor_.experiment;
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  canvas_->Interrupt();
  event->setAccepted(MayDiscard());
}

// A view is registered once it is built, so ShowEditor never reaches a half-made one. The views
// are refreshed in the order in which they were made.
template <typename Part, typename... Arguments>
Part* MainWindow::NewView(Arguments... arguments) {
  auto* const view = new Part(View::Link{editor_, [this] { ShowEditor(); }}, arguments...);
  views_.push_back(view);
  return view;
}

QWidget* MainWindow::NewWorkArea() {
  auto* const area = new QWidget;
  auto* const grid = new QGridLayout(area);
  grid->setContentsMargins(gap, gap, gap, gap);
  grid->setSpacing(gap);
  canvas_ = NewView<CanvasView>();
  grid->addWidget(NewView<Palette>(), 0, 0, 2, 1);
  grid->addWidget(Framed(canvas_), 0, 1);
  grid->addWidget(NewView<HintBox>(), 1, 1);
  grid->addWidget(NewView<PropertyPanel>(), 0, 2, 2, 1);
  grid->setColumnStretch(1, 1);
  // Passes on the focus that the constructor gives to the central widget.
  area->setFocusProxy(canvas_);
  return area;
}

void MainWindow::AddCommands() {
  const QList<QAction*> file_commands = {
      NewCommand(texts::new_command, "new", QKeySequence::New, [this] { New(); }),
      NewCommand(texts::open_command, "open", QKeySequence::Open, [this] { Open(); }),
      NewCommand(texts::save_command, "save", QKeySequence::Save, [this] { Save(); }),
  };
  // QKeySequence::Quit is empty on some desktops.
  QAction* const exit = NewCommand(texts::exit_command, "exit", {"Ctrl+Q"}, [this] { close(); });
  QAction* const diagram =
      NewCommand(texts::diagram_command, "diagram", {"Ctrl+D"}, [this] { ShowDiagram(); });

  QMenu* const file_menu = menuBar()->addMenu(texts::file_menu);
  file_menu->addActions(file_commands);
  file_menu->addSeparator();
  file_menu->addAction(exit);
  menuBar()->addMenu(texts::experiment_menu)->addAction(diagram);
  menuBar()->addMenu(NewView<SettingsMenu>(this));

  QToolBar* const toolbar = addToolBar(QString());
  toolbar->setMovable(false);
  toolbar->setIconSize(toolbar_icon_size);
  toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  toolbar->addActions(file_commands);
  toolbar->addAction(exit);
  toolbar->addSeparator();
  toolbar->addAction(diagram);
  toolbar->addSeparator();
  toolbar->addWidget(NewView<ColourPicker>());
}

QAction* MainWindow::NewCommand(const char* text, const char* icon, const QKeySequence& shortcut,
                                std::function<void()> run) {
  auto* const action = new QAction(Icon(icon), text, this);
  action->setObjectName(text);
  action->setShortcut(shortcut);
  connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
    // A shortcut can come in the middle of a gesture.
    canvas_->Interrupt();
    // Cleared before the command runs, so that New, Open or Exit asks again even if the experiment
    // has not changed since the logout was allowed.
    given_up_.reset();  // the user is back at work
    run();
  });
  return action;
}

void MainWindow::ShowEditor() {
  // No view may be added or deleted from within these calls, as the loop is walking the list.
  for (View* const view : views_) view->ShowEditor();
}

void MainWindow::ShowDiagram() {
  // Made on first use and then kept. It is not in views_, so ShowEditor does not refresh it.
  if (!diagram_window_) diagram_window_ = new DiagramWindow(this);
  diagram_window_->ShowDiagramOf(editor_.experiment);
}

void MainWindow::New() {
  if (!MayDiscard()) return;
  ResetExperiment(editor_);
  // The next save must not suggest the file of the experiment before.
  last_path_.clear();
  ShowEditor();
}

void MainWindow::Open() {
  // Asked before the file is chosen; if the user then cancels, the experiment is still there, even
  // after answering Discard.
  if (!MayDiscard()) return;
  const QString path = AskFileToOpen(this, last_path_);
  if (!path.isEmpty()) OpenFile(path);
}

bool MainWindow::Save() {
  const QString path = AskFileToSave(this, last_path_);
  return !path.isEmpty() && SaveFile(path);
}

bool MainWindow::HasWorkToLose() const {
  // An empty given_up_ equals no experiment. Once set, it excuses only that exact content, so an
  // edit after the logout question counts as work again.
  return editor_.experiment_modified && editor_.experiment != given_up_;
}

bool MainWindow::MayDiscard() {
  if (!HasWorkToLose()) return true;
  const SaveAnswer answer = AskToSave(this);
  // Save allows discarding only if the file was written: a cancelled file dialog or a failed write
  // returns false and keeps the experiment, as does any other answer.
  return answer == SaveAnswer::Discard || (answer == SaveAnswer::Save && Save());
}

}  // namespace ferrowen
