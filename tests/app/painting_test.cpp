// The pixels of the canvas, at several scalings.
#include <set>

#include "canvas/commands.h"
#include "canvas/monkey/monkey.h"
#include "canvas/mouse.h"
#include "canvas/painter.h"
#include "canvas/shapes.h"
#include "lab.h"
#include "platform/qt/conversions.h"
#include "platform/qt/image_layers.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

// Renders scenes into memory and compares the pixels. A full painting, made by passing an empty
// scene as the one shown before, is held against pictures and needles drawn directly, against
// layers updated step by step, and against other full paintings. The tests build their scenes from
// solved circuits, from random events, or from simulated presses and drags. Where a component lies
// near an edge, the scene is shifted into a larger image so that what sticks out can be measured.
QImage Painted(const Scene& scene, Size size, double ratio) {
  ImageLayers layers(size, ratio);
  RedrawCanvas(layers, {}, scene);
  return layers.Merged();
}

// Qt shades the edge of a line a little differently when it is clipped, and the AND can make that
// half of a colour's range. Only what goes beyond is a blot or a gap.
int CountDifferentPixels(const QImage& a, const QImage& b) {
  constexpr int shading = 140;
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // Each comparison adds 0 or 1. Only green is looked at, and a difference of exactly 140
      // still passes: 200 against 60 is not counted, 200 against 59 is. Both images must have the
      // same size, as only the first one's is used.
      count += std::abs(qGreen(a.pixel(x, y)) - qGreen(b.pixel(x, y))) > shading;
    }
  }
  return count;
}

constexpr Size largest_picture{120, 100};

// The component as painted when it has that voltage across it, or that current through it.
QImage PaintedAt(ComponentKind kind, int state, double value) {
  Netlist netlist;
  // A current meter lies between nodes 1 and 2, in series with the 1 ohm resistor from 2 to 0, so
  // that a source of 0.4 V drives about 0.4 A through it. Anything else lies across the source
  // itself, with the resistor beside it.
  const Netlist::Node far_end = IsCurrentMeter(kind) ? 2 : 0;
  ComponentRecord& component = kind == ComponentKind::Rheostat ? netlist.AddRheostat(1, 2, 0)
                               : value < 0                     ? netlist.Add(kind, far_end, 1)
                                                               : netlist.Add(kind, 1, far_end);
  component.state = state;
  if (HasTwoRanges(kind)) SetWiredRange(component, state);
  // The sign of the value is already in the order of the component's ends: for -0.6 it was added
  // from the far end to node 1, and the source stays positive at 0.6.
  netlist.Add(ComponentKind::Source, 1, 0).voltage = std::abs(value);
  netlist.Add(ComponentKind::Resistor, IsCurrentMeter(kind) ? 2 : 1, 0).resistance = 1;

  Editor editor{.settings = {.show_labels = false}};
  OpenExperiment(editor, netlist.Build());
  // Only the component, which was added first, is painted. The source, the resistor and the wires
  // are left out, since the artwork has none of them.
  return Painted({{SceneOf(editor).figures.front()}, {}}, largest_picture, 1);
}

// Made without the scene and its painter.
QImage Artwork(std::string_view picture, std::optional<Needle> needle = std::nullopt) {
  ImageLayers layers(largest_picture, 1);
  layers.Repaint(Layer::Components, {{}, largest_picture}, [&](Easel& easel) {
    easel.DrawPicture(picture, {});
    if (!needle) return;
    easel.GetSurface().DrawLine(needle->tip, needle->foot,
                                {{255, 0, 0}, static_cast<double>(needle->width)});
  });
  return layers.Merged();
}

using Painting = Lab;

