// The pixels of the canvas, at several scalings.
#include <set>

#include "canvas/monkey/monkey.h"
#include "canvas/painter.h"
#include "canvas/shapes.h"
#include "lab.h"
#include "platform/qt/conversions.h"
#include "platform/qt/image_layers.h"

namespace ferrowen {
namespace {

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
      count += std::abs(qGreen(a.pixel(x, y)) - qGreen(b.pixel(x, y))) > shading;
    }
  }
  return count;
}

using Painting = Lab;

TEST_F(Painting, OnlyWhatChangedGivesTheSamePictureAsPaintingEverything) {
  constexpr Size size{500, 400};
  for (int seed = 0; const double ratio : {1.0, 1.25, 1.5, 2.0}) {
    Monkey monkey(++seed);
    Editor editor;
    ImageLayers layers(size, ratio);
    Scene shown;
    for (int event = 1; event <= Rounds(300); ++event) {
      monkey.Poke(editor);
      RedrawCanvas(layers, shown, SceneOf(editor));
      shown = SceneOf(editor);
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
      if (IsPossibleState(component.kind, state)) component.state = state;
      editor.solution.lamps[component.name] = static_cast<LampGlow>(state % 4);
      editor.motor_frames[0] = state % motor_frame_count;

      const QImage image = Painted(SceneOf(editor), {120, 100}, 1);
      looks.emplace(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
      for (const Post& post : PostsOf(component)) {
        EXPECT_NE(image.pixelColor(ToQt(post.anchor)), Qt::white) << ToText(post.terminal);
      }
    }
  }
  EXPECT_EQ(looks.size(), 23u);
}

TEST_F(Painting, AWireIsAndedWithWhatItCrosses) {
  const Figure source{.kind = ComponentKind::Source, .picture = "source"};
  const Stroke wire{{{0, 40}, {100, 40}}, {0xf0, 0x3c, 0x0f}};
  for (const double ratio : {1.0, 2.0}) {
    const QImage bare = Painted({{source}, {}}, {100, 70}, ratio);
    const QImage wired = Painted({{source}, {wire}}, {100, 70}, ratio);
    for (const QPoint point : {QPoint(30, 40) * ratio, QPoint(90, 40) * ratio}) {
      EXPECT_EQ(wired.pixel(point), bare.pixel(point) & 0xfff03c0f);
    }
  }
}

}  // namespace
}  // namespace ferrowen
