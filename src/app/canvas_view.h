// The experiment area: shows the merged layers and passes the mouse on to the editor.
#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "app/view.h"
#include "canvas/mouse.h"
#include "canvas/scene.h"
#include "platform/qt/image_layers.h"

namespace ferrowen {

class CanvasView : public QWidget, public View {
 public:
  explicit CanvasView(const Link& link);

  void ShowEditor() override;

  // Before a command or a question: ends the gesture, and drops a refusal that is not yet shown.
  void Interrupt();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void RedrawLayers();
  void ShowCursor();

  std::optional<ImageLayers> layers_;  // made when first painted at a size and a scaling
  Scene shown_;
  std::optional<Cursor> cursor_;
  QString refusal_;
  QTimer refusal_timer_;
};

}  // namespace ferrowen
