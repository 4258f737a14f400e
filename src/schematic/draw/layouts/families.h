// The families of layouts. Each is one file of this folder, with a table of its tags.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "schematic/draw/frame.h"

namespace ferrowen {

// The order in which the members are drawn, where it is not that of Frame::DrawMembers: as
// composed, reversed, and the same two with the slider below. Spare letters do no harm.
using Orders = std::array<std::string_view, 4>;

struct Layout {
  OperatorTag tag;
  void (*arrange)(Frame&);
  // A letter for each member, in the order of the composition.
  std::string_view roles;
  Orders orders;
};

using Family = std::span<const Layout>;

Family TwoTerminalLayouts();
Family ParallelThreeTerminalLayouts();
Family AttachmentLayouts();
Family NeighbourLayouts();
Family SliderHubLayouts();
Family FixedEndHubLayouts();
Family ShuntedThreeTerminalLayouts();

// Of two three-terminal elements: X is the first member and Y the last.
Family SideBySideLayouts();
Family InterlockedLayouts();
Family RingLayouts();
Family TwinRailsLayouts();
Family SteppedLayouts();
Family LadderLayouts();
Family SeriesPairLayouts();
Family StackedLayouts();
Family AcrossFixedEndsLayouts();
Family AcrossEndAndSliderLayouts();
Family JoinedSlidersLayouts();
Family CrossedSlidersLayouts();
Family CrossCoupledLayouts();

inline constexpr std::array families = {
    &TwoTerminalLayouts,
    &ParallelThreeTerminalLayouts,
    &AttachmentLayouts,
    &NeighbourLayouts,
    &SliderHubLayouts,
    &FixedEndHubLayouts,
    &ShuntedThreeTerminalLayouts,
    &SideBySideLayouts,
    &InterlockedLayouts,
    &RingLayouts,
    &TwinRailsLayouts,
    &SteppedLayouts,
    &LadderLayouts,
    &SeriesPairLayouts,
    &StackedLayouts,
    &AcrossFixedEndsLayouts,
    &AcrossEndAndSliderLayouts,
    &JoinedSlidersLayouts,
    &CrossedSlidersLayouts,
    &CrossCoupledLayouts,
};

}  // namespace ferrowen
