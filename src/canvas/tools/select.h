// The select tool, and the brush.
#pragma once

#include "canvas/editor.h"

namespace ferrowen {

// Selects the component under the pointer and sets its slider; then selects or recolours a wire.
void SelectAt(Editor& editor, Point point);

// The double click: throws a switch, repairs a lamp, or swaps an unwired meter for its other form.
void OperateComponentAt(Editor& editor, Point point);

}  // namespace ferrowen
