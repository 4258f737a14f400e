// The measurements of each kind of component, which its pictures must match.
#include "canvas/shapes.h"

#include <algorithm>
#include <array>

namespace ferrowen {
namespace {

// `reach` and `anchor` are offsets from the picture's corner, and `reach` lists left, right, top,
// bottom. Only the rheostat's rows depart from the default half, and only those of `dual_meter`
// from the default range.
struct PostRow {
  Mark mark;
  Bounds reach;
  Point anchor;
  Half half = Half::Whole;
  int range = no_range_wired;
};

// The order of `posts` matters: a press takes the first one whose reach contains it.
struct ShapeRow {
  Shape shape;
  std::vector<PostRow> posts;
};

// clang-format off
const ShapeRow& RowOf(ComponentKind kind) {
  using enum Mark;
  //                                  size      held at   label      least     far margin
  static const ShapeRow source   = {{{77, 68}, {38, 34}, {22, -35}, {-9,   6}, {71, 75}},
      {{Pos, {  6,  37, -14,  26}, {26,  6}},
       {Neg, { 38,  69, -14,  26}, {49,  6}}}};
  static const ShapeRow knife    = {{{64, 57}, {28, 24}, { 7, -12}, {-2,   0}, {78, 70}},
      {{Pos, {-12,  28,  27,  67}, { 8, 47}},
       {Neg, { 35,  75,  27,  67}, {55, 47}}}};
  static const ShapeRow lamp     = {{{77, 68}, {38, 34}, { 0, -12}, {-2,   0}, {78, 70}},
      {{Pos, { -4,  36,  34,  74}, {16, 54}},
       {Neg, { 42,  82,  32,  72}, {62, 52}}}};
  static const ShapeRow resistor = {{{77, 68}, {38, 34}, { 0, -12}, { 5, -10}, {85, 60}},
      {{Pos, {-16,  24,  14,  54}, { 4, 34}},
       {Neg, { 52,  92,  14,  54}, {72, 34}}}};
  // The reaches of the positive post and the right negative post overlap at 40 to 42 across and 27
  // to 52 down. A press at offset (41, 30) goes to the positive one, which is listed first. The
  // two negative posts share a mark and differ by their half.
  static const ShapeRow rheostat = {{{77, 68}, {38, 34}, { 0, -12}, { 5,  -5}, {85, 62}},
      {{Pos, {  2,  42,  12,  52}, {22, 32}, Half::Left},
       {Neg, { 52,  92,   0,  26}, {72, 20}, Half::Left},
       {Neg, { 40,  80,  27,  52}, {60, 32}, Half::Right}}};
  static const ShapeRow motor    = {{{77, 68}, {38, 34}, { 0, -12}, { 5,   5}, {85, 75}},
      {{Neg, {-14,  26,  33,  73}, { 6, 53}},
       {Pos, { 28,  68,  41,  81}, {48, 61}}}};
  // Copies the motor's shape, so it must stay below `motor`: these statics are initialised in the
  // order in which control reaches them. A change to the motor's measurements changes the single
  // meters too.
  static const ShapeRow single_meter = {motor.shape,
      {{Neg, { -2,  30,  28,  68}, {18, 48}},
       {Pos, { 31,  64,  28,  68}, {44, 48}}}};
  // Both positive posts yield the same terminal, as name, half and mark agree. Only `range` tells
  // them apart.
  static const ShapeRow dual_meter = {{{120, 100}, {38, 34}, {0, -12}, {5,   5}, {128, 107}},
      {{Neg, {  0,  43,  66, 106}, {23, 86}},
       {Pos, { 46,  79,  66, 106}, {66, 86}, Half::Whole, low_range_wired},
       {Pos, { 80, 120,  66, 106}, {93, 86}, Half::Whole, high_range_wired}}};
  // One positive post without a range takes the place of two; its reach starts further left, at
  // 73, to cover most of the gap.
  static const ShapeRow dual_galvanometer = {dual_meter.shape,
      {{Neg, {  0,  43,  66, 106}, {23, 86}},
       {Pos, { 73, 120,  66, 106}, {93, 86}}}};

  // In the order of ComponentKind.
  static const std::array<const ShapeRow*, kind_count> rows = {
      &source, &knife, &lamp, &resistor, &rheostat, &motor,
      &single_meter, &dual_meter, &single_meter, &dual_meter, &single_meter, &dual_galvanometer};
  return *rows[static_cast<std::size_t>(kind)];
}
// clang-format on

constexpr Point label_lift{0, -2};  // Chinese characters reach below the baseline

// Offsets from the picture's corner: 1 to 77 across and 12 to 33 down, edges included.
constexpr Bounds slider_track = {1, 77, 12, 33};
// A press this near a post's anchor is on its brass, which the rod and the coil run into: it is
// meant for the post, not for the slider.
constexpr int post_brass_reach = 7;
// The right edge of each slider position's stretch of the track.
constexpr std::array<int, last_slider_position + 1> slider_band_ends = {30, 37, 44, 51, 77};

// Goes through the components in the order of the list and through each one's posts in the order
// of its row, and stops at the first hit. `adjust` changes a temporary post, not the experiment,
// and the caller gets the post as adjusted.
template <typename Adjust>
std::optional<Post> FindPost(const Experiment& experiment, Point point, Adjust adjust) {
  for (const ComponentRecord& component : experiment.components) {
    for (Post& post : PostsOf(component)) {
      adjust(post);
      if (post.reach.Contains(point)) return post;
    }
  }
  return std::nullopt;
}

}  // namespace

const Shape& ShapeOf(ComponentKind kind) { return RowOf(kind).shape; }

// Computed from the present position each time, so nothing has to be updated when a component
// moves. For a source at (100, 50) the positive post has its anchor at (126, 56) and its reach at
// 106 to 137 across and 36 to 76 down.
std::vector<Post> PostsOf(const ComponentRecord& component) {
  const auto [x, y] = component.position;
  std::vector<Post> posts;
  for (const PostRow& row : RowOf(component.kind).posts) {
    posts.push_back({.terminal = {component.name.WithHalf(row.half), row.mark},
                     .anchor = component.position + row.anchor,
                     .range = row.range,
                     .reach = {x + row.reach.left, x + row.reach.right, y + row.reach.top,
                               y + row.reach.bottom}});
  }
  return posts;
}

std::optional<Post> FindPostAt(const Experiment& experiment, Point point) {
  return FindPost(experiment, point, [](Post&) {});
}

// For a source at (100, 50) the reach of the negative post shrinks from 138–169 to 138–168 across,
// and its anchor goes from (149, 56) to (148, 56). The left edge stays.
std::optional<Post> FindPostToDropOn(const Experiment& experiment, Point point) {
  return FindPost(experiment, point, [](Post& post) {
    if (post.terminal != NegTerminal(source_name)) return;
    --post.reach.right;
    --post.anchor.x;
  });
}

// The loop does not stop at a hit, because later components are drawn over earlier ones and the
// last hit is the one on top. The result points into the experiment's list, so it must not be used
// once components have been added or removed.
const ComponentRecord* FindComponentAt(const Experiment& experiment, Point point) {
  const ComponentRecord* topmost = nullptr;
  for (const ComponentRecord& component : experiment.components) {
    const Size size = ShapeOf(component.kind).size;
    if (Bounds{0, size.width, 0, size.height}.Contains(point - component.position)) {
      topmost = &component;
    }
  }
  return topmost;
}

// Presses off the track and presses on the brass of a post are ruled out first; what is left is
// sorted into a band by its horizontal offset alone.
std::optional<int> FindSliderPositionAt(const ComponentRecord& component, Point point) {
  const Point offset = point - component.position;
  if (component.kind != ComponentKind::Rheostat || !slider_track.Contains(offset)) {
    return std::nullopt;
  }
  const auto is_on_post = [offset](const PostRow& post) {
    return Bounds{post.anchor.x - post_brass_reach, post.anchor.x + post_brass_reach,
                  post.anchor.y - post_brass_reach, post.anchor.y + post_brass_reach}
        .Contains(offset);
  };
  if (std::ranges::any_of(RowOf(component.kind).posts, is_on_post)) return std::nullopt;
  // Finds the first band whose right edge is not left of the press: offset 30 gives position 0, 31
  // gives 1 and 52 gives 4. The track ends at 77 like the last band, so the search cannot run past
  // the end.
  return static_cast<int>(std::ranges::lower_bound(slider_band_ends, offset.x) -
                          slider_band_ends.begin());
}

// For a lamp at height 14 the text goes to 14 - 12 - 2 = 0 and stays above. At height 5 it would
// go to -9, so it goes to 5 + 68 = 73, under the picture. A negative horizontal place becomes 0.
Point LabelCornerOf(ComponentKind kind, Point top_left) {
  const Shape& shape = ShapeOf(kind);
  Point corner = top_left + shape.label + label_lift;
  // Under the picture it covers no post, nor a wire that leaves one upwards.
  if (corner.y < 0) corner.y = std::max(top_left.y + shape.size.height, 0);
  return {std::max(corner.x, 0), corner.y};
}

// On a canvas of 800 by 600 a lamp's corner stays within -2 to 722 across and 0 to 530 down. Where
// the limits cross, the far one wins, since it is applied last.
Point KeepOnCanvas(ComponentKind kind, Point top_left, Size canvas) {
  const Shape& shape = ShapeOf(kind);
  // Not std::clamp: on a tiny canvas the limits cross.
  return {std::min(std::max(top_left.x, shape.least.x), canvas.width - shape.far_margin.width),
          std::min(std::max(top_left.y, shape.least.y), canvas.height - shape.far_margin.height)};
}

}  // namespace ferrowen
