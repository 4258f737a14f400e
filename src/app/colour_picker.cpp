// Picking the colour under the pointer.
#include "app/colour_picker.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <algorithm>

#include "app/texts.h"
#include "app/widgets.h"
#include "canvas/commands.h"
#include "platform/qt/conversions.h"

namespace ferrowen {
namespace {

// Takes the wire colour from a press on a picture and shows the current one in a swatch. Both are
// plain labels, so their presses are caught in eventFilter: the bar sets the colour, the swatch
// picks the wire tool, and Changed then brings the views up to date.
constexpr QSize swatch_size{36, 24};
constexpr QSize bar_size{320, 24};

}  // namespace

ColourPicker::ColourPicker(const Link& link) : View(link) {
  swatch_->setObjectName("导线色标签");
  swatch_->setFixedSize(swatch_size);
  swatch_->setToolTip(texts::swatch_tip);
  swatch_->setCursor(Qt::PointingHandCursor);

  bar_->setObjectName("图片框1");
  bar_->setFixedSize(bar_size);
  bar_->setToolTip(texts::colour_bar_tip);
  bar_->setCursor(ToQt(Cursor::Brush, devicePixelRatio()));
  bar_->setPixmap(QPixmap(":/colour_bar.jpg"));
  bar_->setScaledContents(true);

  auto* const row = new QHBoxLayout(this);
  row->setContentsMargins(6, 0, 0, 0);
  row->addWidget(new QLabel(texts::wire_colour));
  for (QLabel* const label : {swatch_, bar_}) {
    label->installEventFilter(this);
    row->addWidget(label);
  }
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void ColourPicker::ShowEditor() {
  // shown_ starts empty, so the first call sets the style; later calls skip that work until the
  // colour changes.
  if (shown_ == editor_.current_wire_colour) return;
  shown_ = editor_.current_wire_colour;
  // The selector names the swatch alone, since its tooltip would otherwise inherit the background.
  swatch_->setStyleSheet(QString("#%1 { background: %2; border-radius: 4px; }")
                             .arg(swatch_->objectName(), ToQt(editor_.current_wire_colour).name()));
}

bool ColourPicker::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return false;
  const auto* const press = static_cast<QMouseEvent*>(event);
  if (press->button() != Qt::LeftButton) return false;

  if (watched == bar_) {
    OnColourBarPressed(press->pos());
  } else {
    ChooseTool(editor_, Tool::Wire);
  }
  Changed();
  return true;
}

void ColourPicker::OnColourBarPressed(QPoint position) {
  const QImage picture = bar_->pixmap().toImage();
  // The picture is stretched to the label, so a place is scaled back to a picture pixel. Were it
  // 640 wide on the 320 bar, a press at 100 would read column 200; dividing first would give 0.
  // The clamp keeps the result inside the picture.
  const auto scale = [](int place, int shown, int whole) {
    return std::clamp(place * whole / shown, 0, whole - 1);
  };
  ChooseWireColour(
      editor_, FromQt(picture.pixelColor(scale(position.x(), bar_->width(), picture.width()),
                                         scale(position.y(), bar_->height(), picture.height()))));
}

}  // namespace ferrowen
