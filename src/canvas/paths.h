// Measuring and reshaping the paths of wires.
#pragma once

#include "model/experiment.h"

namespace ferrowen {

// Whether the points are at most `distance` apart both across and down.
bool IsWithin(Point a, Point b, int distance);
// The same for any place on the path, also between two of its points.
bool PassesWithin(const PointList& points, Point point, int distance);

// An open wire whose ends are this close together is a slip of the hand, and is not kept.
bool IsTooShortToKeep(Point free_end, Point attached_end);

PointList ReversePointList(PointList points);

// The path from its first point that is not within `distance` of `centre`. Points that come near
// again further on stay, so whatever is left ends where the path did.
PointList FilterPointsNear(PointList points, Point centre, int distance);

// Neither of these moves a point beyond what a file can hold.
PointList ShiftPath(PointList points, Point shift);
// Like a rubber band: the first point makes the whole shift and the last one stays.
PointList StretchPath(PointList points, Point shift);

// Whether a wire joins the two terminals, in either direction.
bool WireExists(const Experiment& experiment, TerminalId a, TerminalId b);

// The index of the first of the wires, or open wires, that passes within `distance`.
template <typename Wire>
std::optional<std::size_t> FindWireNear(const std::vector<Wire>& wires, Point point, int distance) {
  for (std::size_t i = 0; i < wires.size(); ++i) {
    if (PassesWithin(wires[i].points, point, distance)) return i;
  }
  return std::nullopt;
}

template <typename Wire>
void RemoveWire(std::vector<Wire>& wires, std::size_t index) {
  wires.erase(wires.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace ferrowen
