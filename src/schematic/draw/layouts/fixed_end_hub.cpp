// A bridge whose hub, between P and Q, is on a fixed end of X: directly or through H.
//
//            ┌───── S ─┐
//   ┌─ A ─── X ─┐      │
//  ─┤     ┌─ H ─┘      ├─
//   └─ P ─┴──────── Q ─┘
#include <algorithm>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

void FixedEndHub(Frame& f) {
  const Band feed = f.TopBand({S});
  const Band upper = feed.Next(f.Height({A, X}));
  const Band link = upper.Next(f.Height({H}));
  const Band lower = link.Next(f.Height({P, Q}));

  // With nothing beside or below it, X stands right above P.
  const bool own_column = f.Has(A) || f.Has(H);
  const double to = f.right - std::max(f.Width({S}), f.Width({Q}));
  const double from = own_column ? f.left + std::max(f.Width({A}), f.Width({P})) : f.left;
  const double lower_split = own_column ? from : to;

  f.Put(P, f.left, lower_split, lower);
  f.Put(A, f.left, from, upper);
  if (f.Has(H)) f.Put(H, from, to, link);
  f.Elbow(f.Put(X, from, to, upper), {to, feed.Middle()});
  f.Wire({lower_split, lower.Middle()}, {to, lower.Middle()});
  f.Put(Q, to, f.right, lower);
  f.Put(S, to, f.right, feed);

  const Spot hub{f.Has(H) ? from : to, lower.Middle()};
  const double turn = f.Has(H) ? link.Middle() : hub.y;
  f.Wire({to, upper.Middle()}, {to, turn});
  f.Wire({hub.x, turn}, hub);
  f.Dot(hub);

  f.Rail(f.left, upper.Middle(), lower.Middle());
  f.Rail(f.right, feed.Middle(), lower.Middle());
  if (f.Has(S)) {
    f.Dot({f.left, f.middle});
    f.Dot({f.left, upper.Middle()});
  }
}

constexpr Layout layouts[] = {
    {u'≮'_tag, FixedEndHub, "XPQ", {"XPQ", "QXP"}},
    {u'∝'_tag, FixedEndHub, "XSPQ", {"PXQS", "QSXP"}},
    {u'∪'_tag, FixedEndHub, "XAPQ"},
    {u'≌'_tag, FixedEndHub, "XASPQ"},
    {u'≯'_tag, FixedEndHub, "XHPQ"},
    {u'∞'_tag, FixedEndHub, "XHSPQ"},
    {u'∩'_tag, FixedEndHub, "XHAPQ"},
    {u'∽'_tag, FixedEndHub, "XHASPQ"},
};

}  // namespace

Family FixedEndHubLayouts() { return layouts; }

}  // namespace ferrowen
