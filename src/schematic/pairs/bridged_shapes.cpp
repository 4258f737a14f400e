// The shapes in which X and Y are joined twice, and a joiner runs from one join to the other.
#include <algorithm>

#include "schematic/pairs/shape.h"

namespace ferrowen::pairs {
namespace {

using enum JoinKind;
using enum Post;
using std::max;

//   ∧ ─────────────┐
//      ┌─[x_left]─ X ─[x_right]─┐
//      ├──────── joiner ────────┤
//      └─[y_left]─ Y ─[y_right]─┘
//                  └───────────── ∨
Family AcrossFixedEnds() {
  // The joins use up the four fixed ends, so the block is entered and left through the sliders.
  // The circuit stays the same when X and Y change places or both are turned round, which is how
  // {XLeft} can stand for a single outer member at any of the four posts.
  return {
      .joins = {{XLeft, YLeft, Bridged}, {XRight, YRight, Bridged}},
      .members = {Own(XLeft), Joiner(XLeft), Far(XLeft), Near(XRight), Far(YLeft), Near(YRight),
                  Own(YRight)},
      .ends = {XSlider, YSlider},
      .width =
          [](const Extents& w) {
            // Three columns: the outer members on the left, then X, joiner and Y one above the
            // other, then the outer members on the right. With every part 1 wide, the shape
            // without outer members takes 0 + 1 + 0 + 1 = 2, and the full one 4.
            return max(w.x_left, w.y_left) + max({w.x, w.joiner, w.y}) + max(w.x_right, w.y_right) +
                   1;
          },
      .height =
          [](const Extents& h) {
            // The joiner has a row of its own between those of X and Y. The quarter comes on top
            // of the three rows, as the sliders' wires run outside them: 1 + 1 + 1 + 0.25 = 3.25.
            return max({h.x_left, h.x, h.x_right}) + h.joiner + max({h.y_left, h.y, h.y_right}) +
                   0.25;
          },
      .shapes =
          {
              {u'┐'_tag, {}},
              {u'┙'_tag, {XLeft}},
              {u'┑'_tag, {XLeft, XRight}},
              {u'┛'_tag, {XLeft, XRight, YLeft}},
              {u'┓'_tag, {XLeft, XRight, YLeft, YRight}},
          },
  };
}

//   ∧ ─────────────┐
//      ┌─[x_left]─ X ─[x_right]─┐
//      ├──────── joiner ────────┴─[y_slider]─┐
//      └─[y_left]─────────────────────────── Y ─ ∨
Family AcrossEndAndSlider() {
  // X and Y play different parts here, as one is left by its slider and the other by its right
  // end. The table therefore has all 16 subsets of the four posts XLeft, XRight, YLeft and
  // YSlider.
  return {
      .joins = {{XLeft, YLeft, Bridged}, {XRight, YSlider, Bridged}},
      .members = {Own(XLeft), Joiner(XLeft), Far(XLeft), Near(XRight), Far(YLeft), Far(YSlider),
                  Own(YRight)},
      .ends = {XSlider, YRight},
      .width =
          [](const Extents& w) {
            // X with its neighbours, the joiner and y_left lie one above the other, so the longest
            // of the three rows counts; y_slider and Y follow to the right of it. With all parts 1
            // wide: 3 + 1 + 1 + 0.75 = 5.75.
            return max({w.x_left + w.x + w.x_right, w.joiner, w.y_left}) + w.y_slider + w.y + 0.75;
          },
      .height =
          [](const Extents& h) {
            // The member at Y's slider continues the joiner's row, so the two share a height
            // instead of adding up.
            return max({h.x_left, h.x, h.x_right}) + max(h.joiner, h.y_slider) +
                   max(h.y_left, h.y) + 0.125;
          },
      .shapes =
          {
              {u'┤'_tag, {}},
              {u'├'_tag, {XLeft}},
              {u'┥'_tag, {XRight}},
              {u'┝'_tag, {YLeft}},
              {u'┦'_tag, {YSlider}},
              {u'┞'_tag, {XLeft, XRight}},
              {u'┧'_tag, {XLeft, YLeft}},
              {u'┟'_tag, {XLeft, YSlider}},
              {u'┨'_tag, {XRight, YLeft}},
              {u'┠'_tag, {XRight, YSlider}},
              {u'┩'_tag, {YLeft, YSlider}},
              {u'┡'_tag, {XLeft, XRight, YLeft}},
              {u'┪'_tag, {XLeft, XRight, YSlider}},
              {u'┢'_tag, {XLeft, YLeft, YSlider}},
              {u'┫'_tag, {XRight, YLeft, YSlider}},
              {u'┣'_tag, {XLeft, XRight, YLeft, YSlider}},
          },
  };
}

//       ┌─[x_slider]─┬───────────[y_slider]─┐
//       │            └─ joiner ─┐           │
//   ∧ ─ X ─[x_right]────────────┴─[y_left]─ Y ─ ∨
Family JoinedSliders() {
  // Seen from the other end, X and Y change places, XSlider becomes YSlider and XRight becomes
  // YLeft. Of the 16 subsets of these posts 10 remain different, and those are listed: {XSlider,
  // XRight} also covers {YLeft, YSlider}.
  return {
      .joins = {{XRight, YLeft, Bridged}, {XSlider, YSlider, Bridged}},
      .members = {Own(XLeft), Joiner(XSlider), Near(XRight), Near(XSlider), Far(YSlider),
                  Far(YLeft), Own(YRight)},
      .ends = {XLeft, YRight},
      .width =
          [](const Extents& w) {
            // The joiner goes down from the upper row to the lower one between the members of X
            // and those of Y, so it adds a column of its own. The bare shape with parts 1 wide
            // takes 1 + 0 + 1 + 0 + 1 + 0.5 = 3.5.
            return w.x + max(w.x_slider, w.x_right) + w.joiner + max(w.y_slider, w.y_left) + w.y +
                   0.5;
          },
      .height =
          [](const Extents& h) {
            // The upper row carries the wire between the sliders even when neither has a member,
            // so its height goes through RowOrWire and is not simply the members' own.
            return RowOrWire(max(h.x_slider, h.y_slider)) + h.joiner +
                   max({h.x, h.x_right, h.y_left, h.y});
          },
      .shapes =
          {
              {u'┴'_tag, {}},
              {u'┬'_tag, {XRight}},
              {u'┵'_tag, {XSlider}},
              {u'┭'_tag, {XSlider, XRight}},
              {u'┶'_tag, {XRight, YSlider}},
              {u'┮'_tag, {XRight, YLeft}},
              {u'┷'_tag, {XSlider, YSlider}},
              {u'┯'_tag, {XSlider, XRight, YSlider}},
              {u'┸'_tag, {XSlider, XRight, YLeft}},
              {u'┰'_tag, {XSlider, XRight, YLeft, YSlider}},
          },
  };
}

//   ∧ ─ X ─────────────[x_right]─┐
//       └─[x_slider]─┬─ joiner ──┴─[y_slider]─┐
//                    └─[y_left]────────────── Y ─ ∨
Family CrossedSliders() {
  // Each slider is joined to a fixed end of the other element. Turning the block round swaps
  // XSlider with YSlider and XRight with YLeft, which again leaves 10 different subsets out of 16.
  return {
      .joins = {{XSlider, YLeft, Bridged}, {XRight, YSlider, Bridged}},
      .members = {Own(XLeft), Joiner(XSlider), Near(XRight), Near(XSlider), Far(YLeft),
                  Far(YSlider), Own(YRight)},
      .ends = {XLeft, YRight},
      .width =
          [](const Extents& w) {
            // x_right, the joiner and y_left lie one above the other between the two slider
            // members, so the widest of them sets the middle column.
            return w.x + w.x_slider + max({w.x_right, w.joiner, w.y_left}) + w.y_slider + w.y + 0.5;
          },
      .height =
          [](const Extents& h) {
            // The two slider members stand in the joiner's row, one on each side of it.
            return max(h.x, h.x_right) + max({h.x_slider, h.joiner, h.y_slider}) +
                   max(h.y_left, h.y);
          },
      .shapes =
          {
              {u'┹'_tag, {}},
              {u'┱'_tag, {XRight}},
              {u'┺'_tag, {XSlider}},
              {u'┲'_tag, {XSlider, XRight}},
              {u'┻'_tag, {XRight, YLeft}},
              {u'┳'_tag, {XRight, YSlider}},
              {u'╄'_tag, {XSlider, YSlider}},
              {u'┼'_tag, {XSlider, XRight, YLeft}},
              {u'╅'_tag, {XSlider, XRight, YSlider}},
              {u'┽'_tag, {XSlider, XRight, YLeft, YSlider}},
          },
  };
}

}  // namespace

// The families differ in which posts their two Bridged joins pair up. The joins take four of the
// six posts, and the two left over are the family's ends.
std::vector<Family> BridgedFamilies() {
  return {AcrossFixedEnds(), AcrossEndAndSlider(), JoinedSliders(), CrossedSliders()};
}

}  // namespace ferrowen::pairs
