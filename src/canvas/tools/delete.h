// The delete tool.
#pragma once

#include "canvas/editor.h"

namespace ferrowen {

// Deletes the component under the pointer with its wires, or else the wires there.
void DeleteAt(Editor& editor, Point point);

}  // namespace ferrowen
