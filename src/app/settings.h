// The settings that are kept for each user from one run to the next.
#pragma once

#include <QString>
#include <string>

#include "canvas/editor.h"

namespace ferrowen {

// A setting that is missing or unreadable has its default.
DisplaySettings LoadDisplaySettings();
std::string LoadFilePassword();

// One at a time, since another running copy may have changed the other. False if the setting could
// not be written, so that it holds for this run only.
bool StoreShowLabels(bool show);
bool StoreLampDamageMode(LampDamageMode mode);

// Where the settings are kept, for a message about them.
QString SettingsPath();

}  // namespace ferrowen
