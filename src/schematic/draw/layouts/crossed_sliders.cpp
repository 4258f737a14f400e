// The slider of each of X and Y joined to the inner end of the other, with E between the joins.
//
//   ── X ─────── A ─┐
//      └─ B ─┬── E ─┴─ D ─┐
//            └── C ────── Y ──
#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

void CrossedSliders(Frame& f) {
  const double after_x = f.left + f.Width({X});
  const double from = after_x + f.Width({B});
  const double before_y = f.right - f.Width({Y});
  const double to = before_y - f.Width({D});
  const Band upper{0, f.Height({X, A})};
  const Band link = upper.Next(f.Height({B, E, D}));
  const Band lower = link.Next(f.Height({C, Y}));

  f.TurnSlider(X);
  f.Elbow(f.Row({X}, f.left, from, upper), {after_x, link.Middle()});
  f.Put(A, from, to, upper);
  f.Columns({B, E, D}, {after_x, from, to, before_y}, link);
  f.Put(C, from, to, lower);
  f.Elbow(f.Row({Y}, to, f.right, lower, Pack::End), {before_y, link.Middle()});

  // Where a slider is wired directly, its join lies in line with it.
  const Spot left_join{f.Has(B) ? from : f.Slider(X).x, link.Middle()};
  const Spot right_join{f.Has(D) ? to : f.Slider(Y).x, link.Middle()};
  f.Elbow(left_join, {from, lower.Middle()});
  f.Dot(left_join);
  f.Elbow(right_join, {to, upper.Middle()});
  f.Dot(right_join);
  f.Lead(f.left, upper.Middle());
  f.Lead(f.right, lower.Middle());
}

constexpr Orders orders = {"XABEDCY", "YDAECBX"};

constexpr Layout layouts[] = {
    {u'┹'_tag, CrossedSliders, "XEY", orders},
    {u'┱'_tag, CrossedSliders, "XEAY", orders},
    {u'┺'_tag, CrossedSliders, "XEBY", orders},
    {u'┲'_tag, CrossedSliders, "XEABY", orders},
    {u'┻'_tag, CrossedSliders, "XEACY", {"XAECY", "YCEAX"}},
    {u'┳'_tag, CrossedSliders, "XEADY", orders},
    {u'╄'_tag, CrossedSliders, "XEBDY", orders},
    {u'┼'_tag, CrossedSliders, "XEABCY", orders},
    {u'╅'_tag, CrossedSliders, "XEABDY", orders},
    {u'┽'_tag, CrossedSliders, "XEABCDY", orders},
};

}  // namespace

Family CrossedSlidersLayouts() { return layouts; }

}  // namespace ferrowen
