// Deleting components and wires.
#include "canvas/tools/delete.h"

#include "canvas/paths.h"
#include "canvas/shapes.h"

namespace ferrowen {
namespace {

// Reaches further than the 8 pixels within which the select tool finds a wire.
constexpr int eraser_reach = 10;

// `name` is taken by value on purpose: the caller reads it from the very record that
// `RemoveComponent` takes out, and it is still needed for the wires afterwards.
void DeleteComponent(Experiment& experiment, ElementName name) {
  const auto is_attached = [name](TerminalId end) { return TerminalComponent(end) == name; };
  RemoveComponent(experiment, name);
  std::erase_if(experiment.wires, [&](const WireRecord& wire) {
    return is_attached(wire.from) || is_attached(wire.to);
  });
  std::erase_if(experiment.open_wires,
                [&](const OpenWireRecord& wire) { return is_attached(wire.terminal); });
}

// At most one wire and one open wire. False if there is neither.
bool DeleteWireAt(Experiment& experiment, Point point) {
  // Both searches always run, so where a wire and an open wire cross, one press deletes both.
  const auto wire = FindWireNear(experiment.wires, point, eraser_reach);
  if (wire) RemoveWire(experiment.wires, *wire);
  const auto open_wire = FindWireNear(experiment.open_wires, point, eraser_reach);
  if (open_wire) RemoveWire(experiment.open_wires, *open_wire);
  return wire || open_wire;
}

}  // namespace

// A component under the pointer shields the wires there. Whatever was deleted, the selection of a
// wire is dropped and the circuit refreshed last, once the lists are final.
void DeleteAt(Editor& editor, Point point) {
  if (const ComponentRecord* const component = FindComponentAt(editor.experiment, point)) {
    // Has to come before the deletion, as `component` points into the list that is about to
    // change.
    if (editor.selected_component_name == component->name) editor.selected_component_name.reset();
    DeleteComponent(editor.experiment, component->name);
  } else if (!DeleteWireAt(editor.experiment, point)) {
    // Nothing was hit, so the selection stays and the experiment does not count as modified.
    return;
  }
  editor.selected_wire.reset();  // its index may now be another wire's
  editor.experiment_modified = true;
  RefreshAfterUnwiring(editor);
}

}  // namespace ferrowen