TEST_F(Painting, EachStateShowsItsPictureAndItsNeedle) {
  using enum ComponentKind;
  // The foot of a single meter's needle is fixed, but for the ammeter at -0.4, which spells out
  // its own. A dual meter's foot keeps its height of 57 and shifts sideways with the reading, and
  // its needle has a width of 2.
  const auto single = [](Point tip) { return Needle{tip, {39, 27}}; };
  const auto dual = [](Point tip, int foot_x) { return Needle{tip, {foot_x, 57}, 2}; };
  const struct {
    ComponentKind kind;
    int state;
    double value;
    std::string_view picture;
    std::optional<Needle> needle;
  } cases[] = {
      {Switch, switch_open, 6, "switch_open"},
      {Switch, switch_closed, 6, "switch_closed"},
      {Lamp, lamp_usable, 1, "lamp_off"},
      {Lamp, lamp_usable, 3, "lamp_dim"},
      {Lamp, lamp_usable, 6, "lamp_bright"},
      {Lamp, lamp_usable, 9, "lamp_burnt"},
      {Rheostat, 1, 6, "rheostat_1"},
      {SingleAmmeter, 0, 0, "ammeter", single({22, 14})},
      {SingleAmmeter, 0, 0.4, "ammeter", single({33, 9})},
      {SingleAmmeter, 0, -0.4, "ammeter", Needle{{20, 19}, {38, 28}}},
      {SingleVoltmeter, 0, 10, "voltmeter", single({60, 16})},
      {SingleGalvanometer, 0, 0, "galvanometer", single({40, 9})},
      {SingleGalvanometer, 0, -0.6, "galvanometer", single({22, 15})},
      {DualAmmeter, low_range_wired, 0.5, "dual_ammeter", dual({92, 26}, 69)},
      {DualAmmeter, high_range_wired, 0.5, "dual_ammeter", dual({28, 26}, 50)},
      {DualVoltmeter, high_range_wired, 5, "dual_voltmeter", dual({42, 18}, 55)},
      {DualVoltmeter, low_range_wired, 5, "dual_voltmeter", dual({110, 45}, 85)},
      {DualGalvanometer, 0, 0, "dual_galvanometer", dual({59, 15}, 59)},
      {DualGalvanometer, 0, 0.2, "dual_galvanometer", dual({76, 18}, 63)},
      {DualGalvanometer, 0, -0.6, "dual_galvanometer", dual({15, 37}, 42)},
  };
  for (const auto& [kind, state, value, picture, needle] : cases) {
    // The images must agree in every pixel; no shading is allowed for, unlike in the comparison of
    // redrawn layers.
    EXPECT_TRUE(PaintedAt(kind, state, value) == Artwork(picture, needle))
        << picture << " in state " << state << " at " << value;
  }

  // The files are what their names say: only a closed switch has its blade down.
  constexpr QPoint between_hinge_and_jaw{34, 34};
  // Both sides of the comparison above load a picture by the same name, so it would still hold if
  // the two switch files were exchanged. A white pixel here means that no blade covers the spot.
  EXPECT_EQ(Artwork("switch_open").pixelColor(between_hinge_and_jaw), Qt::white);
  EXPECT_NE(Artwork("switch_closed").pixelColor(between_hinge_and_jaw), Qt::white);
}

TEST_F(Painting, OnlyWhatChangedGivesTheSamePictureAsPaintingEverything) {
  constexpr Size size{500, 400};
  // The seed goes up with each scaling, from 1 to 4, so each runs through a random sequence of its
  // own that is the same on every run.
  for (int seed = 0; const double ratio : {1.0, 1.25, 1.5, 2.0}) {
    Monkey monkey(++seed);
    Editor editor;
    ImageLayers layers(size, ratio);
    Scene shown;
    for (int event = 1; event <= Rounds(300); ++event) {
      monkey.Poke(editor);
      // The redraw works out what changed from the scene that the layers show now. That scene must
      // therefore be brought up to date after every event, even those that are not compared.
      RedrawCanvas(layers, shown, SceneOf(editor));
      shown = SceneOf(editor);
      // Comparisons come at events 50, 100 and so on. A blot left by an event in between is still
      // found if nothing has painted over it.
      if (event % 50 != 0) continue;
      EXPECT_EQ(CountDifferentPixels(layers.Merged(), Painted(shown, size, ratio)), 0)
          << "ratio " << ratio << ", event " << event;
    }
  }
}

