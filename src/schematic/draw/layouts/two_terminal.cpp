// Blocks of two-terminal elements: series, parallel, bridge, self-loop, fan and the source's row.
#include <algorithm>
#include <utility>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

void Series(Frame& f) {
  double x = 0;
  for (const Role member : f.Members()) {
    const double end = x + f.Width({member});
    f.Put(member, x, end, {0, f.height});
    x = end;
  }
}

// Puts the members one below the other, and gives the heights of the first and the last.
std::pair<double, double> Stack(Frame& f, double to) {
  const std::vector<Role> members = f.Members();
  Band band;
  for (const Role member : members) {
    band = band.Next(f.Height({member}));
    f.Put(member, f.left, to, band);
  }
  return {f.Height({members.front()}) / 2, band.Middle()};
}

void Parallel(Frame& f) {
  const auto [first, last] = Stack(f, f.right);
  f.Rail(f.left, first, last);
  f.Rail(f.right, first, last);
}

void Fan(Frame& f) {
  const auto [first, last] = Stack(f, f.width);
  f.Rail(f.left, first, last);
}

//   ┌─ A ─┬─────── B ─┐
//  ─┤     └─ E ─┐     ├─
//   └─ C ───────┴─ D ─┘
void Bridge(Frame& f) {
  // The cross arm runs from the upper left to the lower right, from whichever end it is seen.
  f.Unmirror();
  if (f.Reversed()) f.Turn(E);
  const auto [upper_left, upper_right] = f.Reversed() ? std::pair(B, A) : std::pair(A, B);
  const auto [lower_left, lower_right] = f.Reversed() ? std::pair(D, C) : std::pair(C, D);

  const double left_end = f.left + std::max(f.Width({upper_left}), f.Width({lower_left}));
  const double right_start = f.right - std::max(f.Width({upper_right}), f.Width({lower_right}));
  const auto arms = [&](Role left_arm, Role right_arm, Band band) {
    f.Put(left_arm, f.left, left_end, band);
    f.Wire({left_end, band.Middle()}, {right_start, band.Middle()});
    f.Put(right_arm, right_start, f.right, band);
  };
  const Band upper{0, f.Height({A, B})};
  const Band lower{f.height - f.Height({C, D}), f.Height({C, D})};
  arms(upper_left, upper_right, upper);
  arms(lower_left, lower_right, lower);
  f.Rail(f.left, upper.Middle(), lower.Middle());
  f.Rail(f.right, upper.Middle(), lower.Middle());

  const Band cross{upper.Middle() + 0.5, f.Height({E})};
  const Spot upper_node{left_end + Frame::lead, upper.Middle()};
  const Spot lower_node{upper_node.x + f.Width({E}), lower.Middle()};
  f.Put(E, upper_node.x, lower_node.x, cross);
  for (const Spot node : {upper_node, lower_node}) {
    f.Wire(node, {node.x, cross.Middle()});
    f.Dot(node);
  }
}

//  ─┬─ A ─┐
//   └─────┘
void SelfLoop(Frame& f) {
  const double way_back = f.height - 1.0 / 32;
  f.Put(A, f.left, f.width, {1.0 / 16, f.Height({A})});
  f.Elbow({f.width, f.middle}, {f.left, way_back});
  f.Rail(f.left, f.middle, way_back);
}

constexpr Layout layouts[] = {
    {OperatorTag::Series, Series},
    {OperatorTag::PseudoSource, Series},
    {OperatorTag::Parallel, Parallel},
    {OperatorTag::Fan, Fan},
    {OperatorTag::Bridge, Bridge, "ABECD", {"ABECD", "BAEDC"}},
    {OperatorTag::SelfLoop, SelfLoop, "A"},
};

}  // namespace

Family TwoTerminalLayouts() { return layouts; }

}  // namespace ferrowen
