// The steps with which every tool and command ends.
#include "canvas/editor.h"

namespace ferrowen {

// Keeps the solution, hint and motor frames in step with the experiment. A change is made to the
// records first and then ends in `Refresh`, directly or through one of the functions that call it.
const ComponentRecord* SelectedComponent(const Editor& editor) {
  const std::optional<ElementName> name = editor.selected_component_name;
  return name ? FindComponent(editor.experiment, *name) : nullptr;
}

MotorMotion MotionInSlot(const Editor& editor, std::size_t slot) {
  const std::optional<ElementName> motor = editor.experiment.motor_slot_names[slot];
  return motor ? editor.solution.Motion(*motor) : MotorMotion{};
}

void ResetExperiment(Editor& editor) {
  // Every field not named here returns to its default, so a new field that must outlast an
  // experiment has to be listed.
  editor = {.settings = editor.settings,
            .canvas_size = editor.canvas_size,
            .current_wire_colour = editor.current_wire_colour};
}

void Refresh(Editor& editor) {
  if (editor.experiment.components.empty()) return ResetExperiment(editor);

  editor.solution = SolveCircuit(editor.experiment, editor.settings.lamp_damage_mode);
  editor.hint = editor.solution.status_hint;
  for (std::size_t slot = 0; slot < max_motors; ++slot) {
    // A motor that stands returns to its first frame, while one that still turns keeps its place.
    if (MotionInSlot(editor, slot).period == 0) editor.motor_frames[slot] = 0;
  }
}

void RefreshAfterUnwiring(Editor& editor) {
  // Must come before the solving, which would otherwise use the old ranges.
  ResetUnwiredDualMeters(editor.experiment);
  Refresh(editor);
}

void SetComponentFields(Editor& editor, const ComponentRecord& changed) {
  *FindComponent(editor.experiment, changed.name) = changed;
  editor.experiment_modified = true;
  Refresh(editor);
}

}  // namespace ferrowen
