// Whatever the mouse does, the experiment stays one that can be saved, solved and drawn.
#include "canvas/monkey/monkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "canvas/commands.h"
#include "canvas/panel.h"
#include "canvas/paths.h"
#include "canvas/scene.h"
#include "canvas/shapes.h"
#include "files/experiment_text.h"
#include "schematic/derive/derive.h"
#include "schematic/draw/diagram.h"
#include "solver/texts.h"

namespace ferrowen {
namespace {

constexpr int events_per_round = 1000;

bool HaveSameTables(const Experiment& a, const Experiment& b) {
  return a.components == b.components && a.wires == b.wires && a.open_wires == b.open_wires;
}

// Grabbing a component turns wires round, and starting a wire claims a range. Neither is an edit.
Experiment Essence(Experiment experiment) {
  ResetUnwiredDualMeters(experiment);
  for (WireRecord& wire : experiment.wires) {
    if (wire.from < wire.to) continue;
    std::swap(wire.from, wire.to);
    std::ranges::reverse(wire.points);
  }
  return experiment;
}

void CheckTables(const Editor& editor) {
  const Experiment& experiment = editor.experiment;
  ASSERT_TRUE(HaveSameTables(ReadExperimentText(WriteExperimentText(experiment)), experiment));

  std::set<std::pair<TerminalId, TerminalId>> joined;
  for (const WireRecord& wire : experiment.wires) {
    ASSERT_TRUE(joined.insert(std::minmax(wire.from, wire.to)).second) << "a wire twice";
  }
  for (const OpenWireRecord& wire : experiment.open_wires) ASSERT_FALSE(wire.points.empty());
  ASSERT_EQ(editor.selected_component_name.has_value(), !PanelOf(editor).name.empty());
  ASSERT_EQ(SceneOf(editor).figures.size(), experiment.components.size());
}

// Of a meter's two positive posts, only that of the range in use will do.
bool IsOnPost(const Experiment& experiment, Point end, TerminalId terminal) {
  const ComponentRecord& component = *FindComponent(experiment, TerminalComponent(terminal));
  return std::ranges::any_of(PostsOf(component), [&](const Post& post) {
    return post.terminal == terminal && IsWithin(end, post.anchor, 1) &&
           (post.range == no_range_wired || post.range == component.state);
  });
}

// What conducts is seen to be joined.
void CheckWireEnds(const Experiment& experiment) {
  for (const WireRecord& wire : experiment.wires) {
    if (wire.points.empty()) continue;  // from the odd file
    ASSERT_TRUE(IsOnPost(experiment, wire.points.front(), wire.from)) << ToText(wire.from);
    ASSERT_TRUE(IsOnPost(experiment, wire.points.back(), wire.to)) << ToText(wire.to);
  }
  for (const OpenWireRecord& wire : experiment.open_wires) {
    ASSERT_TRUE(IsOnPost(experiment, wire.points.back(), wire.terminal)) << ToText(wire.terminal);
  }
}

// Wherever a press, a drag or a swap of forms leaves a component, its posts, a dual meter's dial
// and its name are on the canvas. A window made smaller may hide what lay there before.
void CheckInSight(const Editor& editor, const Experiment& before) {
  const Bounds canvas{0, editor.canvas_size.width - 1, 0, editor.canvas_size.height - 1};
  const Scene scene = SceneOf(editor);
  for (std::size_t i = 0; i < scene.figures.size(); ++i) {
    const ComponentRecord& component = editor.experiment.components[i];
    const ComponentRecord* const was = FindComponent(before, component.name);
    if (was && was->position == component.position && was->kind == component.kind) continue;

    for (const Post& post : PostsOf(component)) {
      ASSERT_TRUE(canvas.Contains(post.anchor)) << ToText(post.terminal);
    }
    const Size size = ShapeOf(component.kind).size;
    const auto other_form = OtherMeterForm(component.kind);
    if (other_form && size.width > ShapeOf(*other_form).size.width) {
      ASSERT_TRUE(canvas.Contains(component.position) &&
                  canvas.Contains(component.position + Point{size.width - 1, size.height - 1}))
          << "the dial of " << ToText(component.name);
    }
    if (const auto& label = scene.figures[i].label) {
      ASSERT_TRUE(canvas.Contains(label->corner)) << "the name of " << ToText(component.name);
    }
  }
}

// Between gestures, nothing is left over from the last one.
void CheckAtRest(const Editor& editor) {
  Editor fresh = editor;
  Refresh(fresh);
  for (const ComponentRecord& component : editor.experiment.components) {
    const ElementName name = component.name;
    ASSERT_EQ(editor.solution.Glow(name), fresh.solution.Glow(name));
    ASSERT_EQ(editor.solution.Motion(name), fresh.solution.Motion(name));
    ASSERT_EQ(editor.solution.Needle(name), fresh.solution.Needle(name));
    if (HasTwoRanges(component.kind)) {
      ASSERT_EQ(component.state != no_range_wired,
                IsTerminalWired(editor.experiment, PosTerminal(name)));
    }
  }
}

// A file may hold a wire that reaches to the end of the world, and one without a path.
Editor FromAnOddFile() {
  Editor editor;
  OpenExperiment(editor,
                 ReadExperimentText("FERROWEN\t3.1\n"
                                    "component\t电源1\t电源\t0\t90\t80\t6\t0\t0\t0\t0\t0\n"
                                    "component\t电灯1\t电灯\t0\t90\t220\t0\t10\t0\t6\t0\t0\n"
                                    "wire\t电源1∧\t电灯1∧\t116|86┇1000000|-1000000┇"
                                    "300|300┇-1000000|1000000┇106|274┇\t0\n"
                                    "wire\t电灯1∨\t电源1∨\t\t0\n"
                                    "end\n"));
  return editor;
}

struct Tally {
  int working_circuits = 0;
  int free_ends_dragged = 0;
  int diagrams = 0;
};

void PlayRound(int seed, Tally& tally) {
  Monkey monkey(seed);
  Editor editor = seed % 2 == 0 ? Editor{} : FromAnOddFile();
  for (int event = 0; event < events_per_round; ++event) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", event " << event);
    const Experiment before = Essence(editor.experiment);
    // Pulling an end off a post is an edit, but a lamp burns out from it only at the next event.
    editor.experiment_modified &= std::holds_alternative<FreeEndDrag>(editor.gesture);
    monkey.Poke(editor);

