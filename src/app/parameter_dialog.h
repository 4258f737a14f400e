// The dialog in which the selected component's values are typed.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <map>

#include "canvas/editor.h"

namespace ferrowen {

class ParameterDialog : public QDialog {
 public:
  // A component must be selected. Typing starts in the box of `first`.
  ParameterDialog(Editor& editor, Quantity first, QWidget* parent);

  // Stays open, and changes nothing, if a value is refused.
  void accept() override;

 private:
  Editor& editor_;
  std::map<Quantity, QLineEdit*> boxes_;
};

}  // namespace ferrowen
