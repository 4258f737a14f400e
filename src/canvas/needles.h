// Where a meter's needle lies for each needle index of a Solution.
#pragma once

#include <optional>

#include "model/component.h"

namespace ferrowen {

// The points are offsets from the meter's top-left corner.
struct Needle {
  Point tip;
  Point foot;
  int width = 1;

  friend bool operator==(Needle, Needle) = default;
};

// Nothing for a kind that is no meter.
std::optional<Needle> NeedleOf(ComponentKind kind, int index);

}  // namespace ferrowen
