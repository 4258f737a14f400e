// The hint box. Its text can be selected and copied, and scrolls when there are many meters.
#include "app/hint_box.h"

#include "app/widgets.h"
#include "platform/qt/conversions.h"

namespace ferrowen {
namespace {

constexpr int box_height = 88;

}  // namespace

HintBox::HintBox(const Link& link) : View(link) {
  setObjectName("提示编辑框");
  setReadOnly(true);
  setFixedHeight(box_height);
  MakeCard(this);
}

void HintBox::ShowEditor() {
  if (shown_ == editor_.hint) return;
  shown_ = editor_.hint;
  setPlainText(ToQt(shown_));
}

}  // namespace ferrowen
