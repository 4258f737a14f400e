// The window that shows the circuit diagram.
#include "schematic/window/diagram_window.h"

#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "platform/qt/conversions.h"
#include "platform/qt/painter_surface.h"
#include "schematic/derive/derive.h"
#include "schematic/draw/diagram.h"

namespace ferrowen {
namespace {

constexpr std::string_view title = "电路图";

// Room for the title bar and the border, whose sizes are not known before the window is shown.
constexpr QMargins decoration(12, 48, 12, 12);

// Paints the strokes anew each time, and so is sharp on whichever screen it is.
class DiagramView : public QWidget {
 public:
  explicit DiagramView(Diagram diagram) : diagram_(std::move(diagram)) {
    setObjectName("画板3");
    // A window can lose a pixel to fractional scaling. The margin yields it, so that no scroll bar
    // appears.
    setMaximumSize(ToQt(diagram_.size));
    setMinimumSize(maximumSize() - QSize(2, 2));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PainterSurface surface(painter);
    PaintDiagram(diagram_, surface);
  }

 private:
  Diagram diagram_;
};

}  // namespace

DiagramWindow::DiagramWindow(QWidget* main_window) : QScrollArea(main_window) {
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_QuitOnClose, false);
  setObjectName(ToQt(title));
  setWindowTitle(ToQt(title));
  setFrameShape(QFrame::NoFrame);
  setAlignment(Qt::AlignCenter);
  setWidgetResizable(true);
  // The paper is white under a dark theme too.
  viewport()->setPalette(QPalette(Qt::white, Qt::white));
  viewport()->setAutoFillBackground(true);
}

void DiagramWindow::ShowDiagramOf(const Experiment& experiment) {
  const std::variant<Schematic, Refusal> derived = DeriveSchematic(experiment);
  if (const Refusal* const refusal = std::get_if<Refusal>(&derived)) {
    close();
    delete takeWidget();
    QMessageBox::information(parentWidget(), ToQt(title), ToQt(ToText(*refusal)));
    return;
  }

  setWidget(new DiagramView(LayOutDiagram(std::get<Schematic>(derived))));
  setWindowState(windowState() & ~Qt::WindowMinimized);
  if (!isMaximized()) FitToScreen(widget()->maximumSize());
  show();
  raise();
  activateWindow();
}

void DiagramWindow::FitToScreen(QSize picture) {
  const QWidget* const guide = isVisible() || !parentWidget() ? this : parentWidget();
  const QRect room = guide->screen()->availableGeometry().marginsRemoved(decoration);
  // A scroll bar along one side must not call for one along the other.
  QSize wanted = picture;
  if (picture.width() > room.width()) {
    wanted.rheight() += horizontalScrollBar()->sizeHint().height();
  }
  if (picture.height() > room.height()) wanted.rwidth() += verticalScrollBar()->sizeHint().width();

  // An open window stays where the user put it, as far as it still fits there.
  QRect place(geometry().topLeft(), wanted.boundedTo(room.size()));
  if (!isVisible()) place.moveCenter(room.center());
  place.moveRight(std::min(place.right(), room.right()));
  place.moveBottom(std::min(place.bottom(), room.bottom()));
  setGeometry(place);
}

}  // namespace ferrowen
