// The label and lamp-damage commands, which take effect at once and are kept for the next run.
#include "app/settings_menu.h"

#include <QActionGroup>
#include <QDir>
#include <utility>

#include "app/prompts.h"
#include "app/settings.h"
#include "app/texts.h"
#include "canvas/commands.h"

namespace ferrowen {

// Builds two groups of checkable commands, in each of which QActionGroup lets one be checked at a
// time. A chosen command goes through Choose(), which changes the editor and stores the setting,
// and then through Changed(). ShowEditor() takes the check marks from the editor's settings, by
// the test that AddChoice() keeps with each action.
SettingsMenu::SettingsMenu(const Link& link, QWidget* parent)
    : QMenu(texts::settings_menu, parent), View(link) {
  auto* const labels = new QActionGroup(this);
  AddChoice(labels, texts::show_labels, &DisplaySettings::show_labels, true);
  AddChoice(labels, texts::hide_labels, &DisplaySettings::show_labels, false);
  addSeparator();
  auto* const damage = new QActionGroup(this);
  AddChoice(damage, texts::lamps_burn_out, &DisplaySettings::lamp_damage_mode,
            LampDamageMode::BurnsOut);
  AddChoice(damage, texts::lamps_only_look_burnt, &DisplaySettings::lamp_damage_mode,
            LampDamageMode::PictureOnly);
}

void SettingsMenu::ShowEditor() {
  for (const auto& [action, holds] : choices_) action->setChecked(holds());
}

template <typename Value>
void SettingsMenu::AddChoice(QActionGroup* group, const char* text, Value DisplaySettings::*setting,
                             Value value) {
  QAction* const action = addAction(text, this, [this, value] {
    const bool kept = Choose(value);
    Changed();
    // The notice waits for the user to close it, so it comes after Changed().
    if (!kept) TellOnceOfLoss();
  });
  action->setObjectName(text);
  action->setCheckable(true);
  action->setActionGroup(group);
  // The test copies the member pointer and the value, since it is called after AddChoice() has
  // returned.
  choices_.emplace_back(action, [=, this] { return editor_.settings.*setting == value; });
}

bool SettingsMenu::Choose(bool show_labels) {
  // The editor is set first, so the choice holds for this run even if storing it fails.
  SetShowLabels(editor_, show_labels);
  return StoreShowLabels(show_labels);
}

bool SettingsMenu::Choose(LampDamageMode mode) {
  SetLampDamageMode(editor_, mode);
  return StoreLampDamageMode(mode);
}

// What stops one setting from being kept stops the next, and the user need hear it only once.
void SettingsMenu::TellOnceOfLoss() {
  // exchange() gives the old value: false the first time, so the notice shows, and true from then
  // on.
  if (std::exchange(told_of_loss_, true)) return;
  ShowNotice(parentWidget(),
             QString(texts::setting_not_kept).arg(QDir::toNativeSeparators(SettingsPath())));
}

}  // namespace ferrowen
