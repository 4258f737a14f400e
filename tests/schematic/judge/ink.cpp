// Following the wires of a diagram.
#include "schematic/judge/ink.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace ferrowen::judge {
namespace {

// Wires that come this close look joined.
constexpr int blur = 2;

bool IsHorizontal(const Patch& run) { return run.top == run.bottom; }

// Strokes that continue or overlap one another make one run.
std::vector<Patch> MergeIntoRuns(const std::vector<DiagramLine>& lines) {
  std::vector<Patch> strokes;
  for (const auto& [from, to] : lines) {
    if (from.x != to.x && from.y != to.y) throw Fault{"a wire slants from " + PointText(from)};
    if (from != to) strokes.push_back(Patch::Between(from, to));
  }
  // Horizontal strokes come first, by row and then left edge; vertical ones follow, by column and
  // then top. A stroke that extends a run thus comes right after it, and comparing with the last
  // run is enough.
  std::ranges::sort(strokes, {}, [](const Patch& stroke) {
    return IsHorizontal(stroke) ? std::tuple(0, stroke.top, stroke.left)
                                : std::tuple(1, stroke.left, stroke.top);
  });

  std::vector<Patch> runs;
  for (const Patch& stroke : strokes) {
    if (runs.empty() || IsHorizontal(runs.back()) != IsHorizontal(stroke) ||
        !runs.back().Touches(stroke)) {
      runs.push_back(stroke);
    }
    // The sort has settled the left and top edges. Taking the larger far edge keeps a run from 0
    // to 50 whole when a stroke from 10 to 20 follows.
    runs.back().right = std::max(runs.back().right, stroke.right);
    runs.back().bottom = std::max(runs.back().bottom, stroke.bottom);
  }
  return runs;
}

bool GoesOnBeyond(const Patch& run, Point point) {
  return IsHorizontal(run) ? run.left < point.x && point.x < run.right
                           : run.top < point.y && point.y < run.bottom;
}

// Both runs must carry on past the shared pixel. A row at y 10 and a column at x 10, both from 0
// to 20, cross at (10, 10); if the column stopped at y 10, they would form a T and be joined
// without a dot.
bool Cross(const Patch& a, const Patch& b) {
  return a.Touches(b) && GoesOnBeyond(a, a.Meeting(b)) && GoesOnBeyond(b, a.Meeting(b));
}

}  // namespace

std::string PointText(Point point) {
  return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

Patch Patch::Between(Point a, Point b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Patch Patch::Around(Point centre, int dx, int dy) {
  return Between(centre - Point{dx, dy}, centre + Point{dx, dy});
}

bool Patch::Touches(const Patch& other, int distance) const {
  return left - distance <= other.right && other.left - distance <= right &&
         top - distance <= other.bottom && other.top - distance <= bottom;
}

Point Patch::Meeting(const Patch& other) const {
  return {std::max(left, other.left), std::max(top, other.top)};
}

// runs_ is declared before nets_, so its size is known in time. Clearances come before equal
// numbers, so wires linked by number alone must still keep apart. NetAt is called here for its
// throw when a dot is on no wire.
Ink::Ink(const Diagram& diagram) : runs_(MergeIntoRuns(diagram.lines)), nets_(runs_.size()) {
  JoinWhereRunsMeet(diagram);
  CheckClearances();
  for (const Point dot : diagram.dots) NetAt(dot, "a dot");
  JoinEqualNumbers(diagram.markers);
}

// Several runs may pass through the point if they are one net already. The result is a root in
// nets_, which a later Join can replace.
int Ink::NetAt(Point point, const std::string& what) const {
  std::optional<int> net;
  for (int i = 0; i < std::ssize(runs_); ++i) {
    if (!runs_[i].Touches(Patch::Around(point))) continue;
    if (net && net != NetOfRun(i)) throw Fault{what + " lies on a crossing at " + PointText(point)};
    net = NetOfRun(i);
  }
  if (!net) throw Fault{what + " is on no wire at " + PointText(point)};
  return *net;
}

void Ink::JoinWhereRunsMeet(const Diagram& diagram) {
  for (int i = 0; i < std::ssize(runs_); ++i) {
    for (int j = 0; j < i; ++j) {
      if (!runs_[i].Touches(runs_[j])) continue;
      const Point point = runs_[i].Meeting(runs_[j]);
      if (!Cross(runs_[i], runs_[j]) || std::ranges::count(diagram.dots, point) > 0) {
        nets_.Join(i, j);
      }
    }
  }
}

void Ink::CheckClearances() const {
  for (int i = 0; i < std::ssize(runs_); ++i) {
    for (int j = 0; j < i; ++j) {
      const Patch &a = runs_[i], &b = runs_[j];
      // Runs that share a pixel without crossing are joined by now, so this catches edges one or
      // two pixels apart.
      if (a.Touches(b, blur) && !Cross(a, b) && NetOfRun(i) != NetOfRun(j)) {
        throw Fault{"two wires all but touch at " + PointText(a.Meeting(b))};
      }
    }
  }
}

void Ink::JoinEqualNumbers(const std::vector<ContactMarker>& markers) {
  std::map<int, std::vector<int>> nets_with;
  for (const ContactMarker& marker : markers) {
    nets_with[marker.number].push_back(NetAt(marker.point, "a contact number"));
  }
  for (auto& [number, nets] : nets_with) {
    // Sorting puts equal nets side by side: 3, 7, 3 becomes 3, 3, 7 and is refused, because two
    // markers of one number share a wire.
    std::ranges::sort(nets);
    if (nets.size() == 1 || std::ranges::adjacent_find(nets) != nets.end()) {
      throw Fault{"contact " + std::to_string(number) + " has no partner on another wire"};
    }
    for (const int net : nets) nets_.Join(net, nets.front());
  }
}

}  // namespace ferrowen::judge
