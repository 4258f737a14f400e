// The families of layouts. Each is one file of this folder, with a table of its tags.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "schematic/draw/frame.h"

namespace ferrowen {

struct Layout {
  OperatorTag tag;
  void (*arrange)(Frame&);
  // A letter for each member, in the order of the composition.
  std::string_view roles;
  // The order in which the members are drawn, where it is not that of Frame::DrawMembers: as
  // composed, reversed, and the same two with the slider below.
  std::array<std::string_view, 4> orders;
};

using Family = std::span<const Layout>;

Family TwoTerminalLayouts();
Family ParallelThreeTerminalLayouts();
Family AttachmentLayouts();
Family NeighbourLayouts();
Family SliderHubLayouts();
Family FixedEndHubLayouts();
Family ShuntedThreeTerminalLayouts();

inline constexpr std::array families = {
    &TwoTerminalLayouts,
    &ParallelThreeTerminalLayouts,
    &AttachmentLayouts,
    &NeighbourLayouts,
    &SliderHubLayouts,
    &FixedEndHubLayouts,
    &ShuntedThreeTerminalLayouts,
};

}  // namespace ferrowen
