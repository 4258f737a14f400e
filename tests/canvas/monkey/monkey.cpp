// What the monkey does, and how often.
#include "canvas/monkey/monkey.h"

#include "canvas/commands.h"
#include "canvas/mouse.h"
#include "canvas/shapes.h"

namespace ferrowen {
namespace {

// Works an editor with one weighted random call at a time. Poke decides first whether to change
// the tool, then whether to give a command, and otherwise passes on a mouse event. The tool left
// in the editor steers the next call: it sets the odds in Poke and, together with the selected
// wire, the places Aim points at. Events are rolled without regard to the one before, so a release
// without a press comes up too.
constexpr std::size_t crowd = 12;  // with more components than this it stops placing

template <typename Wire>
const PointList& PickPath(Dice& dice, const std::vector<Wire>& wires) {
  // Static because a reference to it is handed out. With no wires it is returned before an index
  // between 0 and -1 could be rolled.
  static const PointList none;
  return wires.empty() ? none : wires[dice.Between(0, static_cast<int>(wires.size()) - 1)].points;
}

const PointList* SelectedPath(const Editor& editor) {
  if (!editor.selected_wire) return nullptr;
  const auto [is_open, index] = *editor.selected_wire;
  return is_open ? &editor.experiment.open_wires.at(index).points
                 : &editor.experiment.wires.at(index).points;
}

}  // namespace

void Monkey::Poke(Editor& editor) {
  // With 12 components one more may still be placed. From 13 on a placing tool never reaches the
  // mouse, as each poke changes the tool again.
  const bool crowded =
      editor.current_tool == Tool::Place && editor.experiment.components.size() > crowd;
  const bool hasty = editor.current_tool == Tool::Place || editor.current_tool == Tool::Delete;
  if (crowded || dice_.OneIn(hasty ? 4 : 30)) {
    TakeTool(editor);
  } else if (dice_.OneIn(20)) {
    GiveCommand(editor);
  } else {
    UseMouse(editor);
  }
}

void Monkey::UseMouse(Editor& editor) {
  // Of 100 rolls, 33 press, 39 move, 20 release, 5 double-click, 2 press the right button and 1
  // cancels.
  const int roll = dice_.Between(0, 99);
  if (roll < 33) {
    OnCanvasLeftDown(editor, Aim(editor));
  } else if (roll < 72) {
    OnCanvasMouseMove(editor, Aim(editor));
  } else if (roll < 92) {
    OnCanvasLeftUp(editor);
  } else if (roll < 97) {
    OnCanvasDoubleClick(editor, Aim(editor));
  } else if (roll < 99) {
    OnCanvasRightDown(editor);
  } else {
    CancelCanvasGestures(editor);
  }
}

void Monkey::TakeTool(Editor& editor) {
  using enum ComponentKind;
  // Repeats are weights: a source or a lamp comes up twice in eleven. Dual meters are left to
  // double clicks on single ones.
  constexpr ComponentKind kinds[] = {Source,
                                     Source,
                                     Switch,
                                     Lamp,
                                     Resistor,
                                     Rheostat,
                                     Motor,
                                     SingleAmmeter,
                                     Lamp,
                                     SingleVoltmeter,
                                     SingleGalvanometer};
  constexpr Tool tools[] = {Tool::Select, Tool::Select, Tool::Wire,  Tool::Wire,
                            Tool::Wire,   Tool::Move,   Tool::Delete};
  if (dice_.OneIn(3)) {
    ChooseComponentTool(editor, dice_.Pick(kinds));
  } else {
    ChooseTool(editor, dice_.Pick(tools));
  }
}

void Monkey::GiveCommand(Editor& editor) {
  constexpr const char* values[] = {"3", "12", "0.5", "220", "1e9", "1e-6", "0", "-1", "", "x"};
  switch (dice_.Between(0, 9)) {
    case 0: return ToggleValueUnknown(editor);
    case 1: return ChooseWireColour(editor, dice_.Pick(std::array{black, Colour{200, 30, 90}}));
    case 2: return ResizeCanvas(editor, {dice_.Between(490, 900), dice_.Between(400, 700)});
    case 3:
      SetShowLabels(editor, !dice_.OneIn(3));
      return SetLampDamageMode(editor, static_cast<LampDamageMode>(dice_.OneIn(3)));
    case 4:
    case 5: return OnMotorTimerTick(editor, dice_.Between(0, 1));
    default: EnterValues(editor, {{dice_.Pick(all_quantities), dice_.Pick(values)}});
  }
}

Point Monkey::Aim(const Editor& editor) {
  const Experiment& experiment = editor.experiment;
  const Point shake{dice_.Between(-8, 8), dice_.Between(-8, 8)};
  const int roll = dice_.Between(0, 9);

  // A selected path takes rolls 0 to 5, because its ends can be pulled off. Without one, and with
  // no placing tool, 0 aims at a body, 1 to 4 at a post, 5 to 7 at a wire, and the rest anywhere.
  if (const PointList* const path = SelectedPath(editor); path && !path->empty() && roll < 6) {
    return (dice_.OneIn(2) ? path->front() : path->back()) + shake;
  }
  if (roll < 5 && !experiment.components.empty() && editor.current_tool != Tool::Place) {
    const ComponentRecord component = dice_.Pick(experiment.components);
    return (roll == 0 ? component.position + Point{40, 22}
                      : dice_.Pick(PostsOf(component)).anchor) +
           shake;
  }
  const PointList& path =
      dice_.OneIn(3) ? PickPath(dice_, experiment.open_wires) : PickPath(dice_, experiment.wires);
  if (roll < 8 && !path.empty()) return dice_.Pick(path) + shake;
  // Up to 5 pixels outside, so that gestures also run off the canvas.
  return {dice_.Between(-5, editor.canvas_size.width + 5),
          dice_.Between(-5, editor.canvas_size.height + 5)};
}

}  // namespace ferrowen
