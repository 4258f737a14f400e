// The menu of the display settings.
#pragma once

#include <QMenu>
#include <vector>

#include "app/view.h"

namespace ferrowen {

class SettingsMenu : public QMenu, public View {
 public:
  SettingsMenu(const Link& link, QWidget* parent);

  void ShowEditor() override;

 private:
  // A command that gives one setting one value.
  template <typename Value>
  void AddChoice(QActionGroup* group, const char* text, Value DisplaySettings::*setting,
                 Value value);
  // False if the choice holds for this run only.
  bool Choose(bool show_labels);
  bool Choose(LampDamageMode mode);
  void TellOnceOfLoss();

  std::vector<std::pair<QAction*, std::function<bool()>>> choices_;  // and whether each holds
  bool told_of_loss_ = false;
};

}  // namespace ferrowen
