// Placing components.
#include "canvas/tools/place.h"

#include "canvas/shapes.h"
#include "solver/texts.h"

namespace ferrowen {

std::optional<std::string_view> PlaceComponent(Editor& editor, Point point) {
  Experiment& experiment = editor.experiment;
  const ComponentKind kind = editor.kind_to_place;
  if (!HasRoomFor(experiment, kind)) {
    return kind == ComponentKind::Source ? texts::only_one_source : texts::only_ten_motors;
  }

  // At the edge it goes as far as a drag would take it, so that none of its posts is out of sight.
  const ComponentRecord component =
      NewComponent(kind, NextNumber(experiment, kind),
                   KeepOnCanvas(kind, point - ShapeOf(kind).held_at, editor.canvas_size));
  AddComponent(experiment, component);
  editor.selected_component_name = component.name;
  editor.experiment_modified = true;
  // The component has no wire yet, so the last solution stands.
  if (kind == ComponentKind::Source) editor.hint = editor.solution.status_hint = texts::no_loop;
  return std::nullopt;
}

}  // namespace ferrowen
