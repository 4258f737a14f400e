// One step of a drag on a crowded 1920 x 1080 canvas: move, solve, redraw and show.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cmath>

#include "app/canvas_view.h"
#include "canvas/commands.h"
#include "canvas/shapes.h"
#include "platform/qt/conversions.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

// Drives a CanvasView with made-up mouse events and times each move until it is painted.
// CrowdedBench builds the circuit, spreads its components over a grid and then bends the wires
// between them. DragStep loads that into an editor and presses on one component before the timing
// starts; each iteration then moves the pointer once.
constexpr Size screen{1920, 1080};
constexpr int columns = 8;
constexpr int rows = 5;
constexpr int points_per_wire = 150;

Point AnchorOf(const Experiment& experiment, TerminalId terminal) {
  const std::vector<Post> posts = PostsOf(*FindComponent(experiment, TerminalComponent(terminal)));
  return std::ranges::find(posts, terminal, &Post::terminal)->anchor;
}

PointList WavyPath(Point from, Point to) {
  PointList points;
  for (int i = 0; i < points_per_wire; ++i) {
    // Divided by 149.0, the share runs from 0 at the first point to 1 at the last, and the wave
    // makes one full turn on the way.
    const double share = i / (points_per_wire - 1.0);
    const double wave = 30 * std::sin(share * 6.283);
    points.push_back({static_cast<int>(std::lerp(from.x, to.x, share) + wave),
                      static_cast<int>(std::lerp(from.y, to.y, share) + wave)});
  }
  return points;
}

// A source and 39 loads on a grid, in a series of parallel groups.
Experiment CrowdedBench() {
  constexpr ComponentKind loads[] = {ComponentKind::Lamp, ComponentKind::Resistor,
                                     ComponentKind::SingleVoltmeter};
  constexpr int groups = 19;  // 80 terminals on 20 nodes take 60 wires
  Netlist netlist;
  netlist.Add(ComponentKind::Source, 0, groups);
  for (int i = 0; i + 1 < columns * rows; ++i) {
    // Spreads 39 loads over 19 groups: i = 0 to 2 fall in group 0, 3 and 4 in group 1, and 38 in
    // group 18, which ends on node 19 with the source.
    const int group = i * groups / (columns * rows - 1);
    netlist.Add(loads[i % 3], group, group + 1);
  }
  Experiment experiment = netlist.Build();

  for (int i = 0; ComponentRecord & component : experiment.components) {
    component.position = {60 + i % columns * 240, 60 + i / columns * 220};
    ++i;
  }
  for (WireRecord& wire : experiment.wires) {
    wire.points = WavyPath(AnchorOf(experiment, wire.from), AnchorOf(experiment, wire.to));
  }
  return experiment;
}

void Send(QWidget& canvas, QEvent::Type type, Point point) {
  QMouseEvent event(type, ToQt(point), ToQt(point), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(&canvas, &event);
  // update() only schedules a repaint, so the queue is run here to include it in the time.
  QApplication::processEvents();
}

void DragStep(benchmark::State& state, std::size_t component, Point to) {
  // Qt reads this while the application is being made, so it has to be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int no_arguments = 0;
  const QApplication application(no_arguments, nullptr);

  Editor editor;
  OpenExperiment(editor, CrowdedBench());
  ChooseTool(editor, Tool::Move);
  CanvasView canvas({editor, [&canvas] { canvas.ShowEditor(); }});
  canvas.resize(ToQt(screen));
  canvas.show();

  Send(canvas, QEvent::MouseButtonPress,
       editor.experiment.components[component].position + Point{30, 30});
  int step = 0;
  // Braces evaluate from left to right, so both remainders use the new step: 16 gives (0, 7).
  // Successive positions differ, so that each move has something to redraw.
  for (auto _ : state) Send(canvas, QEvent::MouseMove, to + Point{++step % 16, step % 9});

  if (!editor.experiment_modified) state.SkipWithError("nothing was dragged");
  state.counters["wires"] = static_cast<double>(editor.experiment.wires.size());
}

BENCHMARK_CAPTURE(DragStep, among_its_neighbours, 19, Point{850, 560})
    ->Unit(benchmark::kMillisecond);
// The source's wires reach from corner to corner, so that every step repaints the whole canvas.
BENCHMARK_CAPTURE(DragStep, whole_canvas, 0, Point{30, 40})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrowen
