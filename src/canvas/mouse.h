// The mouse on the canvas. A double click arrives as down, up, double click, up.
#pragma once

#include <optional>
#include <string_view>

#include "canvas/editor.h"

namespace ferrowen {

// If the press is refused, gives the reason to show the user.
std::optional<std::string_view> OnCanvasLeftDown(Editor& editor, Point point);
void OnCanvasDoubleClick(Editor& editor, Point point);
// A move beyond the edge of the canvas ends the gesture.
void OnCanvasMouseMove(Editor& editor, Point point);
void OnCanvasLeftUp(Editor& editor);
void OnCanvasRightDown(Editor& editor);

// Abandons a wire in progress. A drag ends as if the button were released at its last place.
void CancelCanvasGestures(Editor& editor);

enum class Cursor { Hand, SizeAll, Eraser, Brush, Cross };

Cursor CursorOf(Tool tool);

}  // namespace ferrowen
