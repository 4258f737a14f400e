// Hands each mouse event to the tool in hand, or to the gesture under way.
#include "canvas/mouse.h"

#include "canvas/shapes.h"
#include "canvas/tools/delete.h"
#include "canvas/tools/free_end.h"
#include "canvas/tools/move.h"
#include "canvas/tools/place.h"
#include "canvas/tools/select.h"
#include "canvas/tools/wire.h"

namespace ferrowen {
namespace {

bool IsOnCanvas(const Editor& editor, Point point) {
  return Bounds{0, editor.canvas_size.width - 1, 0, editor.canvas_size.height - 1}.Contains(point);
}

bool IsWiring(const Editor& editor) {
  return std::holds_alternative<WireInProgress>(editor.gesture);
}

// Help stays up until the user has done the thing once.
std::string_view HintOverCanvas(const Editor& editor) {
  const Experiment& experiment = editor.experiment;
  if (editor.current_tool == Tool::Place && experiment.components.empty()) {
    return texts::placing_help;
  }
  if (editor.current_tool == Tool::Wire && experiment.wires.empty()) return texts::wiring_help;
  return editor.solution.status_hint;
}

void SwitchToSelectTool(Editor& editor) {
  editor.current_tool = Tool::Select;
  editor.hint = editor.solution.status_hint;
  if (std::holds_alternative<ComponentDrag>(editor.gesture)) editor.gesture = {};
}

}  // namespace

std::optional<std::string_view> OnCanvasLeftDown(Editor& editor, Point point) {
  if (!IsOnCanvas(editor, point)) return std::nullopt;
  // A drag whose release went astray ends here.
  OnCanvasLeftUp(editor);

  switch (editor.current_tool) {
    case Tool::Place: return PlaceComponent(editor, point);
    case Tool::Wire: PressWithWire(editor, point); break;
    case Tool::Move: GrabComponentAt(editor, point); break;
    case Tool::Delete: DeleteAt(editor, point); break;
    case Tool::Select:
    case Tool::Brush: SelectAt(editor, point); break;
  }
  return std::nullopt;
}

void OnCanvasDoubleClick(Editor& editor, Point point) {
  switch (editor.current_tool) {
    case Tool::Select:
      CancelCanvasGestures(editor);
      if (IsOnCanvas(editor, point)) OperateComponentAt(editor, point);
      break;
    // A quick hand ends one wire and starts the next on the same post.
    case Tool::Wire:
    case Tool::Move: OnCanvasLeftDown(editor, point); break;
    // A second component would hide under the first, and a second deletion would be a surprise.
    case Tool::Place:
    case Tool::Delete:
    case Tool::Brush: break;
  }
}

void OnCanvasMouseMove(Editor& editor, Point point) {
  if (!IsOnCanvas(editor, point)) return CancelCanvasGestures(editor);

  editor.hint = HintOverCanvas(editor);
  if (auto* const wire = std::get_if<WireInProgress>(&editor.gesture)) {
    wire->points.push_back(point);
  } else if (const auto* const drag = std::get_if<ComponentDrag>(&editor.gesture)) {
    DragComponent(editor, *drag, point);
  } else if (const auto* const end_drag = std::get_if<FreeEndDrag>(&editor.gesture)) {
    DragFreeEnd(editor, *end_drag, point);
  }
}

void OnCanvasLeftUp(Editor& editor) {
  if (const auto* const drag = std::get_if<FreeEndDrag>(&editor.gesture)) {
    DropFreeEnd(editor, drag->open_wire.index);
  } else if (!IsWiring(editor)) {
    editor.gesture = {};
  }
}

void OnCanvasRightDown(Editor& editor) {
  if (IsWiring(editor)) {
    CancelCanvasGestures(editor);
  } else {
    SwitchToSelectTool(editor);
  }
}

void CancelCanvasGestures(Editor& editor) {
  if (IsWiring(editor)) {
    CancelWire(editor);
  } else {
    OnCanvasLeftUp(editor);
  }
}

Cursor CursorOf(Tool tool) {
  switch (tool) {
    case Tool::Select: return Cursor::Hand;
    case Tool::Move: return Cursor::SizeAll;
    case Tool::Delete: return Cursor::Eraser;
    case Tool::Brush: return Cursor::Brush;
    case Tool::Wire:
    case Tool::Place: break;
  }
  return Cursor::Cross;
}

}  // namespace ferrowen
