// Selecting and operating components, and recolouring wires.
#include "canvas/tools/select.h"

#include <algorithm>

#include "canvas/paths.h"
#include "canvas/shapes.h"
#include "canvas/tools/free_end.h"

namespace ferrowen {
namespace {

constexpr int brush_reach = 15;

void SetState(Editor& editor, ComponentRecord component, int state) {
  if (component.state == state) return;
  component.state = state;
  SetComponentFields(editor, component);
}

void RecolourWire(Editor& editor, Point point) {
  const auto recolour = [&](auto& wires) {
    const auto index = FindWireNear(wires, point, brush_reach);
    if (index) wires[*index].colour = editor.current_wire_colour;
    return index.has_value();
  };
  if (recolour(editor.experiment.open_wires) || recolour(editor.experiment.wires)) {
    editor.experiment_modified = true;
    Refresh(editor);
  }
}

// Open wires do not count.
bool HasWire(const Experiment& experiment, ElementName name) {
  return std::ranges::any_of(experiment.wires, [name](const WireRecord& wire) {
    return TerminalComponent(wire.from) == name || TerminalComponent(wire.to) == name;
  });
}

// The other form of a meter has its posts elsewhere. Of two ranges, a wire goes to the high one.
void CarryOpenWiresOver(Experiment& experiment, ComponentRecord& meter) {
  for (const Post& post : PostsOf(meter)) {
    if (post.range == low_range_wired) continue;
    for (OpenWireRecord& wire : experiment.open_wires) {
      if (wire.terminal != post.terminal) continue;
      if (!wire.points.empty()) wire.points.back() = post.anchor;
      if (post.range != no_range_wired) SetWiredRange(meter, post.range);
    }
  }
}

// The meter is in no circuit, so the last solution stands. A dual meter is the larger, and near the
// far edges it moves in, so that its dial and its posts can be seen.
void SwapMeterForm(Editor& editor, ComponentRecord& meter, ComponentKind form) {
  ComponentRecord swapped = NewComponent(form, meter.name.Number(),
                                         KeepOnCanvas(form, meter.position, editor.canvas_size));
  swapped.value_unknown = meter.value_unknown;
  if (PrefixOf(form) == NamePrefix::Galvanometer) swapped.rated_current = meter.rated_current;
  meter = swapped;
  CarryOpenWiresOver(editor.experiment, meter);
  editor.experiment_modified = true;
}

}  // namespace

void SelectAt(Editor& editor, Point point) {
  const bool brush = editor.current_tool == Tool::Brush;
  bool took_wire_end = false;
  if (brush) {
    RecolourWire(editor, point);
  } else {
    took_wire_end = SelectWireOrEnd(editor, point);
  }

  const ComponentRecord* const component = FindComponentAt(editor.experiment, point);
  if (!component) return;
  editor.selected_component_name = component->name;
  // A rheostat's posts lie in the band of its track, and the brush is for wires only.
  if (took_wire_end || brush) return;
  if (const auto position = FindSliderPositionAt(*component, point)) {
    SetState(editor, *component, *position);
  }
}

void OperateComponentAt(Editor& editor, Point point) {
  const ComponentRecord* const component = FindComponentAt(editor.experiment, point);
  if (!component) return;
  editor.selected_component_name = component->name;

  const std::optional<ComponentKind> other_form = OtherMeterForm(component->kind);
  if (component->kind == ComponentKind::Switch) {
    SetState(editor, *component, component->state == switch_open ? switch_closed : switch_open);
  } else if (component->kind == ComponentKind::Lamp &&
             editor.settings.lamp_damage_mode == LampDamageMode::BurnsOut) {
    SetState(editor, *component, lamp_usable);
  } else if (other_form && !HasWire(editor.experiment, component->name)) {
    SwapMeterForm(editor, *FindComponent(editor.experiment, component->name), *other_form);
  }
}

}  // namespace ferrowen
