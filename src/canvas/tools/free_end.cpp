// Selecting a wire, pulling one of its ends off a post, and dropping that end somewhere else.
#include "canvas/tools/free_end.h"

#include <algorithm>
#include <utility>

#include "canvas/paths.h"
#include "canvas/tools/wire.h"

namespace ferrowen {
namespace {

// Both distances are measured across and down separately, so the area around an end is a square of
// 20 pixels each way.
constexpr int wire_reach = 8;
constexpr int end_reach = 20;
// How far a wire is cut back from a post that refuses it, which takes it clear of the meter.
constexpr int cut_back_distance = 80;

// A wire's points run from its `from` to its `to`. An open wire's first point is its free end and
// its last is at the post named by `terminal`; the functions here rely on that order.
enum class End { First, Last };

// If both ends are within reach, the first one counts. A path without points has no end.
std::optional<End> FindEndNear(const PointList& points, Point point) {
  if (points.empty()) return std::nullopt;
  if (IsWithin(points.front(), point, end_reach)) return End::First;
  if (IsWithin(points.back(), point, end_reach)) return End::Last;
  return std::nullopt;
}

template <typename Wire>
bool HasEndNear(const std::vector<Wire>& wires, Point point) {
  return std::ranges::any_of(
      wires, [point](const Wire& wire) { return FindEndNear(wire.points, point).has_value(); });
}

// The drag keeps a copy of the path as it was at the press, and `DragFreeEnd` works from that
// copy. The index must stay valid until the drop, so no open wire may be removed in between.
void GrabFreeEnd(Editor& editor, std::size_t index, Point press) {
  editor.selected_wire = {.is_open = true, .index = index};
  editor.gesture = FreeEndDrag{press, {index, editor.experiment.open_wires[index].points}};
}

// The circuit is solved again as soon as the end is moved or let go.
void DetachEnd(Editor& editor, std::size_t index, End end, Point press) {
  Experiment& experiment = editor.experiment;
  // A reference into the list of wires, so the wire may only be removed after the open wire has
  // been made from it.
  const WireRecord& wire = experiment.wires[index];
  // The end pulled off has to become the first point. A wire from A to B with points p, q, r,
  // pulled off at A, becomes an open wire on B with p, q, r; pulled off at B, it becomes one on A
  // with r, q, p.
  experiment.open_wires.push_back(
      end == End::First ? OpenWireRecord{wire.to, wire.points, wire.colour}
                        : OpenWireRecord{wire.from, ReversePointList(wire.points), wire.colour});
  RemoveWire(experiment.wires, index);
  // Comes after the removal, so that it sees the meters without this wire.
  ResetUnwiredDualMeters(experiment);
  editor.experiment_modified = true;
  GrabFreeEnd(editor, experiment.open_wires.size() - 1, press);
}

void DeleteOpenWire(Editor& editor, std::size_t index) {
  RemoveWire(editor.experiment.open_wires, index);
  editor.selected_wire.reset();
  editor.experiment_modified = true;
  RefreshAfterUnwiring(editor);
}

// False if the press is on neither end of the wire.
bool PressEndOf(Editor& editor, WireSelection wire, Point press) {
  const Experiment& experiment = editor.experiment;
  const std::optional<End> end = FindEndNear(
      wire.is_open ? experiment.open_wires[wire.index].points : experiment.wires[wire.index].points,
      press);
  if (!end) return false;

  // Either end of a whole wire can be pulled off. An open wire is dragged by its free end, its
  // first point; a press on its last point, the one still on a post, deletes it.
  if (!wire.is_open) {
    DetachEnd(editor, wire.index, *end, press);
  } else if (end == End::First) {
    GrabFreeEnd(editor, wire.index, press);
  } else {
    DeleteOpenWire(editor, wire.index);
  }
  return true;
}

// A press near the end of any wire selects nothing, even if another wire passes there. Open wires
// are tried first, in keeping with their being drawn above the others.
std::optional<WireSelection> FindWireToSelect(const Experiment& experiment, Point point) {
  // Ends lie on posts, where a press is meant for the component.
  if (HasEndNear(experiment.wires, point) || HasEndNear(experiment.open_wires, point)) {
    return std::nullopt;
  }
  if (const auto index = FindWireNear(experiment.open_wires, point, wire_reach)) {
    return WireSelection{.is_open = true, .index = *index};
  }
  if (const auto index = FindWireNear(experiment.wires, point, wire_reach)) {
    return WireSelection{.is_open = false, .index = *index};
  }
  return std::nullopt;
}

// There are three outcomes. A refused wire stays open and is cut back. One that would return to
// its own terminal or double an existing wire is discarded. Any other becomes a whole wire from
// the new post to the old one.
void DropOnPost(Editor& editor, std::size_t index, const Post& post) {
  Experiment& experiment = editor.experiment;
  OpenWireRecord& wire = experiment.open_wires[index];
  if (!ClaimPost(editor, post)) {
    // This can leave no points at all; `DropFreeEnd` then removes the wire.
    wire.points = FilterPointsNear(std::move(wire.points), post.anchor, cut_back_distance);
    return;
  }
  if (wire.terminal != post.terminal && !WireExists(experiment, wire.terminal, post.terminal)) {
    // Makes the path start exactly on the post, since the end may be dropped anywhere within its
    // reach.
    wire.points.insert(wire.points.begin(), post.anchor);
    experiment.wires.push_back({post.terminal, wire.terminal, std::move(wire.points), wire.colour});
  }
  // `wire` refers into this list, so it must not be used from here on.
  RemoveWire(experiment.open_wires, index);
}

}  // namespace

// The ends of the selected wire are tried before a new choice is made. If that fails, the old
// selection is replaced, or cleared if no wire is found.
bool SelectWireOrEnd(Editor& editor, Point point) {
  if (editor.selected_wire && PressEndOf(editor, *editor.selected_wire, point)) return true;
  editor.selected_wire = FindWireToSelect(editor.experiment, point);
  return false;
}

// Each call stretches the path saved at the press by the whole way from there, so moves do not add
// up. With the press at (10, 10) and the pointer at (15, 12), the free end is 5 right and 2 below
// its old place.
void DragFreeEnd(Editor& editor, const FreeEndDrag& drag, Point point) {
  editor.experiment.open_wires[drag.open_wire.index].points =
      StretchPath(drag.open_wire.points, point - drag.press);
  editor.experiment_modified = true;
  Refresh(editor);
}

void DropFreeEnd(Editor& editor, std::size_t index) {
  Experiment& experiment = editor.experiment;
  // The end of the wire decides, not the pointer, which may have taken hold up to 20 pixels away
  // from it.
  if (const auto post = FindPostToDropOn(experiment, experiment.open_wires[index].points.front())) {
    DropOnPost(editor, index, *post);
  }
  // Runs after the drop, which may have emptied the path, and goes through all open wires. The
  // indexes may change here, so the gesture and the selection are cleared next.
  std::erase_if(experiment.open_wires, [](const OpenWireRecord& wire) {
    return wire.points.empty() || IsTooShortToKeep(wire.points.front(), wire.points.back());
  });
  editor.gesture = {};
  editor.selected_wire.reset();
  editor.experiment_modified = true;
  RefreshAfterUnwiring(editor);
}

}  // namespace ferrowen
