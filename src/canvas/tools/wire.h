// The wire tool.
#pragma once

#include "canvas/editor.h"
#include "canvas/shapes.h"

namespace ferrowen {

// Starts a wire on a post, or ends the one in progress on a post or in blank space.
void PressWithWire(Editor& editor, Point point);

// Abandons the wire in progress, and frees the range that it claimed.
void CancelWire(Editor& editor);

// Selects the post's component for a wire that is about to end there. A meter with two ranges takes
// the post's range; false if its other range has a wire already.
bool ClaimPost(Editor& editor, const Post& post);

}  // namespace ferrowen
