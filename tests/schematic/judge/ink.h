// The wires of a diagram as they look on paper, where the strokes that made them no longer show.
#pragma once

#include <numeric>
#include <string>
#include <vector>

#include "schematic/draw/diagram.h"

namespace ferrowen::judge {

// Thrown at the first thing that is wrong with a diagram.
struct Fault {
  std::string reason;
};

// "(30, 54)"
std::string PointText(Point point);

// A rectangle of pixels, edges included.
struct Patch {
  int left, top, right, bottom;

  static Patch Between(Point a, Point b);
  static Patch Around(Point centre, int dx = 0, int dy = 0);

  // Whether the two come within `distance` pixels of each other.
  bool Touches(const Patch& other, int distance = 0) const;
  // The top-left pixel of what they share.
  Point Meeting(const Patch& other) const;
};

// Which of a number of things are joined.
class Partition {
 public:
  explicit Partition(std::size_t size = 0) : parent_(size) {
    std::iota(parent_.begin(), parent_.end(), 0);
  }

  int Find(int item) const { return parent_[item] == item ? item : Find(parent_[item]); }
  void Join(int a, int b) { parent_[Find(a)] = Find(b); }

 private:
  std::vector<int> parent_;
};

class Ink {
 public:
  // Follows the wires through corners, dots and contact numbers. Throws a Fault where a reader
  // could be in doubt.
  explicit Ink(const Diagram& diagram);

  // The straight stretches of wire.
  const std::vector<Patch>& Runs() const { return runs_; }
  int NetOfRun(int run) const { return nets_.Find(run); }

  // Of the one wire on which `what` must lie.
  int NetAt(Point point, const std::string& what) const;

 private:
  void JoinWhereRunsMeet(const Diagram& diagram);
  void CheckClearances() const;
  void JoinEqualNumbers(const std::vector<ContactMarker>& markers);

  std::vector<Patch> runs_;
  Partition nets_;
};

}  // namespace ferrowen::judge
