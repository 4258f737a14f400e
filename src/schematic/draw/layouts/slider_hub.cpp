// A bridge whose hub, between P and Q, is on the slider of X: directly or through S.
//
//   ┌─ P ─┬───────── Q ─┐
//  ─┤     └─ S ─┐       ├─
//   └─ A ────── X ── B ─┘
#include <algorithm>
#include <utility>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

void SliderHub(Frame& f) {
  // From the other end the outer columns change places, but S still feeds X from the left.
  f.Unmirror();
  if (f.Reversed()) f.Turn(S);
  const auto [upper_left, upper_right] = f.Reversed() ? std::pair(Q, P) : std::pair(P, Q);
  const auto [lower_left, lower_right] = f.Reversed() ? std::pair(B, A) : std::pair(A, B);

  const double from = f.left + std::max(f.Width({upper_left}), f.Width({lower_left}));
  const double to = from + f.Width({S, X});
  const Band upper{0, f.Height({P, Q})};
  const Band link = upper.Next(f.Height({S}));
  const Band lower = link.Next(f.Height({A, X, B}));

  f.Put(upper_left, f.left, from, upper);
  f.Wire({from, upper.Middle()}, {to, upper.Middle()});
  f.Put(upper_right, to, f.right, upper);
  f.Put(lower_left, f.left, from, lower);
  const Spot slider = f.Row({X}, from, to, lower, Pack::End);
  f.Put(lower_right, to, f.right, lower);
  f.Rail(f.left, upper.Middle(), lower.Middle());
  f.Rail(f.right, upper.Middle(), lower.Middle());

  const Spot hub{f.Has(S) ? from : slider.x, upper.Middle()};
  f.Dot(hub);
  if (f.Has(S)) {
    const double link_end = from + f.Width({S});
    f.Wire(hub, {from, link.Middle()});
    f.Put(S, from, link_end, link);
    f.Elbow(slider, {link_end, link.Middle()});
  } else {
    f.Wire(hub, slider);
  }
}

constexpr Layout layouts[] = {
    {u'☆'_tag, SliderHub, "XPQ"},  {u'△'_tag, SliderHub, "XAPQ"},  {u'◇'_tag, SliderHub, "XABPQ"},
    {u'★'_tag, SliderHub, "XSPQ"}, {u'▲'_tag, SliderHub, "XSAPQ"}, {u'◆'_tag, SliderHub, "XSABPQ"},
};

}  // namespace

Family SliderHubLayouts() { return layouts; }

}  // namespace ferrowen
