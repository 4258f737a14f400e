// A pupil's hand: works an editor with nothing but the palette and the mouse.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <span>

#include "canvas/commands.h"
#include "canvas/mouse.h"
#include "canvas/shapes.h"
#include "support/circuits.h"

namespace ferrowen {

inline void PrintTo(Point point, std::ostream* out) { *out << point.x << '|' << point.y; }

class Hand : public testing::Test {
 protected:
  Hand() { ResizeCanvas(editor, {1000, 700}); }

  void Click(Point point) {
    OnCanvasLeftDown(editor, point);
    OnCanvasLeftUp(editor);
  }
  void Click(Tool tool, Point point) {
    ChooseTool(editor, tool);
    Click(point);
  }
  void DoubleClick(Point point) {
    Click(Tool::Select, point);
    OnCanvasDoubleClick(editor, point);
    OnCanvasLeftUp(editor);
  }
  void Drag(Point from, Point to) {
    OnCanvasLeftDown(editor, from);
    OnCanvasMouseMove(editor, to);
    OnCanvasLeftUp(editor);
  }

  // A dual meter is placed as a single one and double-clicked.
  void Place(ComponentKind kind, Point top_left) {
    const bool dual = ShapeOf(kind).size.width > ShapeOf(ComponentKind::Lamp).size.width;
    ChooseComponentTool(editor, dual ? *OtherMeterForm(kind) : kind);
    Click(top_left + ShapeOf(kind).held_at);
    if (dual) DoubleClick(top_left + Point{30, 20});
  }

  // Presses at the first point and the last, and moves through all but the first.
  void Draw(std::initializer_list<Point> path) {
    Click(Tool::Wire, *path.begin());
    for (const Point point : std::span(path).subspan(1)) OnCanvasMouseMove(editor, point);
    Click(*std::rbegin(path));
  }
  void Connect(std::string_view from, std::string_view to, Point via) {
    Draw({PostOf(from), via, PostOf(to)});
  }

  // Of a meter's two positive posts, that of the low range.
  Point PostOf(std::string_view terminal) const {
    const TerminalId id = Terminal(terminal);
    const std::vector<Post> posts = PostsOf(*FindComponent(experiment, TerminalComponent(id)));
    return std::ranges::find(posts, id, &Post::terminal)->anchor;
  }
  const ComponentRecord& Component(std::string_view name) const {
    return *FindComponent(experiment, Name(name));
  }

  // A source at (100, 100) and a lamp at (400, 100), in a loop by way of (300, 300) and (300, 30).
  void BuildLitLamp() {
    Place(ComponentKind::Source, {100, 100});
    Place(ComponentKind::Lamp, {400, 100});
    Connect("电源1∧", "电灯1∧", {300, 300});
    Connect("电灯1∨", "电源1∨", {300, 30});
    editor.experiment_modified = false;
  }
  LampGlow Glow() const { return editor.solution.Glow(Name("电灯1")); }

  Editor editor;
  const Experiment& experiment = editor.experiment;
};

}  // namespace ferrowen
