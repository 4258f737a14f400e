// The select tool, and the brush.
#pragma once

#include "canvas/editor.h"

namespace ferrowen {

// Selects or recolours a wire, and selects the component under the pointer. The select tool also
// sets a slider, unless the press takes the end of the selected wire.
void SelectAt(Editor& editor, Point point);

// The double click: throws a switch, repairs a lamp, or swaps an unwired meter for its other form.
void OperateComponentAt(Editor& editor, Point point);

}  // namespace ferrowen