TEST_F(Painting, EveryStateOfEveryKindHasItsOwnPicture) {
  std::set<QByteArray> looks;
  for (int kind = 0; kind < kind_count; ++kind) {
    for (int state = 0; state <= last_slider_position; ++state) {
      Editor editor{.settings = {.show_labels = false}};
      ComponentRecord& component =
          AddComponent(editor.experiment, NewComponent(static_cast<ComponentKind>(kind), 1));
      // A state that the kind does not have leaves the component as it was made; its repeated
      // picture then adds nothing to the set.
      if (IsPossibleState(component.kind, state)) component.state = state;
      editor.solution.lamps[component.name] = static_cast<LampGlow>(state % 4);
      editor.motor_frames[0] = state % motor_frame_count;

      const QImage image = Painted(SceneOf(editor), largest_picture, 1);
      // The key is a copy of the raw pixels, so it outlives the image.
      looks.emplace(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
      for (const Post& post : PostsOf(component)) {
        EXPECT_NE(image.pixelColor(ToQt(post.anchor)), Qt::white) << ToText(post.terminal);
      }
    }
  }
  // One source, two switches, four lamps, one resistor, five rheostats, four motors and six meters
  // make 23. A smaller number means that two of them look alike.
  EXPECT_EQ(looks.size(), 23u);
}

// The box of the pixels in which the two images differ.
QRect DifferenceBetween(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // Uniting a null box with a pixel gives that pixel's box, so the box starts to grow at the
      // first difference. Equal images leave it null.
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST_F(Painting, WhereverAComponentComesToLieItsPostsItsDialAndItsNameCanBeSeen) {
  using enum ComponentKind;
  constexpr Size canvas{490, 400};
  // Around the canvas, so that what lies beyond its edges is painted too.
  constexpr Point margin{60, 60};
  // The padded image is 610 by 520, and the canvas is the part of it that starts at (60, 60) and
  // measures 490 by 400.
  constexpr Size padded{canvas.width + 2 * margin.x, canvas.height + 2 * margin.y};
  constexpr int brass = 4;  // around a post's anchor
  constexpr Point corners[] = {
      {0, 0}, {canvas.width - 1, 0}, {0, canvas.height - 1}, {canvas.width - 1, canvas.height - 1}};
  const QRect seen(ToQt(margin), ToQt(canvas));
  const QImage nothing = Painted({}, padded, 1);

  const auto check = [&](const Editor& editor, const char* how) {
    const ComponentRecord& component = editor.experiment.components.front();
    SCOPED_TRACE(testing::Message() << ToText(component.kind) << ' ' << how << " to "
                                    << component.position.x << '|' << component.position.y);
    for (const Post& post : PostsOf(component)) {
      // An anchor must lie from 4 to 485 across and from 4 to 395 down, so that the brass around
      // it is not cut off.
      EXPECT_TRUE(
          (Bounds{brass, canvas.width - 1 - brass, brass, canvas.height - 1 - brass}.Contains(
              post.anchor)))
          << ToText(post.terminal);
    }
    Scene scene = SceneOf(editor);
    Figure& figure = scene.figures.front();
    // The figure and its label have separate positions, so both must be shifted by the margin, or
    // the name would be measured in the wrong place.
    figure.position = figure.position + margin;
    figure.label->corner = figure.label->corner + margin;
    const QImage named = Painted(scene, padded, 1);
    figure.label.reset();
    const QImage bare = Painted(scene, padded, 1);
    // Qt's contains is false for a null box, so a name that leaves no mark at all fails here too.
    EXPECT_TRUE(seen.contains(DifferenceBetween(named, bare))) << "the name";
    if (component.kind == DualAmmeter || component.kind == DualVoltmeter ||
        component.kind == DualGalvanometer) {
      EXPECT_TRUE(seen.contains(DifferenceBetween(bare, nothing))) << "the dial";
    }
  };
  // Qt reports a double click as press, release, double click and release, and the editor gets the
  // same four steps.
  const auto operate = [](Editor& editor, Point point) {
    OnCanvasLeftDown(editor, point);
    OnCanvasLeftUp(editor);
    OnCanvasDoubleClick(editor, point);
    OnCanvasLeftUp(editor);
  };

  for (const ComponentKind kind : {Source, Switch, Lamp, Resistor, Rheostat, Motor, SingleAmmeter,
                                   SingleVoltmeter, SingleGalvanometer}) {
    const auto placed_at = [&](Point press) {
      Editor editor;
      ResizeCanvas(editor, canvas);
      // The longest name that is likely; there is only ever one source.
      if (kind != Source)
        editor.experiment.kind_counters[static_cast<std::size_t>(PrefixOf(kind))] = 99;
      ChooseComponentTool(editor, kind);
      OnCanvasLeftDown(editor, press);
      OnCanvasLeftUp(editor);
      return editor;
    };
    for (const Point corner : corners) {
      Editor editor = placed_at(corner);
      check(editor, "placed");
      if (!OtherMeterForm(kind)) continue;
      ChooseTool(editor, Tool::Select);
      operate(editor, editor.experiment.components.front().position + Point{30, 20});
      check(editor, "swapped");
    }

    Editor editor = placed_at({canvas.width / 2, canvas.height / 2});
    // The first round drags the form that was placed, the second its other form, if it has one.
    // The grip is worked out anew for each corner, since the component has moved.
    for (const bool swap : {false, true}) {
      if (swap && !OtherMeterForm(kind)) break;
      if (swap) operate(editor, editor.experiment.components.front().position + Point{30, 20});
      ChooseTool(editor, Tool::Move);
      for (const Point corner : corners) {
        OnCanvasLeftDown(editor, editor.experiment.components.front().position + Point{30, 20});
        OnCanvasMouseMove(editor, corner);
        OnCanvasLeftUp(editor);
        check(editor, "dragged");
      }
      ChooseTool(editor, Tool::Select);
    }
  }
}

TEST_F(Painting, AWireIsAndedWithWhatItCrosses) {
  const Figure source{.kind = ComponentKind::Source, .picture = "source"};
  const Stroke wire{{{0, 40}, {100, 40}}, {0xf0, 0x3c, 0x0f}};
  for (const double ratio : {1.0, 2.0}) {
    const QImage bare = Painted({{source}, {}}, {100, 70}, ratio);
    const QImage wired = Painted({{source}, {wire}}, {100, 70}, ratio);
    for (const QPoint point : {QPoint(30, 40) * ratio, QPoint(90, 40) * ratio}) {
      // The mask is the wire's colour with full alpha. Over white the wire keeps f03c0f, over
      // black it stays black, and over a colour only the bits common to both remain.
      EXPECT_EQ(wired.pixel(point), bare.pixel(point) & 0xfff03c0f);
    }
  }
}

}  // namespace
}  // namespace ferrowen
