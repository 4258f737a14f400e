// Re-plugging a wire with the select tool.
#pragma once

#include "canvas/editor.h"

namespace ferrowen {

// Takes hold of an end of the selected wire if one is under the pointer, or else selects a wire.
// True if the press was on such an end.
bool SelectWireOrEnd(Editor& editor, Point point);

void DragFreeEnd(Editor& editor, const FreeEndDrag& drag, Point point);

// Ends the drag of the open wire at `index`. Over a post, it becomes a wire.
void DropFreeEnd(Editor& editor, std::size_t index);

}  // namespace ferrowen
