// X and Y between two rails, with E on a step from the slider of one to that of the other.
//
//    ┌─ A ─ X ─── B ───────┐
//   ─┤      └─ E ─┐        ├─
//    └─── C ───── Y ── D ──┘
#include <algorithm>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

void Stepped(Frame& f) {
  const double split = f.left + std::max(f.Width({A, X}), f.Width({C}));
  const Band upper{0, f.Height({A, X, B})};
  const Band link = upper.Next(f.Height({E}));
  const Band lower = link.Next(f.Height({C, Y, D}));
  // Below a wider B, the three of E, Y and D keep to the left of the screen.
  const double from = f.Reversed() ? f.right - f.Width({E, Y, D}) : split;
  const double to = from + f.Width({E});

  f.TurnSlider(X);
  f.Elbow(f.Row({A, X}, f.left, split, upper, Pack::ScreenLeft), {from, link.Middle()});
  f.Put(B, split, f.right, upper);
  f.Put(E, from, to, link);
  f.Put(C, f.left, split, lower);
  f.Wire({split, lower.Middle()}, {to, lower.Middle()});
  f.Elbow(f.Row({Y, D}, to, f.right, lower), {to, link.Middle()});
  f.Rail(f.left, upper.Middle(), lower.Middle());
  f.Rail(f.right, upper.Middle(), lower.Middle());
}

constexpr Layout layouts[] = {
    {u'ё'_tag, Stepped, "XEY", {"XEY", "YEX"}},
    {u'ж'_tag, Stepped, "XEAY", {"AXEY", "YEXA"}},
    {u'з'_tag, Stepped, "XEABY", {"AXBEY", "BYEXA"}},
    {u'и'_tag, Stepped, "XEACY", {"AXECY", "YEXAC"}},
    {u'й'_tag, Stepped, "XEADY", {"AXEYD", "DYEXA"}},
    {u'к'_tag, Stepped, "XEABCY", {"AXCBEY", "BYEXAC"}},
    {u'л'_tag, Stepped, "XEABCDY", {"AXCBEYD", "BDYEXAC"}},
};

}  // namespace

Family SteppedLayouts() { return layouts; }

}  // namespace ferrowen
