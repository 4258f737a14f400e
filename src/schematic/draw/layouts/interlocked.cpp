// X a step above Y, with its inner end on Y's slider. Y's inner end is on whichever terminal of X
// the block is not entered at.
#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

//   ── X ─ E ──┐
//      └── F ─ Y ──
void Interlocked(Frame& f) {
  const double from = f.left + f.Width({X});
  const double to = f.right - f.Width({Y});
  const Band upper{0, f.Height({X, E})};
  const Band lower = upper.Next(f.Height({F, Y}));

  f.TurnSlider(X);
  f.Elbow(f.Put(X, f.left, from, upper), {from, lower.Middle()});
  f.Put(E, from, to, upper);
  f.Put(F, from, to, lower);
  f.Elbow(f.Put(Y, to, f.right, lower), {to, upper.Middle()});
  f.Lead(f.left, upper.Middle());
  f.Lead(f.right, lower.Middle());
}

//   ──────┐
//      ┌─ X ─ E ──┐
//      └───── F ─ Y ──
void FedBySlider(Frame& f) {
  const double from = f.left + Frame::lead;
  const double to = f.right - f.Width({Y});
  const Band upper{Frame::wire_room, f.Height({X, E})};
  const Band lower = upper.Next(f.Height({F, Y}));
  // F lies along the whole of a row that has E, and else has a stretch of its own beyond X.
  const double link = f.Has(E) ? from : from + f.Width({X});

  f.Wire({f.left, upper.top}, f.Row({X, E}, from, to, upper));
  f.Elbow({from, upper.Middle()}, {link, lower.Middle()});
  f.Put(F, link, to, lower);
  f.Elbow(f.Put(Y, to, f.right, lower), {to, upper.Middle()});
  f.Lead(f.left, upper.top);
  f.Lead(f.right, lower.Middle());
}

constexpr Orders orders = {"XEFY", "YFEX"};

constexpr Layout layouts[] = {
    {u'ι'_tag, Interlocked, "XY", orders},   {u'ξ'_tag, Interlocked, "XEY", orders},
    {u'τ'_tag, Interlocked, "XEFY", orders}, {u'κ'_tag, FedBySlider, "XY", orders},
    {u'π'_tag, FedBySlider, "XEY", orders},  {u'ο'_tag, FedBySlider, "XFY", orders},
    {u'υ'_tag, FedBySlider, "XEFY", orders},
};

}  // namespace

Family InterlockedLayouts() { return layouts; }

}  // namespace ferrowen