    ASSERT_NO_FATAL_FAILURE(CheckTables(editor));
    ASSERT_NO_FATAL_FAILURE(CheckWireEnds(editor.experiment));
    ASSERT_NO_FATAL_FAILURE(CheckInSight(editor, before));
    if (std::holds_alternative<std::monostate>(editor.gesture)) {
      ASSERT_NO_FATAL_FAILURE(CheckAtRest(editor));
    }
    ASSERT_TRUE(editor.experiment_modified || editor.experiment.components.empty() ||
                HaveSameTables(Essence(editor.experiment), before))
        << "an edit that would be lost without a prompt";

    tally.working_circuits += editor.solution.status_hint.starts_with(texts::circuit_complete);
    tally.free_ends_dragged += std::holds_alternative<FreeEndDrag>(editor.gesture);
    if (event % 25 != 0) continue;
    const auto derived = DeriveSchematic(editor.experiment);
    if (const auto* const schematic = std::get_if<Schematic>(&derived)) {
      tally.diagrams += !LayOutDiagram(*schematic).symbols.empty();
    }
  }
}

TEST(Monkey, CannotBreakTheEditor) {
  Tally tally;
  for (int seed = 0; seed < Rounds(40); ++seed) ASSERT_NO_FATAL_FAILURE(PlayRound(seed, tally));

  // A monkey that builds nothing would prove nothing.
  EXPECT_GT(tally.working_circuits, 1000);
  EXPECT_GT(tally.free_ends_dragged, 100);
  EXPECT_GT(tally.diagrams, 100);
}

}  // namespace
}  // namespace ferrowen
