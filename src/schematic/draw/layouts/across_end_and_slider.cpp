// The coil of X in parallel with E, between the left end and the slider of Y.
//
//   ──────────┐
//      ┌─ A ─ X ─ B ─┐
//      ├───── E ─────┴─ D ─┐
//      └───── C ────────── Y ──
#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

// Three bands are stacked: the row of X, the link with E and D, and the row of Y. The columns are
// fixed from the right, so without D `split` equals `before_y` and the column of D has no width.
void AcrossEndAndSlider(Frame& f) {
  const double bus = f.left + Frame::lead;
  const double split = f.right - f.Width({D, Y});
  const double before_y = f.right - f.Width({Y});
  const Band upper{Frame::wire_room, f.Height({A, X, B})};
  const Band link = upper.Next(f.Height({E, D}));
  const Band lower = link.Next(f.Height({C, Y}));

  // Fill places the upper row and gives X's slider point, which is wired along the top to the
  // block's left lead.
  f.Wire({f.left, upper.top}, f.Fill({A, X, B}, bus, split, upper));
  f.Columns({E, D}, {bus, split, before_y}, link);
  f.Put(C, bus, split, lower);
  const Spot slider = f.Row({Y}, split, f.right, lower, Pack::End);
  f.Elbow(slider, {before_y, link.Middle()});

  // With D, the upper row meets E and D at `split`. Without D, the link runs on to Y's slider
  // lead, so the junction moves there and the elbow comes back across to `split`.
  const Spot junction{f.Has(D) ? split : slider.x, link.Middle()};
  f.Elbow(junction, {split, upper.Middle()});
  f.Dot(junction);
  f.Wire({bus, upper.Middle()}, {bus, lower.Middle()});
  f.Dot({bus, link.Middle()});
  f.Lead(f.left, upper.top);
  f.Lead(f.right, lower.Middle());
}

// These orders decide which component carries a contact's number: from the ∧ end the row of X goes
// first, from the other end Y does.
constexpr Orders orders = {"AXBEDCY", "YCDBXAE"};

// The sixteen rows are the subsets of A, B, C and D. Each string names the members in composition
// order, with X first and Y last, which matches how Frame hands out the record's two sides.
constexpr Layout layouts[] = {
    {u'┤'_tag, AcrossEndAndSlider, "XEY", orders},
    {u'├'_tag, AcrossEndAndSlider, "XEAY", orders},
    {u'┥'_tag, AcrossEndAndSlider, "XEBY", orders},
    {u'┝'_tag, AcrossEndAndSlider, "XECY", orders},
    {u'┦'_tag, AcrossEndAndSlider, "XEDY", orders},
    {u'┞'_tag, AcrossEndAndSlider, "XEABY", orders},
    {u'┧'_tag, AcrossEndAndSlider, "XEACY", orders},
    {u'┟'_tag, AcrossEndAndSlider, "XEADY", orders},
    {u'┨'_tag, AcrossEndAndSlider, "XEBCY", orders},
    {u'┠'_tag, AcrossEndAndSlider, "XEBDY", orders},
    {u'┩'_tag, AcrossEndAndSlider, "XECDY", orders},
    {u'┡'_tag, AcrossEndAndSlider, "XEABCY", orders},
    {u'┪'_tag, AcrossEndAndSlider, "XEABDY", orders},
    {u'┢'_tag, AcrossEndAndSlider, "XEACDY", orders},
    {u'┫'_tag, AcrossEndAndSlider, "XEBCDY", orders},
    {u'┣'_tag, AcrossEndAndSlider, "XEABCDY", orders},
};

}  // namespace

Family AcrossEndAndSliderLayouts() { return layouts; }

}  // namespace ferrowen
