// An experiment while it is being worked on: its solution, the tool in hand and the gesture under
// way. Everything that the window shows follows from this value.
#pragma once

#include <string>
#include <variant>

#include "canvas/texts.h"
#include "model/experiment.h"
#include "solver/solver.h"

namespace ferrowen {

enum class Tool {
  Select,
  Move,
  Delete,
  Brush,  // taken up at the colour bar; the palette has no button for it
  Wire,
  Place,
};

struct DisplaySettings {
  bool show_labels = true;
  LampDamageMode lamp_damage_mode = LampDamageMode::BurnsOut;
};

struct WireSelection {
  bool is_open = false;  // whether `index` counts in `open_wires` rather than in `wires`
  std::size_t index = 0;

  friend bool operator==(WireSelection, WireSelection) = default;
};

// A wire's path as it was when a drag began. Every move starts from this, so that rounding does not
// add up.
struct AttachedWireRecord {
  std::size_t index = 0;
  PointList points;
};

struct WireInProgress {
  TerminalId start;
  PointList points;
};

struct ComponentDrag {
  ElementName name;
  Point press;
  Point start;  // the component's position at the press
  std::vector<AttachedWireRecord> attached_one_end_wires;
  std::vector<AttachedWireRecord> attached_both_ends_wires;
  std::vector<AttachedWireRecord> attached_open_wires;
};

struct FreeEndDrag {
  Point press;
  AttachedWireRecord open_wire;
};

// While there is one, nothing else may add records to the tables or remove any.
using Gesture = std::variant<std::monostate, WireInProgress, ComponentDrag, FreeEndDrag>;

inline constexpr int motor_frame_count = 4;

struct Editor {
  // These outlast an experiment.
  DisplaySettings settings;
  Size canvas_size{490, 400};
  Colour current_wire_colour = black;

  Experiment experiment;
  bool experiment_modified = false;
  Solution solution;
  std::array<int, max_motors> motor_frames{};  // by motor slot

  Tool current_tool = Tool::Place;
  ComponentKind kind_to_place = ComponentKind::Source;
  Gesture gesture;
  std::optional<ElementName> selected_component_name;
  std::optional<WireSelection> selected_wire;

  std::string hint{texts::placing_help};  // help with a tool, or the solution's status hint
};

// Null if none is selected.
const ComponentRecord* SelectedComponent(const Editor& editor);

// How the motor in a slot turns. That of an empty slot stands.
MotorMotion MotionInSlot(const Editor& editor, std::size_t slot);

// Starts an empty experiment, with the source in hand.
void ResetExperiment(Editor& editor);

// Ends every change of the circuit: solves it, or starts afresh if no component is left.
void Refresh(Editor& editor);

// The same after a wire was removed or abandoned, which may have freed a meter's range.
void RefreshAfterUnwiring(Editor& editor);

// Replaces the record of the component of that name, and refreshes.
void SetComponentFields(Editor& editor, const ComponentRecord& changed);

}  // namespace ferrowen
