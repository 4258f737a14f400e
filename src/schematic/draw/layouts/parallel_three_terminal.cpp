// Three-terminal elements in parallel: a staircase of members between three buses.
//
//          ┌──┴──┐        the slider bus
//       ┌─ 1 ────│──┐
//      ─┤        │  ├─    the two buses of the fixed ends
//       └─────── 2 ─┘
//
// The tags differ in which of the three buses lead out of the block.
#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

// The heights at which the outermost members meet the side buses.
struct Taps {
  double first;
  double last;
};

// Draws the members and the slider bus, which runs along `top`. The members' ends reach as far as
// `from` and f.right. The stairs descend to the right of the screen however the block is turned.
Taps Staircase(Frame& f, double from, double top) {
  const std::vector<Role> members = f.Members();
  const Side side = f.Block().sides.front();
  Taps taps{};
  Spot first_slider;
  Spot covered;
  for (const Role member : members) {
    // Each member is named by the end that is joined to the block's ○.
    f.SetSide(member, f.Ref(member).End() == Mark::Hollow ? side : OppositeSide(side));
    const double width = f.Width({member});
    const double height = f.Height({member});
    const double x = f.Reversed() ? f.right - covered.x - width : from + covered.x;
    const Band band{f.Flipped() ? f.height - covered.y - height : top + covered.y, height};
    covered = {covered.x + width, covered.y + height};

    f.Wire({from, band.Middle()}, {x, band.Middle()});
    const Spot slider = f.Row({member}, x, f.right, band);
    f.Wire(slider, {slider.x, top});
    if (member == members.front()) {
      taps.first = band.Middle();
      first_slider = slider;
    } else if (member == members.back()) {
      taps.last = band.Middle();
      f.Wire({first_slider.x, top}, {slider.x, top});
    } else {
      f.Dot({slider.x, top});
      f.Dot({from, band.Middle()});
      f.Dot({f.right, band.Middle()});
    }
  }
  return taps;
}

enum class FarBus { LeadsOut, Free };

void DrawFarBus(Frame& f, Taps taps, FarBus far_bus) {
  if (far_bus == FarBus::LeadsOut) {
    f.Rail(f.right, taps.first, taps.last);
  } else {
    f.Wire({f.right, taps.first}, {f.right, taps.last});
  }
}

constexpr double slider_bus = 0.25;

template <FarBus far_bus>
void EnteredAtFixedEnds(Frame& f) {
  const Taps taps = Staircase(f, f.left, slider_bus);
  f.Rail(f.left, taps.first, taps.last);
  DrawFarBus(f, taps, far_bus);
}

void AllThreeWired(Frame& f) {
  EnteredAtFixedEnds<FarBus::LeadsOut>(f);
  f.Wire({f.width / 2, 0}, {f.width / 2, slider_bus});
  f.Dot({f.width / 2, slider_bus});
}

// The lead climbs over the near bus, which is free, and comes down on the slider bus.
template <FarBus far_bus>
void EnteredAtSliders(Frame& f) {
  constexpr double feed = Frame::wire_room;
  const double near_bus = f.left + Frame::lead;
  const Spot joint{(near_bus + f.right) / 2, feed + slider_bus};
  const Taps taps = Staircase(f, near_bus, joint.y);
  f.Lead(f.left, feed);
  f.Elbow(joint, {f.left, feed});
  f.Dot(joint);
  f.Wire({near_bus, taps.first}, {near_bus, taps.last});
  DrawFarBus(f, taps, far_bus);
}

constexpr Layout layouts[] = {
    {u'≡'_tag, AllThreeWired},
    {u'\\'_tag, EnteredAtFixedEnds<FarBus::LeadsOut>},
    {u'∴'_tag, EnteredAtFixedEnds<FarBus::Free>},
    {u'/'_tag, EnteredAtSliders<FarBus::LeadsOut>},
    {u'∵'_tag, EnteredAtSliders<FarBus::Free>},
};

}  // namespace

Family ParallelThreeTerminalLayouts() { return layouts; }

}  // namespace ferrowen
