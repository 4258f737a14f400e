// The window that shows the circuit diagram.
#pragma once

#include <QScrollArea>

#include "model/experiment.h"

namespace ferrowen {

// Not modal, and a snapshot: it keeps its picture while the experiment changes. It never keeps the
// program running on its own.
class DiagramWindow : public QScrollArea {
 public:
  explicit DiagramWindow(QWidget* main_window = nullptr);

  // Draws the experiment's diagram and brings the window to the front. If there is no diagram,
  // closes the window and says why in a message box.
  void ShowDiagramOf(const Experiment& experiment);

 private:
  void FitToScreen(QSize picture);
};

}  // namespace ferrowen
