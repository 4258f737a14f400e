// X and Y joined slider to slider and inner end to inner end, with E from one join to the other.
//
//      ┌── B ─┬─────── C ──┐
//      │      └─ E ─┐      │
//   ── X ─ A ───────┴─ D ─ Y ──
#include <algorithm>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

void JoinedSliders(Frame& f) {
  const double after_x = f.left + f.Width({X});
  // The wider of A and B sets this column: with A 2 wide and B 3, both rows reach 3 past X.
  const double from = after_x + std::max(f.Width({A}), f.Width({B}));
  const double to = from + f.Width({E});
  // C and D get what is left between to and before_y, so the frame must already allow for the
  // wider.
  const double before_y = f.right - f.Width({Y});
  const Band upper = f.TopBand({B, C});
  const Band link = upper.Next(f.Height({E}));
  const Band lower = link.Next(f.Height({X, A, D, Y}));

  f.Elbow(f.Columns({X, A}, {f.left, after_x, from}, lower), {after_x, upper.Middle()});
  f.Put(B, after_x, from, upper);
  f.Put(E, from, to, link);
  f.Put(C, to, before_y, upper);
  f.Elbow(f.Columns({D, Y}, {to, before_y, f.right}, lower), {before_y, upper.Middle()});

  // This wire climbs from E's left end and passes above it, while the second drops from E's right
  // end and passes below, so the two never touch.
  f.Elbow({from, link.Middle()}, {to, upper.Middle()});
  f.Dot({from, upper.Middle()});
  f.Elbow({to, link.Middle()}, {from, lower.Middle()});
  f.Dot({to, lower.Middle()});
  f.Lead(f.left, lower.Middle());
  f.Lead(f.right, lower.Middle());
}

constexpr Orders orders = {"XABECDY", "YDCEBAX"};

// A set that is another seen from Y's end has no row: C alone would mirror B alone.
constexpr Layout layouts[] = {
    {u'┴'_tag, JoinedSliders, "XEY", orders},    {u'┬'_tag, JoinedSliders, "XEAY", orders},
    {u'┵'_tag, JoinedSliders, "XEBY", orders},   {u'┭'_tag, JoinedSliders, "XEABY", orders},
    {u'┶'_tag, JoinedSliders, "XEACY", orders},  {u'┮'_tag, JoinedSliders, "XEADY", orders},
    {u'┷'_tag, JoinedSliders, "XEBCY", orders},  {u'┯'_tag, JoinedSliders, "XEABCY", orders},
    {u'┸'_tag, JoinedSliders, "XEABDY", orders}, {u'┰'_tag, JoinedSliders, "XEABCDY", orders},
};

}  // namespace

Family JoinedSlidersLayouts() { return layouts; }

}  // namespace ferrowen
