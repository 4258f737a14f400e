// Measuring and reshaping the paths of wires.
#include "canvas/paths.h"

#include <algorithm>
#include <cstdlib>

#include "model/numbers.h"

namespace ferrowen {
namespace {

constexpr int shortest_open_wire = 70;

Point Shifted(Point point, Point shift) {
  return {std::clamp(point.x + shift.x, -max_coordinate, max_coordinate),
          std::clamp(point.y + shift.y, -max_coordinate, max_coordinate)};
}

}  // namespace

bool IsWithin(Point a, Point b, int distance) {
  return std::abs(a.x - b.x) <= distance && std::abs(a.y - b.y) <= distance;
}

bool PassesWithin(const PointList& points, Point point, int distance) {
  return std::ranges::any_of(points, [&](Point own) { return IsWithin(own, point, distance); });
}

bool IsTooShortToKeep(Point free_end, Point attached_end) {
  return IsWithin(free_end, attached_end, shortest_open_wire - 1);
}

PointList ReversePointList(PointList points) {
  std::ranges::reverse(points);
  return points;
}

PointList FilterPointsNear(PointList points, Point centre, int distance) {
  std::erase_if(points, [&](Point point) { return IsWithin(point, centre, distance); });
  return points;
}

PointList ShiftPath(PointList points, Point shift) {
  for (Point& point : points) point = Shifted(point, shift);
  return points;
}

PointList StretchPath(PointList points, Point shift) {
  const std::size_t count = points.size();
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
    return (wire.from == a && wire.to == b) || (wire.from == b && wire.to == a);
  });
}

}  // namespace ferrowen
