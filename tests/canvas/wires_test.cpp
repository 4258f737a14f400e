// Drawing, recolouring, deleting and re-plugging wires.
#include <functional>
#include <map>

#include "hand.h"
#include "solver/texts.h"

namespace ferrowen {
namespace {

using enum ComponentKind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// New wires are black until a colour is chosen, so this one shows when a colour was taken over.
constexpr Colour green{0, 160, 0};

using Wires = Hand;

TEST_F(Wires, RunFromAnchorToAnchorInTheChosenColour) {
  Place(Resistor, {200, 100});
  ChooseTool(editor, Tool::Wire);
  // With the wire tool in hand a colour applies to the next wire and the tool stays. From the
  // selection tool the same call takes up the brush.
  ChooseWireColour(editor, green);
  Click({195, 130});
  OnCanvasMouseMove(editor, {250, 180});
  EXPECT_EQ(editor.hint, texts::wiring_help);
  Click({280, 140});
  // The press at (195, 130) is kept as a point after the anchor (204, 134), but the closing press
  // at (280, 140) is not: the path goes from the last move straight to the anchor (272, 134).
  EXPECT_THAT(experiment.wires,
              ElementsAre(WireRecord{Terminal("电阻1∧"),
                                     Terminal("电阻1∨"),
                                     {{204, 134}, {195, 130}, {250, 180}, {272, 134}},
                                     green}));
  EXPECT_EQ(editor.hint, texts::no_source);

  // The second click of a double click starts the next wire.
  OnCanvasDoubleClick(editor, {280, 140});
  OnCanvasMouseMove(editor, {340, 170});
  // No post is near, so the wire stays open and ends at the last move, (340, 170). An open path is
  // stored from its free end to its post, the reverse of how it was drawn.
  Click({342, 171});
  EXPECT_THAT(
      experiment.open_wires,
      ElementsAre(OpenWireRecord{Terminal("电阻1∨"), {{340, 170}, {280, 140}, {272, 134}}, green}));
}

TEST_F(Wires, ThatAddNothingAreThrownAway) {
  BuildLitLamp();
  const Experiment before = experiment;
  // In turn: a post joined to itself, a pair that is already joined, named the other way round,
  // and a free end that comes back to 69 pixels across and down from its own post. That is too
  // near, however far the path went in between.
  Connect("电源1∧", "电源1∧", {300, 400});
  Connect("电灯1∧", "电源1∧", {300, 400});
  Draw({PostOf("电灯1∨"), {900, 600}, PostOf("电灯1∨") + Point{69, 69}});
  EXPECT_EQ(experiment, before);
  EXPECT_FALSE(editor.experiment_modified);
}

TEST_F(Wires, TheRightButtonDropsTheWireAndThenTheTool) {
  BuildLitLamp();
  Click(Tool::Wire, PostOf("电灯1∧"));
  OnCanvasRightDown(editor);
  // Were the wire still in hand, this click would leave it here as an open one.
  Click({700, 500});
  EXPECT_THAT(experiment.open_wires, IsEmpty());
  EXPECT_EQ(editor.current_tool, Tool::Wire);

  ChooseComponentTool(editor, Lamp);
  OnCanvasRightDown(editor);
  EXPECT_EQ(editor.current_tool, Tool::Select);
  EXPECT_EQ(editor.hint, texts::circuit_complete);
}

TEST_F(Wires, TheBrushRecoloursOneAndPrefersAnOpenOne) {
  BuildLitLamp();
  Draw({PostOf("电灯1∧"), {300, 300}, {300, 500}});
  ChooseTool(editor, Tool::Select);
  ChooseWireColour(editor, green);
  editor.experiment_modified = false;
  // The open wire runs down x = 300, so this press is 16 pixels off, one more than the brush
  // reaches.
  Click({316, 400});
  EXPECT_FALSE(editor.experiment_modified);

  // Both wires pass through (300, 300), which is 15 pixels away on each axis and just within
  // reach. The open one is taken.
  Click({315, 315});
  EXPECT_EQ(experiment.open_wires[0].colour, green);
  EXPECT_EQ(experiment.wires[0].colour, black);
  EXPECT_TRUE(editor.experiment_modified);

  OnCanvasRightDown(editor);
  // The brush is down, so this click on the second wire must not colour it.
  Click({300, 30});
  EXPECT_EQ(experiment.wires[1].colour, black);

  // Choosing another tool puts the brush down too.
  ChooseWireColour(editor, green);
  Click(Tool::Select, {300, 30});
  EXPECT_EQ(experiment.wires[1].colour, black);
  EXPECT_EQ(editor.selected_wire, (WireSelection{.index = 1}));
}

TEST_F(Wires, AreWithinReachBetweenTheirPointsToo) {
  Place(Resistor, {100, 100});
  Place(Resistor, {568, 500});
  // Two taps make one diagonal, from (172, 134) to (572, 534).
  Click(Tool::Wire, PostOf("电阻1∨"));
  Click(PostOf("电阻2∧"));
  // Set directly, because ChooseWireColour would also change the tool. The wire is black, and
  // brushing it black would look like a miss.
  editor.current_wire_colour = green;

  const Editor before = editor;
  struct Reach {
    Tool tool;
    int reach;
    Point around = {372, 334};
    bool selected = false;  // a press near an end of the selected wire pulls that end off
  };
  const Reach reaches[] = {{Tool::Select, 8},
                           {Tool::Delete, 10},
                           {Tool::Brush, 15},
                           {Tool::Select, 20, {572, 534}, true}};
  for (const auto& [tool, reach, around, selected] : reaches) {
    // The reach is a square around a point of the path. Across this diagonal both corners at the
    // full reach touch it, and one pixel further no point is near enough on both axes. The last
    // press lies on the line but 100 pixels past its end, so only the stretch between the points
    // may count.
    const std::pair<Point, bool> presses[] = {{around + Point{reach, -reach}, true},
                                              {around + Point{-reach, reach}, true},
                                              {around + Point{reach + 1, -reach}, false},
                                              {{672, 634}, false}};
    for (const auto& [press, hits] : presses) {
      // A hit may delete or recolour the wire, so each press starts from the copy. The assignment
      // fills the same editor, and the reference to its experiment stays good.
      editor = before;
      // This selects the wire by its middle. A press that then misses must also clear the
      // selection, or it would count as a hit below.
      if (selected) Click(Tool::Select, around - Point{100, 100});
      Click(tool, press);
      // The selection tool leaves a selected wire, the eraser and the brush a changed experiment;
      // either is a hit.
      EXPECT_EQ(editor.selected_wire || experiment != before.experiment, hits)
          << "reach " << reach << " at " << press.x << ' ' << press.y;
    }
  }
}

TEST_F(Wires, TheEraserTakesOneOfEachSortAndForgetsTheSelection) {
  BuildLitLamp();
  Draw({PostOf("电灯1∧"), {300, 300}, {300, 500}});
  Click(Tool::Select, {300, 30});
  // 11 pixels from the stretch at x = 300, while the eraser reaches 10.
  Click(Tool::Delete, {311, 400});
  EXPECT_THAT(experiment.wires, SizeIs(2));
  EXPECT_THAT(experiment.open_wires, SizeIs(1));
  // 10 pixels from the corner that the open wire shares with the first wire, so both go and the
  // lamp loses its loop.
  Click({310, 310});
  EXPECT_THAT(experiment.open_wires, IsEmpty());
  EXPECT_EQ(Glow(), LampGlow::Off);

  // This wire gets the index of the one that was selected.
  Connect("电源1∧", "电灯1∧", {300, 400});
  ChooseTool(editor, Tool::Select);
  // Were the old selection kept, this drag would pull the new wire's end off and leave one wire.
  Drag(PostOf("电灯1∧"), {700, 500});
  EXPECT_THAT(experiment.wires, SizeIs(2));
}

TEST_F(Wires, AnEndCanBePulledOffAndPluggedInAgain) {
  BuildLitLamp();
  // Ends come off a selected wire only, so it is picked first, here 8 pixels from its corner, the
  // full reach.
  Click(Tool::Select, {300, 308});
  Drag(PostOf("电灯1∧"), {600, 500});
  ASSERT_THAT(experiment.open_wires, SizeIs(1));
  EXPECT_EQ(experiment.open_wires[0].terminal, Terminal("电源1∧"));
  EXPECT_EQ(experiment.open_wires[0].points.front(), (Point{600, 500}));
  EXPECT_EQ(Glow(), LampGlow::Off);
  EXPECT_TRUE(editor.experiment_modified);

  editor.experiment_modified = false;
  // The wire is now an open one and is selected again by a point of its path.
  Click(experiment.open_wires[0].points[2]);
  Drag({600, 500}, PostOf("电灯1∧") + Point{5, 5});
  EXPECT_THAT(experiment.open_wires, IsEmpty());
  // Pulling the end off took the wire out of the list, so it comes back behind the other one, at
  // index 1, starting from the end that was plugged in. The drop was 5 pixels off, but the path
  // ends on the anchor.
  EXPECT_EQ(experiment.wires.at(1).from, Terminal("电灯1∧"));
  EXPECT_EQ(experiment.wires[1].points.front(), PostOf("电灯1∧"));
  EXPECT_EQ(experiment.wires[1].points.back(), PostOf("电源1∧"));
  EXPECT_EQ(Glow(), LampGlow::Bright);
  EXPECT_TRUE(editor.experiment_modified);
}

TEST_F(Wires, ADragOfAnEndThatIsCutShortEndsLikeARelease) {
  BuildLitLamp();
  Click(Tool::Select, {300, 300});
  OnCanvasLeftDown(editor, PostOf("电源1∧"));
  // 5 pixels is still near enough to the post for a release to plug the end in again.
  OnCanvasMouseMove(editor, PostOf("电源1∧") + Point{0, -5});
  // The copy includes the gesture in progress, so each interruption below can start in the middle
  // of the same drag.
  const Editor dragging = editor;
  OnCanvasLeftUp(editor);
  const Experiment released = experiment;

  const std::map<std::string, std::function<void()>> interruptions = {
      {"off the canvas",
       [&] {
         // Just above the top edge, with the button still held.
         OnCanvasMouseMove(editor, {126, -1});
       }},
      {"another tool", [&] { ChooseTool(editor, Tool::Move); }},
      {"another press",
       [&] {
         // A second press without a release between, as when the release was lost.
         OnCanvasLeftDown(editor, {700, 500});
       }},
  };
  for (const auto& [interruption, happen] : interruptions) {
    editor = dragging;
    happen();
    EXPECT_EQ(experiment, released) << interruption;
    EXPECT_EQ(Glow(), LampGlow::Bright) << interruption;
  }
}

TEST_F(Wires, TakingAnEndOffARheostatLeavesItsSliderAlone) {
  Place(Rheostat, {100, 100});
  Place(Resistor, {500, 100});
  const Editor unwired = editor;
  for (const char* const post : {"变阻器1左∧", "变阻器1左∨", "变阻器1右∨"}) {
    editor = unwired;
    Connect(post, "电阻1∧", {300, 300});
    Click(Tool::Select, {300, 300});
    Drag(PostOf(post), {100, 500});
    EXPECT_THAT(experiment.open_wires, SizeIs(1)) << post;
    // The whole record is compared, so a drag that took hold of the rheostat or its slider in
    // place of the wire's end would show.
    EXPECT_EQ(Component("变阻器1"), unwired.experiment.components[0]) << post;
  }
}

TEST_F(Wires, AnEndDroppedWhereItAddsNothingTakesItsWireAway) {
  BuildLitLamp();
  const Experiment before = experiment;
  // The drops are the wire's own post, a post already joined to it, and a place too near its own
  // post. Each takes the open wire away entirely, so the next round needs no reset.
  for (const Point drop : {PostOf("电源1∧"), PostOf("电灯1∧"), PostOf("电源1∧") + Point{-69, 69}}) {
    Draw({PostOf("电源1∧"), {100, 400}, {100, 600}});
    Click(Tool::Select, {100, 400});
    Drag({100, 600}, drop);
    EXPECT_EQ(experiment, before);
  }
}

// A dual ammeter with a wire from its low range to a resistor.
class DualMeter : public Hand {
 protected:
  static constexpr Point low{166, 186};
  // Both positive posts belong to one terminal, and PostOf gives the low one. The high one can
  // only be pressed by its place.
  static constexpr Point high{193, 186};
  static constexpr Point middle{300, 400};

