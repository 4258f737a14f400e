// The changes that come from outside the canvas.
#include "canvas/commands.h"

#include <utility>

#include "canvas/mouse.h"
#include "canvas/panel.h"
#include "model/numbers.h"
#include "model/texts.h"

namespace ferrowen {
namespace {

// Carries out what is asked of the editor from outside the canvas: choosing tools, opening an
// experiment, changing settings and values, and turning motors. Commands that a gesture could
// disturb end it first, then change the editor. Those that touch the circuit or its display finish
// with `Refresh`, which solves again and replaces the hint. The selected component is the one that
// the value commands work on.
std::string_view HelpWith(Tool tool) {
  switch (tool) {
    case Tool::Select: return texts::selecting_help;
    case Tool::Move: return texts::moving_help;
    case Tool::Delete: return texts::deleting_help;
    case Tool::Brush: return texts::recolouring_help;
    case Tool::Wire: return texts::wiring_help;
    case Tool::Place: break;
  }
  return texts::placing_help;
}

void RepairLamps(Experiment& experiment) {
  for (ComponentRecord& component : experiment.components) {
    if (component.kind == ComponentKind::Lamp) component.state = lamp_usable;
  }
}

}  // namespace

void ChooseTool(Editor& editor, Tool tool) {
  CancelCanvasGestures(editor);
  editor.current_tool = tool;
  // Set last, because ending a gesture can refresh the editor, and that overwrites the hint.
  editor.hint = HelpWith(tool);
}

void ChooseComponentTool(Editor& editor, ComponentKind kind) {
  ChooseTool(editor, Tool::Place);
  editor.kind_to_place = kind;
}

void ChooseWireColour(Editor& editor, Colour colour) {
  editor.current_wire_colour = colour;
  // With the wire tool in hand nothing is cancelled, so a wire being drawn survives a change of
  // colour.
  if (editor.current_tool != Tool::Wire) ChooseTool(editor, Tool::Brush);
}

void OpenExperiment(Editor& editor, Experiment experiment) {
  // Clears the old selection, gesture, motor frames and modified mark, but keeps the settings. It
  // also puts the source in hand, so the select tool has to be chosen after it. If the new
  // experiment has no components, `Refresh` resets once more and the place tool stays in hand.
  ResetExperiment(editor);
  editor.experiment = std::move(experiment);
  editor.current_tool = Tool::Select;
  Refresh(editor);
}

void SetShowLabels(Editor& editor, bool show) {
  CancelCanvasGestures(editor);
  editor.settings.show_labels = show;
  Refresh(editor);
}

void SetLampDamageMode(Editor& editor, LampDamageMode mode) {
  CancelCanvasGestures(editor);
  // Copied after the gesture has ended, so that only what the new mode does to the components
  // counts as a modification.
  const std::vector<ComponentRecord> before = editor.experiment.components;
  editor.settings.lamp_damage_mode = mode;
  if (mode == LampDamageMode::PictureOnly) RepairLamps(editor.experiment);
  Refresh(editor);
  // A change of mode can repair lamps or burn them out.
  if (editor.experiment.components != before) editor.experiment_modified = true;
}

void ResizeCanvas(Editor& editor, Size size) {
  editor.canvas_size = size;
  // On an empty experiment `Refresh` would reset the editor, and a mere resize would take the
  // chosen tool out of the user's hand.
  if (!editor.experiment.components.empty()) Refresh(editor);
}

void ToggleValueUnknown(Editor& editor) {
  const ComponentRecord* const selected = SelectedComponent(editor);
  if (!selected || SettableQuantities(selected->kind).empty()) return;
  FindComponent(editor.experiment, selected->name)->value_unknown = !selected->value_unknown;
  editor.experiment_modified = true;
}

std::optional<ValueFault> EnterValues(Editor& editor,
                                      const std::map<Quantity, std::string>& typed) {
  CancelCanvasGestures(editor);
  const ComponentRecord* const selected = SelectedComponent(editor);
  if (!selected) return std::nullopt;

  // All values go into a copy first, so a fault in the second one leaves the first unchanged in
  // the experiment too.
  ComponentRecord changed = *selected;
  for (const Quantity quantity : SettableQuantities(changed.kind)) {
    const auto text = typed.find(quantity);
    if (text == typed.end()) continue;
    const std::optional<double> number = ParseNumber(text->second);
    if (number && !HoldsAsTyped(text->second, *number)) {
      return ValueFault{quantity, texts::NotHeldAsTyped(ToText(quantity))};
    }
    // What is no number is refused in the same words as a number out of range. A value that was
    // left as it stood stays, and so does a motor's resistance that a file gave it.
    const double value = number.value_or(-1);
    // Text such as "abc" arrives here as -1, which goes into the copy for `FindValueFault` to
    // judge.
    if (value != GetQuantity(changed, quantity)) SetQuantity(changed, quantity, value);
  }
  std::optional<ValueFault> fault = FindValueFault(changed);
  if (!fault) SetComponentFields(editor, changed);
  return fault;
}

void OnMotorTimerTick(Editor& editor, std::size_t slot) {
  const MotorMotion motion = MotionInSlot(editor, slot);
  if (motion.period == 0) return;
  int& frame = editor.motor_frames[slot];
  // Going backwards adds 3 rather than subtracting 1, so frame 0 leads to 3 and the remainder
  // never becomes negative.
  frame = (frame + (motion.forwards ? 1 : motor_frame_count - 1)) % motor_frame_count;
}

}  // namespace ferrowen
