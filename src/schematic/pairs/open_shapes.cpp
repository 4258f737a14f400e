// The shapes in which X and Y are joined twice, directly or through a link, and leave two posts.
#include <algorithm>

#include "schematic/pairs/shape.h"

namespace ferrowen::pairs {
namespace {

using enum JoinKind;
using enum Post;
using std::max;

//       ┌─[x_slider]──┐
//   ∧ ─ X ─[x_right]─ Y ─ ∨
Family SideBySide() {
  return {
      .joins = {{XSlider, YSlider, Alone}, {XRight, YLeft, Alone}},
      .members = {Own(XLeft), Near(XSlider), Near(XRight), Own(YRight)},
      .ends = {XLeft, YRight},
      .width =
          [](const Extents& w) {
            return w.x + max(w.x_slider, w.x_right) + w.y + (w.x_slider > 0 ? 0.5 : 0);
          },
      .height =
          [](const Extents& h) {
            return RowOrWire(h.x_slider) + max({h.x, h.x_right, h.y});
          },
      .shapes =
          {
              {u'θ'_tag, {}},
              {u'μ'_tag, {XRight}},
              {u'ν'_tag, {XSlider}},
              {u'σ'_tag, {XSlider, XRight}},
          },
  };
}

//   ∧ ─ X ─[x_right]───┐
//       └─[x_slider]── Y ─ ∨
Family Interlocked() {
  return {
      .joins = {{XSlider, YLeft, Alone}, {XRight, YSlider, Alone}},
      .members = {Own(XLeft), Near(XRight), Near(XSlider), Own(YRight)},
      .ends = {XLeft, YRight},
      .width = [](const Extents& w) { return w.x + max(w.x_slider, w.x_right) + w.y + 0.5; },
      .height = [](const Extents& h) { return max(h.x, h.x_right) + max(h.x_slider, h.y); },
      .shapes =
          {
              {u'ι'_tag, {}},
              {u'ξ'_tag, {XRight}},
              {u'τ'_tag, {XSlider, XRight}},
          },
  };
}

// In the next two families the link on the left post lies alongside the row that ends in the link
// on the right post. Without that second link it takes a stretch of its own.
double WithLinks(double row, const Extents& w) {
  return w.x_right > 0 ? max(row + w.x_right, w.x_left) : row + w.x_left;
}

//   ∧ ────┐
//      ┌─ X ─[x_right]─┐
//      └─[x_left]───── Y ─ ∨
Family FedBySlider() {
  return {
      .joins = {{XRight, YSlider, Alone}, {XLeft, YLeft, Alone}},
      .members = {Own(XSlider), Near(XRight), Near(XLeft), Own(YRight)},
      .ends = {XSlider, YRight},
      .width = [](const Extents& w) { return WithLinks(w.x, w) + w.y + 0.75; },
      .height = [](const Extents& h) { return max(h.x, h.x_right) + max(h.x_left, h.y) + 0.125; },
      .shapes =
          {
              {u'κ'_tag, {}},
              {u'π'_tag, {XRight}},
              {u'ο'_tag, {XLeft}},
              {u'υ'_tag, {XLeft, XRight}},
          },
  };
}

//   ∧ ────┐             ┌──── ∨
//      ┌─ X ─[x_right]─ Y ─┐
//      └─────[x_left]──────┘
Family Ring() {
  return {
      .joins = {{XRight, YLeft, Alone}, {XLeft, YRight, Alone}},
      .members = {Own(XSlider), Near(XRight), Near(XLeft), Own(YSlider)},
      .ends = {XSlider, YSlider},
      .width = [](const Extents& w) { return WithLinks(w.x + w.y, w) + 1; },
      .height =
          [](const Extents& h) {
            return max({h.x, h.x_right, h.y}) + RowOrWire(h.x_left) + 0.125;
          },
      .shapes =
          {
              {u'η'_tag, {}},
              {u'λ'_tag, {XLeft}},
              {u'ρ'_tag, {XLeft, XRight}},
          },
  };
}

}  // namespace

std::vector<Family> OpenFamilies() { return {SideBySide(), Interlocked(), FedBySlider(), Ring()}; }

}  // namespace ferrowen::pairs
