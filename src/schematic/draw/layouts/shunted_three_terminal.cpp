// A three-terminal element X with elements across its own terminals, again a three-terminal block:
// A from ○ to the slider, B from the slider to ●, and C from ○ to ●.
//
//            │
//   ┌─ A ────┼──── B ─┐
//  ─┼─────── X ───────┼─
//   └─────── C ───────┘
#include <utility>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

// X keeps its own slider lead, which is at the middle of the block already.
void AcrossFixedEnds(Frame& f) {
  const Band upper{0, f.Height({X})};
  const Band lower = upper.Next(f.Height({C}));
  f.Put(X, f.left, f.right, upper);
  f.Put(C, f.left, f.right, lower);
  f.Rail(f.left, upper.Middle(), lower.Middle());
  f.Rail(f.right, upper.Middle(), lower.Middle());
}

// Joins the rows on one side of the block. `shunt` is the element that comes from the slider.
void JoinSide(Frame& f, double x, Role shunt, Band upper, Band coil, Band lower) {
  if (!f.Has(shunt) && !f.Has(C)) return f.Lead(x, coil.Middle());
  f.Rail(x, (f.Has(shunt) ? upper : coil).Middle(), (f.Has(C) ? lower : coil).Middle());
  if (f.Has(C)) {
    f.Dot({x, f.middle});
    f.Dot({x, coil.Middle()});
  }
}

void AtSlider(Frame& f) {
  // What C has to spare in width is on the right of the screen from either side.
  f.Unmirror();
  const auto [left_shunt, right_shunt] = f.Reversed() ? std::pair(B, A) : std::pair(A, B);

  constexpr double slider_rail = 0.25;
  const Band upper{0.375, f.Height({A, B})};
  const Band coil = upper.Next(f.Height({X}));
  const Band lower = coil.Next(f.Height({C}));
  const double from = f.left + f.Width({left_shunt});
  const double to = from + f.Width({X});

  f.Wire({f.left, coil.Middle()}, {from, coil.Middle()});
  const Spot slider = f.Row({X}, from, f.right, coil);
  const Spot joint{slider.x, upper.Middle()};
  if (f.Has(left_shunt)) {
    f.Put(left_shunt, f.left, from, upper);
    f.Wire({from, joint.y}, joint);
  }
  if (f.Has(right_shunt)) {
    f.Wire(joint, {to, joint.y});
    f.Row({right_shunt}, to, f.right, upper);
  }
  if (f.Has(C)) f.Put(C, f.left, f.right, lower);

  f.Dot(joint);
  f.Elbow(slider, {f.width / 2, slider_rail});
  f.Wire({f.width / 2, slider_rail}, {f.width / 2, 0});
  JoinSide(f, f.left, left_shunt, upper, coil, lower);
  JoinSide(f, f.right, right_shunt, upper, coil, lower);
}

constexpr Layout layouts[] = {
    {u'┿'_tag, AcrossFixedEnds, "XC", {"XC", "XC", "CX", "CX"}},
    {u'┾'_tag, AtSlider, "XA", {"AX", "XA", "XA", "XA"}},
    {u'╆'_tag, AtSlider, "XB", {"XB", "BX", "XB", "XB"}},
    {u'╀'_tag, AtSlider, "XAB", {"AXB", "BXA", "XAB", "BXA"}},
    {u'╁'_tag, AtSlider, "XCA", {"AXC", "AXC", "CXA", "CXA"}},
    {u'╉'_tag, AtSlider, "XCB", {"BXC", "BXC", "CXB", "CXB"}},
    {u'╂'_tag, AtSlider, "XCAB", {"AXBC", "BXAC", "CXAB", "CBXA"}},
};

}  // namespace

Family ShuntedThreeTerminalLayouts() { return layouts; }

}  // namespace ferrowen
