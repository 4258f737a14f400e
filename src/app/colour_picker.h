// The colour bar from which wires take their colour, and the swatch that shows it.
#pragma once

#include <QLabel>
#include <QWidget>

#include "app/view.h"

namespace ferrowen {

class ColourPicker : public QWidget, public View {
 public:
  explicit ColourPicker(const Link& link);

  void ShowEditor() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnColourBarPressed(QPoint position);

  QLabel* swatch_ = new QLabel;
  QLabel* bar_ = new QLabel;
  std::optional<Colour> shown_;
};

}  // namespace ferrowen
