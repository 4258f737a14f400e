// What is to be seen on the canvas, as a value that can be compared with what is there.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "canvas/editor.h"
#include "canvas/needles.h"

namespace ferrowen {

// A component's name, where it is written.
struct Label {
  ElementName name;
  Point corner;  // the top-left of the text

  friend bool operator==(const Label&, const Label&) = default;
};

// A component as it looks.
struct Figure {
  ComponentKind kind;
  Point position;
  std::string_view picture;
  std::optional<Label> label;
  std::optional<Needle> needle;

  friend bool operator==(const Figure&, const Figure&) = default;
};

// A wire, an open wire or the wire in progress.
struct Stroke {
  PointList points;
  Colour colour;

  friend bool operator==(const Stroke&, const Stroke&) = default;
};

// Each list runs from the bottom to the top.
struct Scene {
  std::vector<Figure> figures;
  std::vector<Stroke> strokes;
};

Scene SceneOf(const Editor& editor);

}  // namespace ferrowen
