// The settings that are kept for each user from one run to the next.
#pragma once

#include <string>

#include "canvas/editor.h"

namespace ferrowen {

// A setting that is missing or unreadable has its default.
DisplaySettings LoadDisplaySettings();
std::string LoadFilePassword();

// One at a time, since another running copy may have changed the other.
void StoreShowLabels(bool show);
void StoreLampDamageMode(LampDamageMode mode);

}  // namespace ferrowen
