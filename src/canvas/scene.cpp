// Choosing the picture and the needle of each component from its state and the solution.
#include "canvas/scene.h"

#include <algorithm>

#include "canvas/shapes.h"

namespace ferrowen {
namespace {

// In the order of ComponentKind; each kind's pictures in the order of PictureNumber.
constexpr std::array<std::array<std::string_view, 5>, kind_count> component_pictures = {{
    {"source"},
    {"switch_open", "switch_closed"},
    {"lamp_off", "lamp_dim", "lamp_bright", "lamp_burnt"},
    {"resistor"},
    {"rheostat_0", "rheostat_1", "rheostat_2", "rheostat_3", "rheostat_4"},
    {"motor_0", "motor_1", "motor_2", "motor_3"},
    {"ammeter"},
    {"dual_ammeter"},
    {"voltmeter"},
    {"dual_voltmeter"},
    {"galvanometer"},
    {"dual_galvanometer"},
}};

// The place of the motor among the slot names is also its index in `motor_frames`. The motor must
// hold a slot: for one that holds none, the search would give the index just past the last slot.
int MotorFrame(const Editor& editor, ElementName motor) {
  const auto& slots = editor.experiment.motor_slot_names;
  return editor.motor_frames[std::ranges::find(slots, std::optional(motor)) - slots.begin()];
}

// The result is an index into the kind's row of `component_pictures`. For a switch or a rheostat
// the state itself is that index, so a rheostat at position 3 shows "rheostat_3". Kinds with a
// single picture fall through to 0.
int PictureNumber(const Editor& editor, const ComponentRecord& component) {
  switch (component.kind) {
    case ComponentKind::Switch:
    case ComponentKind::Rheostat: return component.state;
    // The values of the glow must keep the order of the lamp's pictures: off, dim, bright, burnt.
    case ComponentKind::Lamp: return static_cast<int>(editor.solution.Glow(component.name));
    case ComponentKind::Motor: return MotorFrame(editor, component.name);
    case ComponentKind::Source:
    case ComponentKind::Resistor:
    case ComponentKind::SingleAmmeter:
    case ComponentKind::DualAmmeter:
    case ComponentKind::SingleVoltmeter:
    case ComponentKind::DualVoltmeter:
    case ComponentKind::SingleGalvanometer:
    case ComponentKind::DualGalvanometer: break;
  }
  return 0;
}

Figure FigureOf(const Editor& editor, const ComponentRecord& component) {
  const auto& pictures = component_pictures[static_cast<std::size_t>(component.kind)];
  // Rows with fewer than five pictures are filled up with empty names, so each kind's number must
  // stay within its own pictures.
  return {.kind = component.kind,
          .position = component.position,
          .picture = pictures[PictureNumber(editor, component)],
          .label = editor.settings.show_labels
                       ? std::optional<Label>(
                             {component.name, LabelCornerOf(component.kind, component.position)})
                       : std::nullopt,
          .needle = NeedleOf(component.kind, editor.solution.Needle(component.name))};
}

}  // namespace

// Built afresh from the editor on each call, without changing it. The order of pushing is the
// order of drawing: components as they stand in the experiment, then wires, open wires above them,
// and the wire in progress on top.
Scene SceneOf(const Editor& editor) {
  Scene scene;
  for (const ComponentRecord& component : editor.experiment.components) {
    scene.figures.push_back(FigureOf(editor, component));
  }
  for (const WireRecord& wire : editor.experiment.wires) {
    scene.strokes.push_back({wire.points, wire.colour});
  }
  for (const OpenWireRecord& wire : editor.experiment.open_wires) {
    scene.strokes.push_back({wire.points, wire.colour});
  }
  // The wire in progress is held by the gesture, not by the experiment, so it is read from there.
  // During any other gesture `get_if` gives null and nothing is added.
  if (const auto* const wire = std::get_if<WireInProgress>(&editor.gesture)) {
    scene.strokes.push_back({wire->points, editor.current_wire_colour});
  }
  return scene;
}

}  // namespace ferrowen
