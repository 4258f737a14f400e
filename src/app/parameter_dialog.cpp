// One box for each value that the selected component's kind lets the user set.
#include "app/parameter_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <algorithm>

#include "app/prompts.h"
#include "app/texts.h"
#include "app/widgets.h"
#include "canvas/commands.h"
#include "canvas/panel.h"
#include "model/numbers.h"
#include "platform/qt/conversions.h"

namespace ferrowen {
namespace {

constexpr int box_width = 170;
// Room for the longest value, with every digit that it was typed with.
constexpr std::string_view longest_value = "8.8888888888888888e-008";
// What a box keeps beside its text: the frame, the padding of the style sheet, its own margins and
// the cursor, with a few pixels to spare.
constexpr int box_beside_text = 24;

// A Chinese input method types the full-width forms of ASCII, and "。" for the decimal point.
// Nothing else is folded: "10²" is not 102.
std::string PlainNumber(QString typed) {
  for (QChar& c : typed) {
    if (c >= u'！' && c <= u'～') c = QChar(c.unicode() - u'！' + u'!');
  }
  return typed.replace(u'。', '.').trimmed().toStdString();
}

void StartTypingIn(QLineEdit& box) {
  box.selectAll();
  box.setFocus();
}

}  // namespace

ParameterDialog::ParameterDialog(Editor& editor, Quantity first, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  const ComponentRecord& component = *SelectedComponent(editor);
  setObjectName("参数对话框");
  setWindowTitle(QString(texts::parameters_title).arg(ToQt(ToText(component.name))));

  auto* const form = new QFormLayout(this);
  form->setSizeConstraint(QLayout::SetFixedSize);
  form->setContentsMargins(16, 16, 16, 14);
  form->setVerticalSpacing(10);
  for (const Quantity quantity : SettableQuantities(component.kind)) {
    auto* const box = new QLineEdit(ToQt(ValueText(GetQuantity(component, quantity))));
    box->setObjectName(ToQt(ToText(quantity)));
    box->setMinimumWidth(std::max(
        box_width, box->fontMetrics().horizontalAdvance(ToQt(longest_value)) + box_beside_text));
    form->addRow(CaptionOf(quantity), box);
    boxes_[quantity] = box;
  }

  auto* const buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(texts::ok_button);
  buttons->button(QDialogButtonBox::Cancel)->setText(texts::cancel_button);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);

  StartTypingIn(*boxes_.at(first));
}

void ParameterDialog::accept() {
  std::map<Quantity, std::string> typed;
  for (const auto& [quantity, box] : boxes_) typed[quantity] = PlainNumber(box->text());

  if (const std::optional<ValueFault> fault = EnterValues(editor_, typed)) {
    ShowError(this, ToQt(fault->text));
    // A motor's resistance has no box, and either of its ratings can put it right.
    const auto refused = boxes_.find(fault->quantity);
    if (refused != boxes_.end()) StartTypingIn(*refused->second);
  } else {
    QDialog::accept();
  }
}

}  // namespace ferrowen
