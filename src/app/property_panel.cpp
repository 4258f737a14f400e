// The panel's boxes. Values are not typed into them: a click opens the parameter dialog.
#include "app/property_panel.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "app/parameter_dialog.h"
#include "app/texts.h"
#include "app/widgets.h"
#include "canvas/commands.h"
#include "canvas/mouse.h"
#include "platform/qt/conversions.h"

namespace ferrowen {
namespace {

// Copies the contents that PanelOf() works out from the editor into read-only boxes, and turns a
// click or key on a value box into a ParameterDialog. NewForm() makes the boxes and must run
// before the first ShowEditor(), as name_, category_ and slider_ are null until then. The map
// value_boxes_ ties each value box to its part of the contents: ShowEditor() uses it to fill the
// box, and eventFilter() to find the quantity to edit.
constexpr int panel_width = 236;
constexpr QSize mark_size{12, 12};
constexpr QSize mark_button_size{26, 26};

// Starts disabled. ShowEditor() enables only value boxes, so the name, category and slider boxes
// stay that way.
QLineEdit* NewBox(const char* name) {
  auto* const box = new QLineEdit;
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setEnabled(false);
  return box;
}

QIcon IconOf(ValueMark mark) {
  if (mark == ValueMark::None) return {};
  return QIcon(mark == ValueMark::Tick ? ":/marks/tick.svg" : ":/marks/question.svg");
}

bool AsksToEdit(const QEvent& event) {
  if (event.type() == QEvent::MouseButtonRelease) {
    return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
  }
  if (event.type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent&>(event).key();
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// How wide a text may be to show whole in the box.
int RoomIn(const QLineEdit& box) {
  // The style needs the frame described as a line edit would describe it, to say how much of the
  // box is left for text.
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.rect();
  option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
  option.state |= QStyle::State_Sunken;
  constexpr int inner_margins = 2 * 2;  // a line edit keeps 2 px free on either side
  constexpr int cursor = 1;
  const QMargins margins = box.textMargins();
  return box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).width() -
         margins.left() - margins.right() - inner_margins - cursor;
}

// A value keeps every digit that was typed, so a long one is set smaller rather than cut off.
void FitText(QLineEdit& box, const QFont& font) {
  constexpr int smallest_pixels = 7;
  const int room = RoomIn(box);
  QFont fitted = font;
  // QFontInfo gives a size in pixels even for a font set in points. From 13 px the loop tries 12,
  // 11 and so on until the text fits or 7 is reached, where it stops even if the text is still too
  // wide.
  for (int pixels = QFontInfo(font).pixelSize();
       QFontMetrics(fitted).horizontalAdvance(box.text()) > room && pixels > smallest_pixels;) {
    fitted.setPixelSize(--pixels);
  }
  box.setFont(fitted);
}

}  // namespace

PropertyPanel::PropertyPanel(const Link& link) : View(link) {
  setObjectName("分组框1");
  setFixedWidth(panel_width);
  MakeCard(this);

  rating_caption_->setObjectName("额流标签");

  mark_->setObjectName("问对框");
  mark_->setIconSize(mark_size);
  mark_->setFixedSize(mark_button_size);
  MakeCard(mark_);
  connect(mark_, &QToolButton::clicked, this, [this] {
    ToggleValueUnknown(editor_);
    Changed();
  });

  description_->setObjectName("元件说明标签");
  description_->setTextFormat(Qt::PlainText);
  description_->setWordWrap(true);
  description_->setAlignment(Qt::AlignTop);

  auto* const column = new QVBoxLayout(this);
  column->setContentsMargins(10, 6, 10, 10);
  column->addWidget(NewHeading(texts::panel_heading));
  column->addLayout(NewForm());
  column->addSpacing(6);
  column->addWidget(NewHeading(texts::description_heading));
  column->addWidget(description_, 1);
}

void PropertyPanel::ShowEditor() {
  const PanelContents panel = PanelOf(editor_);
  // shown_ is empty before the first call, so that one always fills the boxes. Later calls with
  // the same contents skip the texts and the font fitting.
  if (shown_ == panel) return;
  shown_ = panel;

  name_->setText(ToQt(panel.name));
  category_->setText(ToQt(panel.category));
  slider_->setText(ToQt(panel.slider));
  for (const auto& [box, contents] : value_boxes_) {
    const ValueBox& value = panel.*contents;
    box->setText(ToQt(value.text));
    // Fitting starts from the panel's font, not the box's, which may have been shrunk for the last
    // value and could then never grow again.
    FitText(*box, font());
    // setText() leaves the cursor at the end, which would scroll a text too wide for the box to
    // its tail.
    box->setCursorPosition(0);
    box->setEnabled(value.enabled);
    box->setToolTip(value.enabled ? texts::value_tip : "");
  }
  rating_caption_->setText(CaptionOf(panel.rating.quantity));
  mark_->setIcon(IconOf(panel.mark));
  mark_->setToolTip(panel.can_hide_values ? texts::mark_tip : "");
  description_->setText(ToQt(panel.description).remove('\r'));
}

bool PropertyPanel::eventFilter(QObject* watched, QEvent* event) {
  // ShowEditor() skips unchanged contents, so a box that changes width has to be fitted here. The
  // cast holds because only NewValueBox() installs this filter.
  if (event->type() == QEvent::Resize) FitText(*static_cast<QLineEdit*>(watched), font());
  if (!AsksToEdit(*event)) return false;
  // A key can come in the middle of a drag, whose end may select another component.
  CancelCanvasGestures(editor_);
  Changed();
  const ValueBox value = PanelOf(editor_).*value_boxes_.at(static_cast<QLineEdit*>(watched));
  if (value.enabled) OpenParameterDialog(value.quantity);
  // The box itself does not get the click or key, even when its value cannot be edited.
  return true;
}

QLayout* PropertyPanel::NewForm() {
  auto* const form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  form->setHorizontalSpacing(2);
  form->addRow(texts::name_caption, name_ = NewBox("名称编辑框"));
  form->addRow(texts::category_caption, category_ = NewBox("类别编辑框"));
  form->addRow(CaptionOf(Quantity::Voltage), NewValueBox("电压编辑框", &PanelContents::voltage));
  form->addRow(CaptionOf(Quantity::Resistance),
               NewValueBox("电阻值编辑框", &PanelContents::resistance));
  form->addRow(texts::slider_caption, slider_ = NewBox("触点位编辑框"));
  form->addRow(CaptionOf(Quantity::RatedVoltage),
               NewValueBox("额压编辑框", &PanelContents::rated_voltage));
  // This caption is a label of its own because ShowEditor() changes its text with the quantity
  // that the rating holds.
  form->addRow(rating_caption_, NewValueBox("额流编辑框", &PanelContents::rating));
  form->addRow(texts::mark_caption, mark_);

  // The boxes must not jump when a motor's wider caption comes up.
  rating_caption_->setMinimumWidth(
      fontMetrics().horizontalAdvance(CaptionOf(Quantity::RatedPower)) + 1);
  return form;
}

QLineEdit* PropertyPanel::NewValueBox(const char* name, ValueBox PanelContents::*contents) {
  QLineEdit* const box = NewBox(name);
  box->setCursor(Qt::PointingHandCursor);
  box->setContextMenuPolicy(Qt::NoContextMenu);
  box->installEventFilter(this);
  value_boxes_[box] = contents;
  return box;
}

void PropertyPanel::OpenParameterDialog(Quantity quantity) {
  // exec() returns only when the dialog has closed, and Changed() follows whether it was accepted
  // or cancelled.
  ParameterDialog(editor_, quantity, window()).exec();
  Changed();
}

}  // namespace ferrowen
