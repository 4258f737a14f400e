// Reading and writing the settings through QSettings.
#include "app/settings.h"

#include <QSettings>

#include "files/experiment_file.h"
#include "model/numbers.h"

namespace ferrowen {
namespace {

constexpr char show_labels_key[] = "V3.1XSYJBQ";
constexpr char lamp_damage_key[] = "V3.1BMNHH";
constexpr char file_password_key[] = "file_password";

QSettings UserSettings() { return QSettings("Brellion", "qbmhwkuta"); }

std::string LoadText(const char* key) {
  // QSettings splits a value at the commas that someone wrote into its file.
  return UserSettings().value(key).toStringList().join(',').toStdString();
}

// A settings file that is read-only, or a folder in its place, shows only when it is written.
bool Store(const char* key, const QString& value) {
  QSettings settings = UserSettings();
  settings.setValue(key, value);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace

DisplaySettings LoadDisplaySettings() {
  DisplaySettings settings;
  settings.show_labels = ParseInteger(LoadText(show_labels_key)).value_or(1) == 1;
  if (LoadText(lamp_damage_key) == "1") settings.lamp_damage_mode = LampDamageMode::PictureOnly;
  return settings;
}

std::string LoadFilePassword() {
  const std::string password = LoadText(file_password_key);
  return password.empty() ? std::string(default_file_password) : password;
}

bool StoreShowLabels(bool show) { return Store(show_labels_key, show ? "1" : "0"); }

bool StoreLampDamageMode(LampDamageMode mode) {
  return Store(lamp_damage_key, QString::number(static_cast<int>(mode)));
}

QString SettingsPath() { return UserSettings().fileName(); }

}  // namespace ferrowen
