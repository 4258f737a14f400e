// The command `solve`: what the lab shows when the experiment is opened.
#include <algorithm>

#include "canvas/painter.h"
#include "commands.h"
#include "picture.h"
#include "platform/qt/image_layers.h"
#include "solver/solver.h"

namespace ferrowen::probe {
namespace {

// The canvas grows to hold the experiment, up to the size of a very large screen.
void SaveCanvas(const std::filesystem::path& path, const Editor& editor) {
  constexpr int largest_side = 4096;
  constexpr int margin = 20;
  const Scene scene = SceneOf(editor);
  // Without an extent, the empty rectangle leaves the size to the canvas's own.
  const auto [corner, extent] = ExtentOf(scene).value_or(Rect{});
  // For a canvas 1200 wide, a scene that ends at 1500 gives 1520, one that ends at 800 gives 1200,
  // and one that ends at 5000 is cut off at 4096. The canvas itself must not exceed largest_side,
  // since std::clamp needs its lower bound to be no greater than its upper one.
  const Size size{
      std::clamp(corner.x + extent.width + margin, editor.canvas_size.width, largest_side),
      std::clamp(corner.y + extent.height + margin, editor.canvas_size.height, largest_side)};

  ImageLayers layers(size, 1);
  RedrawCanvas(layers, {}, scene);
  SavePicture(path, size, [&](QPainter& painter) { painter.drawImage(0, 0, layers.Merged()); });
}

}  // namespace

Json Solve(Experiment& experiment, const PicturePath& picture) {
  const auto start = std::chrono::steady_clock::now();
  const Solution solution = SolveCircuit(experiment, LampDamageMode::BurnsOut);
  // Stops the clock before the picture is drawn, so the time is that of solving alone.
  const std::chrono::nanoseconds time = std::chrono::steady_clock::now() - start;
  if (picture) SaveCanvas(*picture, {.experiment = experiment, .solution = solution});

  // Lamps and motors become objects keyed by element name, with a lamp's glow as the number of its
  // enumerator.
  JsonMembers lamps;
  for (const auto& [name, glow] : solution.lamps) {
    lamps.emplace_back(ToText(name), static_cast<int>(glow));
  }
  JsonMembers motors;
  for (const auto& [name, motion] : solution.motors) {
    motors.emplace_back(
        ToText(name), Object({{"period", motion.period}, {"direction", motion.forwards ? 1 : 0}}));
  }
  return Object({{"hint", solution.status_hint},
                 {"lamps", Object(lamps)},
                 {"motors", Object(motors)},
                 {"micros", time}});
}

}  // namespace ferrowen::probe
