// The move tool.
#pragma once

#include "canvas/editor.h"

namespace ferrowen {

void GrabComponentAt(Editor& editor, Point point);
void DragComponent(Editor& editor, const ComponentDrag& drag, Point point);

}  // namespace ferrowen
