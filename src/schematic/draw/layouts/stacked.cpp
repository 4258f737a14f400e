// X above Y, with their left ends linked, both sliders on the left rail and both right ends on the
// right one.
#include <algorithm>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

//    ┌─ A ────────┐
//    │     ┌───── X ─ B ─┐
//   ─┤     │             ├─
//    │     └─ E ─ Y ─ D ─┘
//    └─ C ────────┘
void Stacked(Frame& f) {
  // The lead is the least room to the left of the link: where A and C take less, the link's
  // upright still stands clear of the left rail.
  const double link = f.left + std::max({f.Width({A}), f.Width({C}), Frame::lead});
  const double from = link + f.Width({E});
  const double to = from + std::max(f.Width({X}), f.Width({Y}));
  const Band above = f.TopBand({A});
  const Band upper = above.Next(f.Height({X, B}));
  const Band lower = upper.Next(f.Height({E, Y, D}));
  const Band below = lower.Next(f.Height({C}));

  // Y's slider has to face down before Columns places Y, since its wire leaves through the band
  // below, while X's goes up into the band above.
  f.TurnSlider(Y);
  f.Put(A, f.left, link, above);
  f.Elbow(f.Columns({X, B}, {from, to, f.right}, upper), {link, above.Middle()});
  // An Elbow leaves its first point upright and comes to the second one level, so this one climbs
  // at link. With the points swapped it would run along E's row and bridge E.
  f.Elbow({link, lower.Middle()}, {from, upper.Middle()});
  f.Elbow(f.Columns({E, Y, D}, {link, from, to, f.right}, lower), {link, below.Middle()});
  f.Put(C, f.left, link, below);
  // The left rail spans all four bands because it feeds both sliders; the right one just joins the
  // ends of the two middle rows.
  f.Rail(f.left, above.Middle(), below.Middle());
  f.Rail(f.right, upper.Middle(), lower.Middle());
}

//    ┌─────┐
//    │  ┌─ X ─────┐
//   ─┤  │         ├─
//    │  └─ E ─ Y ─┘
//    └─────────┘
void LinkedStack(Frame& f) {
  const double link = f.left + Frame::lead;
  const double split = f.right - f.Width({Y});
  // X's row starts wire_room down, so that the wire from the left rail to X's slider has its place
  // at upper.top.
  const Band upper{Frame::wire_room, f.Height({X})};
  const Band lower = upper.Next(f.Height({E, Y}));

  f.TurnSlider(Y);
  f.Wire({f.left, upper.top}, f.Put(X, link, split, upper));
  f.Wire({split, upper.Middle()}, {f.right, upper.Middle()});
  f.Wire({link, upper.Middle()}, {link, lower.Middle()});
  f.Wire({f.left, lower.Bottom()}, f.Columns({E, Y}, {link, split, f.right}, lower));
  f.Rail(f.left, upper.top, lower.Bottom());
  f.Rail(f.right, upper.Middle(), lower.Middle());
}

// The tags are those of Stacked and LinkedStack in closed_shapes.cpp. There A is the member at
// XSlider, B at XRight, C at YSlider, D at YRight and E at XLeft, and the third field follows the
// order of .members.
constexpr Layout layouts[] = {
    {u'ㄒ'_tag, Stacked, "XAY", {"AXY", "XYA"}},
    {u'ㄖ'_tag, Stacked, "XBY", {"XBY", "BXY"}},
    {u'ㄙ'_tag, Stacked, "XABY", {"AXBY", "BXYA"}},
    {u'ㄩ'_tag, Stacked, "XACY", {"ACXY", "XYAC"}},
    {u'ㄝ'_tag, Stacked, "XADY", {"AXYD", "DYXA"}},
    {u'ㄡ'_tag, Stacked, "XBDY", {"XBYD", "BDXY"}},
    {u'ㄥ'_tag, Stacked, "XABCY", {"ACXBY", "BXYAC"}},
    {u'φ'_tag, Stacked, "XABDY", {"AXBYD", "BDXYA"}},
    {u'ψ'_tag, Stacked, "XABCDY", {"ACXBYD", "BDXYAC"}},
    {u'└'_tag, Stacked, "XEAY", {"AEXY", "XYEA"}},
    {u'┌'_tag, Stacked, "XEBY", {"EXBY", "BXYE"}},
    {u'┕'_tag, Stacked, "XEABY", {"AEXBY", "BXYEA"}},
    {u'┍'_tag, Stacked, "XEACY", {"ACEXY", "XYEAC"}},
    {u'┖'_tag, Stacked, "XEADY", {"AEXYD", "DYEXA"}},
    {u'┎'_tag, Stacked, "XEBDY", {"XBEYD", "BDXYE"}},
    {u'┗'_tag, Stacked, "XEABCY", {"ACXBEY", "BXYEAC"}},
    {u'┏'_tag, Stacked, "XEABDY", {"AXBEYD", "BDXYEA"}},
    {u'┘'_tag, Stacked, "XEABCDY", {"ACXBEYD", "BDXYEAC"}},
    {u'ω'_tag, LinkedStack, "XEY", {"XEY", "XEY"}},
};

}  // namespace

Family StackedLayouts() { return layouts; }

}  // namespace ferrowen
