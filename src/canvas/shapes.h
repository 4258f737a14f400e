// Where things are on a component: its outline, its label, its binding posts and its slider.
#pragma once

#include <optional>
#include <vector>

#include "model/experiment.h"

namespace ferrowen {

// A rectangle by its edges, which belong to it.
struct Bounds {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  constexpr bool Contains(Point point) const {
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
  }
};

// All points are offsets from the picture's top-left corner.
struct Shape {
  Size size;
  Point held_at;  // the point that goes under the pointer when the component is placed
  Point label;    // where the name goes while the canvas has room for it above the picture
  // A drag keeps the corner at `least` or beyond, and `far_margin` short of the canvas's far edges.
  Point least;
  Size far_margin;
};

const Shape& ShapeOf(ComponentKind kind);

// A binding post of a placed component.
struct Post {
  TerminalId terminal;
  Point anchor;                // where its wires end
  int range = no_range_wired;  // of a positive post of a meter with two ranges
  Bounds reach;                // a press in here is a press on the post
};

// In the order in which a press tries them.
std::vector<Post> PostsOf(const ComponentRecord& component);

// Where posts overlap, that of the component placed first.
std::optional<Post> FindPostAt(const Experiment& experiment, Point point);

// The same for the free end of a wire, which lands a pixel further left on the source's − post.
std::optional<Post> FindPostToDropOn(const Experiment& experiment, Point point);

// Where pictures overlap, the one on top. Null if there is none.
const ComponentRecord* FindComponentAt(const Experiment& experiment, Point point);

// The slider position that a press selects, if it is on a rheostat's track but on none of its
// posts.
std::optional<int> FindSliderPositionAt(const ComponentRecord& component, Point point);

// The top-left corner of the text of a component's name. A name that the top edge of the canvas
// would cut off goes under the picture, so that a pupil can tell which meter a hint means.
Point LabelCornerOf(ComponentKind kind, Point top_left);

// The nearest place to `top_left` to which a component may be placed or dragged. There its posts,
// and a dual meter's whole dial, are on the canvas.
Point KeepOnCanvas(ComponentKind kind, Point top_left, Size canvas);

}  // namespace ferrowen