  DualMeter() {
    Place(DualAmmeter, {100, 100});
    Place(Resistor, {500, 100});
  }
  void WireLowRange() { Connect("电流表1∧", "电阻1∧", middle); }
  double Range() const { return Component("电流表1").rated_current; }
};

TEST_F(DualMeter, RefusesItsOtherRangeWhileOneHasAWire) {
  WireLowRange();
  // The low range is in use, so this end finds no post that will take it, and the range stays at
  // 0.6.
  Draw({PostOf("电阻1∨"), {600, 300}, high});
  EXPECT_THAT(experiment.wires, SizeIs(1));
  EXPECT_EQ(Range(), 0.6);

  // A free end is cut back until it is clear of the meter.
  Draw({PostOf("电阻1∨"), {600, 500}, {700, 500}, {800, 500}});
  Click(Tool::Select, {600, 500});
  Drag({800, 500}, high);
  EXPECT_THAT(experiment.wires, SizeIs(1));
  EXPECT_EQ(experiment.open_wires.at(0).points.front(), (Point{236, 312}));
  EXPECT_EQ(Range(), 0.6);

  // The wire that holds the range can itself be moved over.
  Click(middle);
  // Once its only wire is off the low post the meter is free, so the high post accepts the same
  // end.
  Drag(low, high);
  EXPECT_THAT(experiment.wires, SizeIs(1));
  EXPECT_EQ(Component("电流表1").state, high_range_wired);
}

TEST_F(DualMeter, AWireThatIsCutBackKeepsItsAttachedEnd) {
  WireLowRange();
  Draw({PostOf("电流表1∨"), {123, 500}, {400, 500}, PostOf("电阻1∨")});
  Click(Tool::Select, {123, 500});
  // The high post refuses this end while the other wire holds the low range. Only the loose end
  // may be shortened: the last point has to stay on the meter's negative post.
  Drag(PostOf("电阻1∨"), high);
  ASSERT_THAT(experiment.open_wires, SizeIs(1));
  EXPECT_EQ(experiment.open_wires[0].points.back(), PostOf("电流表1∨"));
}

TEST_F(DualMeter, AnOpenWireThatIsCutBackToNothingIsDiscarded) {
  WireLowRange();
  // The path stays close below the meter, so keeping clear of it uses up the whole wire.
  Draw({PostOf("电流表1∨"), {123, 230}, {123, 260}});
  Click(Tool::Select, {123, 230});
  Drag({123, 260}, high);
  EXPECT_THAT(experiment.open_wires, IsEmpty());
}

TEST_F(DualMeter, IsFreedOnEveryPathOnWhichItLosesItsWire) {
  // The range is claimed by the press alone. The paths that begin with this must free it although
  // no wire was ever stored.
  const auto start = [&] { Click(Tool::Wire, low); };
  const auto select_open_wire = [&] {
    Draw({low, middle, {300, 600}});
    Click(Tool::Select, middle);
  };
  // clang-format off
  const std::map<std::string, std::function<void()>> paths = {
      {"right button",        [&] { start(); OnCanvasRightDown(editor); }},
      {"off the canvas",      [&] { start(); OnCanvasMouseMove(editor, {-1, 50}); }},
      {"another tool",        [&] { start(); ChooseTool(editor, Tool::Move); }},
      {"same post",           [&] { start(); Click(low); }},
      {"other range",         [&] { start(); Click(high); }},
      {"too short",           [&] { start(); Click({166, 240}); }},
      {"wire deleted",        [&] { WireLowRange(); Click(Tool::Delete, middle); }},
      {"far end deleted",     [&] { WireLowRange(); Click(Tool::Delete, {540, 110}); }},
      {"end pulled off",      [&] { WireLowRange(); Click(Tool::Select, middle);
                                    Drag(low, {700, 600}); }},
      {"open wire deleted",   [&] { select_open_wire(); Click(low); }},
      {"dropped on its post", [&] { select_open_wire(); Drag({300, 600}, low); }},
      {"dropped too short",   [&] { select_open_wire(); Drag({300, 600}, {166, 240}); }},
  };
  // clang-format on
  const Editor unwired = editor;
  // The far end is deleted by erasing the resistor, which takes its wire along. Without a wire the
  // meter goes by its high range, hence the 3.
  for (const auto& [path, take] : paths) {
    editor = unwired;
    take();
    EXPECT_EQ(Component("电流表1").state, no_range_wired) << path;
    EXPECT_EQ(Range(), 3) << path;
  }
}

}  // namespace
}  // namespace ferrowen
