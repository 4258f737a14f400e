// Measuring and reshaping the paths of wires.
#include "canvas/paths.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "model/numbers.h"

namespace ferrowen {
namespace {

// Tests how near wire paths come to a point, and trims, shifts or stretches them. A path is a list
// of points joined by straight lines, and distance is taken on each axis separately, so "within"
// means a square, not a circle. The reshaping functions work on their own copy of the list and
// return it, which leaves a path recorded at the start of a drag intact.
constexpr int shortest_open_wire = 70;

Point Shifted(Point point, Point shift) {
  return {std::clamp(point.x + shift.x, -max_coordinate, max_coordinate),
          std::clamp(point.y + shift.y, -max_coordinate, max_coordinate)};
}

// Whether the line from `a` to `b` meets the square that reaches `distance` around `point`.
bool LinePassesWithin(Point a, Point b, Point point, int distance) {
  const Point nearest_in_box{std::clamp(point.x, std::min(a.x, b.x), std::max(a.x, b.x)),
                             std::clamp(point.y, std::min(a.y, b.y), std::max(a.y, b.y))};
  // A cheap first test against the box that the line spans.
  if (!IsWithin(nearest_in_box, point, distance)) return false;

  // It can still miss, if all four corners of the square lie on one side of it.
  const std::int64_t dx = b.x - a.x;
  const std::int64_t dy = b.y - a.y;
  // Compares the point's cross product with the largest one that a corner of the square can add.
  // For the line (0,0) to (10,10) and the point (8,2) the left side is 60: distance 3 allows 60
  // and touches, distance 2 allows 40 and misses.
  return std::abs(dx * (point.y - a.y) - dy * (point.x - a.x)) <=
         distance * (std::abs(dx) + std::abs(dy));
}

}  // namespace

bool IsWithin(Point a, Point b, int distance) {
  return std::abs(a.x - b.x) <= distance && std::abs(a.y - b.y) <= distance;
}

bool PassesWithin(const PointList& points, Point point, int distance) {
  // A single point forms no pair for the search below, so it is measured by itself. An empty path
  // passes nothing.
  if (points.size() == 1) return IsWithin(points.front(), point, distance);
  const auto passes = [&](Point a, Point b) { return LinePassesWithin(a, b, point, distance); };
  return std::ranges::adjacent_find(points, passes) != points.end();
}

bool IsTooShortToKeep(Point free_end, Point attached_end) {
  // Less one, so that 69 on both axes is too short and 70 on either is enough.
  return IsWithin(free_end, attached_end, shortest_open_wire - 1);
}

PointList ReversePointList(PointList points) {
  std::ranges::reverse(points);
  return points;
}

PointList FilterPointsNear(PointList points, Point centre, int distance) {
  const auto is_near = [&](Point point) { return IsWithin(point, centre, distance); };
  // Only the run of near points at the front goes; a path that comes back later keeps those
  // points. If all are near, the result is empty. To trim the other end, reverse the path first.
  points.erase(points.begin(), std::ranges::find_if_not(points, is_near));
  return points;
}

PointList ShiftPath(PointList points, Point shift) {
  for (Point& point : points) point = Shifted(point, shift);
  return points;
}

PointList StretchPath(PointList points, Point shift) {
  const std::size_t count = points.size();
  // The first point takes the whole shift, later ones less, and the last stays put. With four
  // points and a shift of 8 they move by 8, 6, 4 and 0. Writing `i + 1 < count` keeps an empty
  // path from wrapping below zero.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const auto share = [&](double whole) {
      return static_cast<int>(
          RoundToWhole(whole * static_cast<double>(count - i) / static_cast<double>(count)));
    };
    points[i] = Shifted(points[i], {share(shift.x), share(shift.y)});
  }
  return points;
}

bool WireExists(const Experiment& experiment, TerminalId a, TerminalId b) {
  return std::ranges::any_of(experiment.wires, [&](const WireRecord& wire) {
    // A wire has no direction, so both orders of its ends count as the same.
    return (wire.from == a && wire.to == b) || (wire.from == b && wire.to == a);
  });
}

}  // namespace ferrowen
