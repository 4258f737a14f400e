// Dragging a component, with its wires following like rubber bands.
#include "canvas/tools/move.h"

#include <utility>

#include "canvas/paths.h"
#include "canvas/shapes.h"

namespace ferrowen {
namespace {

// A wire with one end on the component is turned, for good, so that it starts there.
void CollectAttachedWires(Experiment& experiment, ComponentDrag& drag) {
  // Sorts the wires by how they will follow the drag, and saves each path with its index. The
  // indexes hold only as long as no wire is added or removed during the drag.
  const auto is_attached = [&](TerminalId end) { return TerminalComponent(end) == drag.name; };

  for (std::size_t i = 0; i < experiment.wires.size(); ++i) {
    WireRecord& wire = experiment.wires[i];
    // `StretchPath` moves the first point, so the end on the component has to come first.
    // Terminals and points are turned together, or the path would run against its ends. A wire
    // with both ends on the component needs no turning, as it is shifted whole.
    if (!is_attached(wire.from) && is_attached(wire.to) && !wire.points.empty()) {
      std::swap(wire.from, wire.to);
      wire.points = ReversePointList(std::move(wire.points));
    }
    if (!is_attached(wire.from)) continue;
    auto& list = is_attached(wire.to) ? drag.attached_both_ends_wires : drag.attached_one_end_wires;
    list.push_back({i, wire.points});
  }
  // Open wires are never turned, since their first point must remain the free end. They are
  // shifted whole, free end included.
  for (std::size_t i = 0; i < experiment.open_wires.size(); ++i) {
    const OpenWireRecord& wire = experiment.open_wires[i];
    if (is_attached(wire.terminal)) drag.attached_open_wires.push_back({i, wire.points});
  }
}

}  // namespace

void GrabComponentAt(Editor& editor, Point point) {
  const ComponentRecord* const component = FindComponentAt(editor.experiment, point);
  if (!component) return;

  // The start of the component and of the pointer are both kept, so that every later position is
  // computed from them and not from the previous one.
  ComponentDrag drag{.name = component->name, .press = point, .start = component->position};
  CollectAttachedWires(editor.experiment, drag);
  editor.selected_component_name = component->name;
  editor.gesture = std::move(drag);
}

// For a drag begun by `GrabComponentAt`, whose component must still exist. The wires are moved
// first, and the component's new record is handed over last.
void DragComponent(Editor& editor, const ComponentDrag& drag, Point point) {
  Experiment& experiment = editor.experiment;
  ComponentRecord moved = *FindComponent(experiment, drag.name);
  moved.position = KeepOnCanvas(moved.kind, drag.start + (point - drag.press), editor.canvas_size);

  // Taken from the position after `KeepOnCanvas`, so that wires go no further than their
  // component. A lamp dragged 50 to the right from 700 on a canvas 800 wide stops at 722, and its
  // wires are shifted by 22.
  const Point shift = moved.position - drag.start;
  for (const auto& [index, points] : drag.attached_open_wires) {
    experiment.open_wires[index].points = ShiftPath(points, shift);
  }
  for (const auto& [index, points] : drag.attached_both_ends_wires) {
    experiment.wires[index].points = ShiftPath(points, shift);
  }
  for (const auto& [index, points] : drag.attached_one_end_wires) {
    experiment.wires[index].points = StretchPath(points, shift);
  }
  SetComponentFields(editor, moved);
}

}  // namespace ferrowen
