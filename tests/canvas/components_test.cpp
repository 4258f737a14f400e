// Placing, selecting, operating, moving and deleting components.
#include "canvas/scene.h"
#include "hand.h"
#include "solver/texts.h"

namespace ferrowen {
namespace {

using enum ComponentKind;
using testing::ElementsAre;
using testing::IsEmpty;

using Components = Hand;

// Plays presses, drags and double clicks on an editor without any window, and checks the
// experiment, the solution and the hints that result. Tests place components and draw wires
// through the same mouse functions as a user, then look up components by name. Expected positions
// are exact, so they pin down the offsets, the rounding and the limits at the canvas edges. The
// last test asks for posts directly, with no editor at all.
TEST_F(Components, APressPlacesOneUnderThePointerAndLeavesTheSolutionAlone) {
  Click({138, 134});
  EXPECT_EQ(Component("电源1").position, (Point{100, 100}));
  EXPECT_EQ(editor.hint, texts::no_loop);

  ChooseComponentTool(editor, Switch);
  Click({10, 10});
  // The second press of a double click must not place another switch on top of the first.
  OnCanvasDoubleClick(editor, {10, 10});
  EXPECT_EQ(experiment.components.size(), 2u);
  // By the source's offset of (38, 34) this press would give (-28, -24); near the corner the
  // component is held further in.
  EXPECT_EQ(Component("开关1").position, (Point{-2, 0}));
  EXPECT_EQ(editor.selected_component_name, Name("开关1"));
  EXPECT_EQ(editor.solution.status_hint, texts::no_loop);
  EXPECT_TRUE(editor.experiment_modified);
}

TEST_F(Components, ASecondSourceAndAnEleventhMotorAreRefused) {
  Place(Source, {800, 500});
  EXPECT_EQ(OnCanvasLeftDown(editor, {500, 500}), texts::only_one_source);
  for (int i = 0; i < max_motors; ++i) Place(Motor, {i * 90, 100});
  const Experiment full = experiment;
  EXPECT_EQ(OnCanvasLeftDown(editor, {500, 500}), texts::only_ten_motors);
  EXPECT_EQ(experiment, full);

  // This hits the third motor, placed at x = 180, and frees slot 2. The next motor takes that slot
  // but gets number 11, as numbers are not used again.
  Click(Tool::Delete, {200, 130});
  Place(Motor, {0, 300});
  EXPECT_EQ(experiment.motor_slot_names[2], Name("电动机11"));
}

TEST_F(Components, APressFindsTheTopPictureButTheFirstPost) {
  Place(Resistor, {100, 100});
  Place(Resistor, {110, 100});
  Click(Tool::Select, {110, 134});
  EXPECT_EQ(editor.selected_component_name, Name("电阻2"));
  // The post of the second resistor, at (114, 134), is nearer to the press than that of the first,
  // at (104, 134), yet the first is found.
  Click(Tool::Wire, {110, 134});
  EXPECT_EQ(editor.selected_component_name, Name("电阻1"));
}

TEST_F(Components, APressOnTheTrackSetsTheSliderButNotOnAPost) {
  Place(Rheostat, {100, 100});
  // The posts are at (122, 132), (172, 120) and (160, 132).
  const std::pair<Point, int> presses[] = {
      {{130, 112}, 0}, {{131, 133}, 1}, {{138, 120}, 2}, {{151, 120}, 3}, {{177, 112}, 4},
      {{140, 134}, 4}, {{100, 120}, 4}, {{140, 111}, 4}, {{122, 132}, 4}, {{129, 125}, 4},
      {{130, 125}, 0}, {{172, 120}, 0}, {{165, 113}, 0}, {{160, 132}, 0}, {{164, 120}, 4}};
  for (const auto& [point, position] : presses) {
    Click(Tool::Select, point);
    EXPECT_EQ(Component("变阻器1").state, position) << point.x << ' ' << point.y;
    EXPECT_EQ(editor.selected_component_name, Name("变阻器1"));
  }
  Click(Tool::Move, {110, 120});
  ChooseWireColour(editor, black);
  // With the Select tool this same press set position 2; now that a wire colour has been chosen,
  // the slider stays.
  Click({138, 120});
  EXPECT_EQ(Component("变阻器1").state, 4);
}

TEST_F(Components, ALampBurnsOutUntilItIsRepaired) {
  BuildLitLamp();
  Click(Tool::Select, {130, 150});
  EnterValues(editor, {{Quantity::Voltage, "7"}});
  // Lowering the voltage does not mend the lamp: its state remembers the 7 V until the double
  // click.
  EnterValues(editor, {{Quantity::Voltage, "3"}});
  EXPECT_EQ(SceneOf(editor).figures[1].picture, "lamp_burnt");
  DoubleClick({440, 110});
  EXPECT_EQ(SceneOf(editor).figures[1].picture, "lamp_dim");

  EnterValues(editor, {{Quantity::RatedVoltage, "1"}});
  editor.experiment_modified = false;
  // The lamp still has 3 V against a rating of 1 V. Its state becomes usable again, but its glow
  // goes on showing the damage, because that comes from the solution.
  SetLampDamageMode(editor, LampDamageMode::PictureOnly);
  EXPECT_EQ(Component("电灯1").state, lamp_usable);
  EXPECT_EQ(Glow(), LampGlow::BurntOut);
  EXPECT_TRUE(editor.experiment_modified);

  // A file can bring a burnt-out lamp into this mode. The labels have nothing to do with it.
  editor.experiment.components[1].state = lamp_burnt_out;
  SetShowLabels(editor, false);
  EXPECT_EQ(Component("电灯1").state, lamp_burnt_out);
}

TEST_F(Components, OnlyAnUnwiredMeterSwapsItsFormAndItsOpenWiresFollow) {
  Place(SingleVoltmeter, {100, 100});
  Draw({PostOf("电压表1∧"), {400, 400}});
  editor.experiment_modified = false;

  DoubleClick({130, 110});
  EXPECT_EQ(Component("电压表1").kind, DualVoltmeter);
  EXPECT_EQ(Component("电压表1").rated_voltage, 15);
  EXPECT_EQ(Component("电压表1").state, high_range_wired);
  EXPECT_EQ(experiment.open_wires[0].points.back(), (Point{193, 186}));
  EXPECT_TRUE(editor.experiment_modified);

  DoubleClick({130, 110});
  // Swapping back must leave nothing behind of the dual form's rating or range.
  EXPECT_EQ(Component("电压表1"), NewComponent(SingleVoltmeter, 1, {100, 100}));
  // Even a wire that joins the meter only to itself counts as wired and stops the swap.
  Connect("电压表1∧", "电压表1∨", {130, 300});
  DoubleClick({130, 110});
  EXPECT_EQ(Component("电压表1").kind, SingleVoltmeter);
}

TEST_F(Components, AMotorTurnsTheWayOfItsCurrentAndRestsInItsFirstFrame) {
  Place(Source, {100, 100});
  Place(Motor, {400, 100});
  Place(Motor, {400, 300});
  // The motors are in series, but the current enters the second by its other post, so its frames
  // run backwards from 0 to 3 and 2.
  Connect("电源1∧", "电动机1∧", {300, 200});
  Connect("电动机1∨", "电动机2∨", {300, 300});
  Connect("电动机2∧", "电源1∨", {300, 500});
  const auto tick = [&] {
    for (const std::size_t slot : {0, 1}) OnMotorTimerTick(editor, slot);
    const Scene scene = SceneOf(editor);
    return std::vector{scene.figures[1].picture, scene.figures[2].picture};
  };
  EXPECT_THAT(tick(), ElementsAre("motor_1", "motor_3"));
  EXPECT_THAT(tick(), ElementsAre("motor_2", "motor_2"));
  Click(Tool::Delete, {300, 500});
  EXPECT_THAT(tick(), ElementsAre("motor_0", "motor_0"));
}

TEST_F(Components, ADragStretchesWiresAndCarriesLoopsAndOpenWires) {
  Place(Resistor, {100, 100});
  Place(Resistor, {400, 100});
  Draw({{404, 134}, {300, 200}, {172, 134}});
  Draw({{104, 134}, {140, 250}, {172, 134}});
  Draw({{104, 134}, {104, 400}});

  ChooseTool(editor, Tool::Move);
  OnCanvasLeftDown(editor, {140, 110});
  const Experiment before = experiment;
  OnCanvasMouseMove(editor, {151, 108});
  EXPECT_EQ(Component("电阻1").position, (Point{111, 98}));
  EXPECT_EQ(experiment.wires[0].from, Terminal("电阻1∨"));
  // The move of (11, -2) fades along the five points. The first takes all of it, the next three
  // take 4/5, 3/5 and 2/5, so that 11 becomes 9, 7 and 4 after rounding, and the end at the other
  // resistor stays put.
  EXPECT_EQ(experiment.wires[0].points,
            (PointList{{183, 132}, {181, 132}, {307, 199}, {408, 133}, {404, 134}}));
  // A wire with both ends on the dragged component, and an open wire that starts there, move as a
  // whole: (140, 250) becomes (151, 248).
  EXPECT_EQ(experiment.wires[1].points[2], (Point{151, 248}));
  EXPECT_EQ(experiment.open_wires[0].points.front(), (Point{115, 398}));

  // Returning to the point of the press restores everything exactly, so rounding from the steps
  // between must not add up. After the release, a move changes nothing.
  OnCanvasMouseMove(editor, {140, 110});
  OnCanvasLeftUp(editor);
  OnCanvasMouseMove(editor, {600, 600});
  EXPECT_EQ(experiment, before);
}

TEST_F(Components, ADragStopsAtTheEdgesAndEndsBeyondThem) {
  Place(Source, {100, 100});
  ChooseTool(editor, Tool::Move);
  OnCanvasLeftDown(editor, {140, 140});
  // The grip is (40, 40) from the component's corner, so this asks for (-40, -40) and is held at
  // (-9, 6).
  OnCanvasMouseMove(editor, {0, 0});
  EXPECT_EQ(Component("电源1").position, (Point{-9, 6}));
  OnCanvasMouseMove(editor, {999, 699});
  // One pixel past the right edge ends the drag, so the move after it no longer has any effect.
  OnCanvasMouseMove(editor, {1000, 699});
  OnCanvasMouseMove(editor, {500, 500});
  EXPECT_EQ(Component("电源1").position, (Point{929, 625}));
}

TEST_F(Components, DeletingOneTakesItsWiresAndDeletingTheLastStartsAfresh) {
  BuildLitLamp();
  Draw({PostOf("电源1∧"), {100, 400}});
  Click(Tool::Delete, {130, 150});
  EXPECT_THAT(experiment.wires, IsEmpty());
  EXPECT_THAT(experiment.open_wires, IsEmpty());
  EXPECT_EQ(editor.selected_component_name, std::nullopt);
  EXPECT_EQ(Glow(), LampGlow::Off);
  EXPECT_TRUE(editor.experiment_modified);

  Click({440, 110});
  // Equality with a new experiment covers the name counters too, not just the empty lists.
  EXPECT_EQ(experiment, Experiment{});
  EXPECT_EQ(editor.hint, texts::placing_help);
  EXPECT_FALSE(editor.experiment_modified);
  // The Delete tool was still chosen, yet this press places a source: starting afresh also resets
  // the tool.
  Click({200, 200});
  EXPECT_EQ(experiment.components.at(0).kind, Source);
}

TEST(Posts, EachEndsWhereTheNextBegins) {
  // Neighbouring presses show where one post gives way to the next: on the source, x = 37 belongs
  // to the first and x = 38 to the second. A press may also lie above the picture, as at (6, -14).
  const struct {
    ComponentKind kind;
    Point press;
    std::string_view terminal;
  } cases[] = {
      {Source, {6, -14}, "电源1∧"},          {Source, {37, 26}, "电源1∧"},
      {Source, {38, 26}, "电源1∨"},          {Source, {70, 0}, ""},
      {Rheostat, {60, 26}, "变阻器1左∨"},    {Rheostat, {60, 27}, "变阻器1右∨"},
      {Rheostat, {41, 30}, "变阻器1左∧"},    {Rheostat, {85, 30}, ""},
      {SingleAmmeter, {30, 40}, "电流表1∨"}, {SingleAmmeter, {31, 40}, "电流表1∧"},
      {DualAmmeter, {45, 80}, ""},           {DualGalvanometer, {72, 80}, ""},
  };
  for (const auto& [kind, press, terminal] : cases) {
    Experiment experiment;
    AddComponent(experiment, NewComponent(kind, 1));
    const std::optional<Post> post = FindPostAt(experiment, press);
    EXPECT_EQ(post ? ToText(post->terminal) : "", terminal) << press.x << ' ' << press.y;
  }
}

}  // namespace
}  // namespace ferrowen
