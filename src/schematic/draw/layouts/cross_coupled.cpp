// X and Y joined terminal to terminal, the slider of each to the right end of the other. The block
// is a three-terminal element again, with the terminals of X.
//
//        ┌┴─┐
//     ┌─ X ─│──┐
//    ─┤     │  ├─
//     └─ Y ─┘  │
//        └─────┘
#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

void CrossCoupled(Frame& f) {
  const double edge = f.right - Frame::lead;
  const Band upper{2 * Frame::wire_room, f.Height({X})};
  const Band lower = upper.Next(f.Height({Y}));
  const Spot joint{f.width / 2, upper.top};

  f.TurnSlider(Y);
  const Spot x_slider = f.Put(X, f.left, edge, upper);
  f.Wire({edge, upper.Middle()}, {f.right, upper.Middle()});
  f.Wire({f.right, lower.Bottom()}, f.Put(Y, f.left, edge, lower));
  // This crosses the right lead of X, where a dot would short the block's slider to its ● end.
  f.Elbow({edge, lower.Middle()}, x_slider);
  f.Wire({joint.x, 0}, joint);
  f.Dot(joint);
  f.Rail(f.left, upper.Middle(), lower.Middle());
  f.Rail(f.right, upper.Middle(), lower.Bottom());
}

constexpr Layout layouts[] = {
    {u'〓'_tag, CrossCoupled, "XY", {"XY", "XY", "YX", "YX"}},
};

}  // namespace

Family CrossCoupledLayouts() { return layouts; }

}  // namespace ferrowen
