// Between Qt's events and the editor's.
#include "app/canvas_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <utility>

#include "app/prompts.h"
#include "app/widgets.h"
#include "canvas/commands.h"
#include "canvas/painter.h"
#include "platform/qt/conversions.h"

namespace ferrowen {
namespace {

// Turns mouse events into calls on the editor and keeps a picture of it up to date. The handlers
// change the editor and then call Changed, which leads back to ShowEditor; that redraws what
// differs between shown_ and the new scene. Layers are made in paintEvent alone, so a resize only
// has to drop them.
constexpr QSize least_size{490, 400};
// A message box that opened during the press would swallow the release.
constexpr int refusal_delay_ms = 200;

// The pixel that the pointer is in.
Point PointOf(const QMouseEvent& event) {
  // Rounds down on both sides of zero: a drag to -0.5 gives -1, where a cast would give 0, a pixel
  // inside the canvas.
  return {qFloor(event.position().x()), qFloor(event.position().y())};
}

}  // namespace

CanvasView::CanvasView(const Link& link) : View(link) {
  setObjectName("画板0");
  setMinimumSize(least_size);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  // Qt then leaves out the background, so paintEvent has to cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);

  refusal_timer_.setSingleShot(true);
  refusal_timer_.setInterval(refusal_delay_ms);
  refusal_timer_.callOnTimeout([this] { ShowNotice(window(), refusal_); });
}

void CanvasView::ShowEditor() {
  // Without layers there is nothing to bring up to date: the next paintEvent draws the whole
  // scene.
  if (layers_) RedrawLayers();
  if (cursor_ != CursorOf(editor_.current_tool)) ShowCursor();
}

void CanvasView::Interrupt() {
  refusal_timer_.stop();
  CancelCanvasGestures(editor_);
  Changed();
}

void CanvasView::paintEvent(QPaintEvent*) {
  // The scaling changes when the window goes to another screen.
  if (!layers_ || layers_->Merged().devicePixelRatio() != devicePixelRatio()) {
    layers_.emplace(FromQt(size()), devicePixelRatio());
    shown_ = SceneOf(editor_);
    RedrawCanvas(*layers_, {}, shown_);
    ShowCursor();
  }
  QPainter(this).drawImage(QPoint(), layers_->Merged());
}

void CanvasView::resizeEvent(QResizeEvent*) {
  // Dropped before Changed, or ShowEditor would draw into layers of the old size.
  layers_.reset();
  ResizeCanvas(editor_, FromQt(size()));
  Changed();
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    OnCanvasRightDown(editor_);
  } else if (event->button() == Qt::LeftButton) {
    if (const auto refusal = OnCanvasLeftDown(editor_, PointOf(*event))) {
      refusal_ = ToQt(*refusal);
      refusal_timer_.start();
    }
  }
  Changed();
}

void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends this in place of the second press, so a quick second right click would otherwise be
  // lost.
  if (event->button() != Qt::LeftButton) return mousePressEvent(event);
  OnCanvasDoubleClick(editor_, PointOf(*event));
  Changed();
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
  OnCanvasMouseMove(editor_, PointOf(*event));
  Changed();
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  OnCanvasLeftUp(editor_);
  Changed();
}

void CanvasView::leaveEvent(QEvent*) {
  CancelCanvasGestures(editor_);
  Changed();
}

// Needs layers_ to be set. shown_ has to match what the layers hold, so it is replaced only after
// the comparison.
void CanvasView::RedrawLayers() {
  Scene scene = SceneOf(editor_);
  if (const std::optional<Rect> area = RedrawCanvas(*layers_, shown_, scene)) update(ToQt(*area));
  shown_ = std::move(scene);
}

void CanvasView::ShowCursor() {
  cursor_ = CursorOf(editor_.current_tool);
  setCursor(ToQt(*cursor_, devicePixelRatio()));
}

}  // namespace ferrowen
