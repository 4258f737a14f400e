// The panel with the selected component's values and description.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <map>
#include <optional>

#include "app/view.h"
#include "canvas/panel.h"

namespace ferrowen {

// Mirrors the editor's selected component and opens the parameter dialog from its value boxes:
// ShowEditor() fills them, and eventFilter() takes their clicks and keys.
class PropertyPanel : public QFrame, public View {
 public:
  explicit PropertyPanel(const Link& link);

  void ShowEditor() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLayout* NewForm();
  QLineEdit* NewValueBox(const char* name, ValueBox PanelContents::*contents);
  void OpenParameterDialog(Quantity quantity);

  QLineEdit* name_ = nullptr;
  QLineEdit* category_ = nullptr;
  QLineEdit* slider_ = nullptr;
  // Which member of PanelContents each box shows, so that one loop or lookup serves all value
  // boxes.
  std::map<QLineEdit*, ValueBox PanelContents::*> value_boxes_;
  QLabel* rating_caption_ = new QLabel;
  QToolButton* mark_ = new QToolButton;
  QLabel* description_ = new QLabel;
  // What the boxes show now; empty until the first ShowEditor().
  std::optional<PanelContents> shown_;
};

}  // namespace ferrowen
