// The box below the canvas: help with the tool, or the state of the circuit and the readings.
#pragma once

#include <QPlainTextEdit>
#include <string>

#include "app/view.h"

namespace ferrowen {

class HintBox : public QPlainTextEdit, public View {
 public:
  explicit HintBox(const Link& link);

  void ShowEditor() override;

 private:
  std::string shown_;
};

}  // namespace ferrowen
