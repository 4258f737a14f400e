// The recursive drawer: one component or block into one box.
#pragma once

#include "schematic/draw/sheet.h"

namespace ferrowen {

// How a three-terminal element lies in its box. Its fixed ends are at the middle of the left and
// right edges, and its slider at the middle of the top or the bottom edge.
struct Pose {
  Side side = Side::Left;
  bool slider_below = false;
};

// Draws the owner of `ref` so that it fills the box. A two-terminal element has the terminal `ref`
// at the middle of the left edge and its other one opposite; a three-terminal one follows `pose`.
void DrawBlock(Sheet& sheet, TerminalId ref, const Box& box, Pose pose = {});

}  // namespace ferrowen
