// The coils of X and Y in parallel with E, entered and left by the sliders.
//
//   ──────────┐
//      ┌─ A ─ X ─ B ─┐
//      ├───── E ─────┤
//      └─ C ─ Y ─ D ─┘
//             └──────────
#include <algorithm>
#include <utility>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

void AcrossFixedEnds(Frame& f) {
  // From the other end the members stay as they lie, and only the leads change places.
  f.Unmirror();
  if (f.Reversed()) {
    for (const Role member : f.Members()) f.Turn(member);
  }
  const auto [x_lead, y_lead] =
      f.Reversed() ? std::pair(f.right, f.left) : std::pair(f.left, f.right);

  const double left_bus = f.left + Frame::lead;
  const double right_bus = f.right - Frame::lead;
  const double from = left_bus + std::max(f.Width({A}), f.Width({C}));
  const double to = right_bus - std::max(f.Width({B}), f.Width({D}));
  const Band upper{Frame::wire_room, f.Height({A, X, B})};
  const Band link = upper.Next(f.Height({E}));
  const Band lower = link.Next(f.Height({C, Y, D}));

  f.TurnSlider(Y);
  f.Wire({x_lead, upper.top}, f.Columns({A, X, B}, {left_bus, from, to, right_bus}, upper));
  f.Put(E, from, to, link);
  f.Wire({y_lead, lower.Bottom()}, f.Columns({C, Y, D}, {left_bus, from, to, right_bus}, lower));
  for (const auto& [bus, end] : {std::pair(left_bus, from), std::pair(right_bus, to)}) {
    f.Wire({bus, upper.Middle()}, {bus, lower.Middle()});
    f.Wire({bus, link.Middle()}, {end, link.Middle()});
    f.Dot({bus, link.Middle()});
  }
  f.Lead(x_lead, upper.top);
  f.Lead(y_lead, lower.Bottom());
}

constexpr Orders orders = {"AXBECYD", "AXBECYD"};

constexpr Layout layouts[] = {
    {u'┐'_tag, AcrossFixedEnds, "XEY", orders},     {u'┙'_tag, AcrossFixedEnds, "XEAY", orders},
    {u'┑'_tag, AcrossFixedEnds, "XEABY", orders},   {u'┛'_tag, AcrossFixedEnds, "XEABCY", orders},
    {u'┓'_tag, AcrossFixedEnds, "XEABCDY", orders},
};

}  // namespace

Family AcrossFixedEndsLayouts() { return layouts; }

}  // namespace ferrowen
