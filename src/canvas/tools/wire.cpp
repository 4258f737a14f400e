// Drawing a wire freehand from one post to another.
#include "canvas/tools/wire.h"

#include <utility>

#include "canvas/paths.h"

namespace ferrowen {
namespace {

// Takes the wire by value, since clearing the gesture destroys the one stored there. A wire back
// to its own post, or one that doubles an existing wire, is cancelled; ReadWire would refuse a
// file that held the former.
void FinishWireAtTerminal(Editor& editor, WireInProgress wire, const Post& post) {
  if (post.terminal == wire.start || WireExists(editor.experiment, wire.start, post.terminal)) {
    return CancelWire(editor);
  }
  wire.points.push_back(post.anchor);
  editor.experiment.wires.push_back(
      {wire.start, post.terminal, std::move(wire.points), editor.current_wire_colour});
  editor.experiment_modified = true;
  editor.gesture = {};
  Refresh(editor);
}

// An open wire carries no current, so the last solution stands.
void FinishOpenWire(Editor& editor, WireInProgress wire, Point press) {
  if (IsTooShortToKeep(press, wire.points.front())) return CancelWire(editor);
  // The list began at the post's anchor, so reversed it ends there.
  editor.experiment.open_wires.push_back(
      {wire.start, ReversePointList(std::move(wire.points)), editor.current_wire_colour});
  editor.experiment_modified = true;
  editor.gesture = {};
}

}  // namespace

void PressWithWire(Editor& editor, Point point) {
  // Points into the gesture, so it dangles once a gesture is assigned.
  auto* const wire = std::get_if<WireInProgress>(&editor.gesture);
  const std::optional<Post> post = FindPostAt(editor.experiment, point);
  if (!post) {
    if (wire) FinishOpenWire(editor, std::move(*wire), point);
  } else if (!ClaimPost(editor, *post)) {
    CancelWire(editor);
  } else if (wire) {
    FinishWireAtTerminal(editor, std::move(*wire), *post);
  } else {
    // Starts with two points, the anchor and the pointer, so front() is valid when the wire ends.
    editor.gesture = WireInProgress{post->terminal, {post->anchor, point}};
  }
}

void CancelWire(Editor& editor) {
  editor.gesture = {};
  RefreshAfterUnwiring(editor);
}

bool ClaimPost(Editor& editor, const Post& post) {
  // Dereferenced unchecked: the post must belong to a component of this experiment.
  ComponentRecord& component = *FindComponent(editor.experiment, TerminalComponent(post.terminal));
  editor.selected_component_name = component.name;
  if (post.range == no_range_wired) return true;

  // A range already taken is passed back unchanged, so a post of the other range fails the
  // comparison below.
  SetWiredRange(component, component.state == no_range_wired ? post.range : component.state);
  return component.state == post.range;
}

}  // namespace ferrowen
