// The component tools.
#pragma once

#include <optional>
#include <string_view>

#include "canvas/editor.h"

namespace ferrowen {

// Puts a new component under the pointer, or gives the reason why there is no room for it.
std::optional<std::string_view> PlaceComponent(Editor& editor, Point point);

}  // namespace ferrowen
