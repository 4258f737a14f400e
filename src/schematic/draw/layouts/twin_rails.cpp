// X above Y between two rails, with their sliders touching.
//
//    ┌─ A ─ X ─ B ─┐
//   ─┤      │      ├─
//    └─ C ─ Y ─ D ─┘
#include <algorithm>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

void TwinRails(Frame& f) {
  // Both rows use the same two inner edges, so X and Y fill one column and their sliders come out
  // one above the other.
  const double from = f.left + std::max(f.Width({A}), f.Width({C}));
  const double to = f.right - std::max(f.Width({B}), f.Width({D}));
  const Band upper{0, f.Height({A, X, B})};
  const Band lower = upper.Next(f.Height({C, Y, D}));

  // X's slider is turned down to meet Y's. No wire is drawn between them, so the two rows must
  // touch.
  f.TurnSlider(X);
  f.Columns({A, X, B}, {f.left, from, to, f.right}, upper);
  f.Columns({C, Y, D}, {f.left, from, to, f.right}, lower);
  f.Rail(f.left, upper.Middle(), lower.Middle());
  f.Rail(f.right, upper.Middle(), lower.Middle());
}

// A, B, C and D are the members at XLeft, XRight, YLeft and YRight of TwinRails in
// closed_shapes.cpp.
constexpr Layout layouts[] = {
    {u'а'_tag, TwinRails, "XAY", {"AXY", "AXY"}},
    {u'б'_tag, TwinRails, "XABY", {"AXBY", "BXAY"}},
    {u'в'_tag, TwinRails, "XACY", {"AXCY", "XAYC"}},
    {u'г'_tag, TwinRails, "XADY", {"AXYD", "XAYD"}},
    {u'д'_tag, TwinRails, "XABCY", {"AXBCY", "BXAYC"}},
    {u'е'_tag, TwinRails, "XABCDY", {"AXBCYD", "BXADYC"}},
};

}  // namespace

Family TwinRailsLayouts() { return layouts; }

}  // namespace ferrowen
