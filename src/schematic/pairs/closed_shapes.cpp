// The shapes in which every post of X is joined to a post of Y.
#include <algorithm>

#include "schematic/pairs/shape.h"

namespace ferrowen::pairs {
namespace {

using enum JoinKind;
using enum Post;
using std::max;

//   ∧ ─┬─[x_left]─ X ─[x_right]─┬─ ∨
//      │           │            │
//      └─[y_left]─ Y ─[y_right]─┘
Family TwinRails() {
  // As in the other families of two ends here, one join is Alone, closed within the block, and the
  // two Meeting joins are where the circuit goes on, so .ends names one post of each. The member
  // order is that of the letters in twin_rails.cpp: X, A, B, C, D, Y.
  return {
      .joins = {{XSlider, YSlider, Alone}, {XLeft, YLeft, Meeting}, {XRight, YRight, Meeting}},
      .members = {Own(XLeft), Far(XLeft), Near(XRight), Far(YLeft), Near(YRight), Own(YRight)},
      .ends = {XLeft, XRight},
      .width =
          [](const Extents& w) {
            // Both rows share three columns, each as wide as its wider part, just as the layout
            // sets its inner edges. With A alone and all parts 1 wide: 1 + 1 + 0 + 0.5 = 2.5.
            return max(w.x_left, w.y_left) + max(w.x, w.y) + max(w.x_right, w.y_right) + 0.5;
          },
      .height =
          [](const Extents& h) {
            // The rows touch, because the sliders meet directly and need no wire between them.
            return max({h.x_left, h.x, h.x_right}) + max({h.y_left, h.y, h.y_right});
          },
      .shapes =
          {
              {u'а'_tag, {XLeft}},
              {u'б'_tag, {XLeft, XRight}},
              {u'в'_tag, {XLeft, YLeft}},
              {u'г'_tag, {XLeft, YRight}, {XLeft, YRight}},
              {u'д'_tag, {XLeft, XRight, YLeft}},
              {u'е'_tag, {XLeft, XRight, YLeft, YRight}},
          },
  };
}

//   ∧ ─┬─[x_left]─ X ─[x_right]───────────────┬─ ∨
//      │           └─[x_slider]─┐             │
//      └─[y_left]────────────── Y ─[y_right]──┘
Family Stepped() {
  // The joins and ends are those of TwinRails. What tells the two families apart is the member
  // between the sliders: XSlider is in every set here and in none there. A set without it would
  // belong in TwinRails.
  return {
      .joins = {{XSlider, YSlider, Alone}, {XLeft, YLeft, Meeting}, {XRight, YRight, Meeting}},
      .members = {Own(XLeft), Near(XSlider), Far(XLeft), Near(XRight), Far(YLeft), Near(YRight),
                  Own(YRight)},
      .ends = {XLeft, XRight},
      .width =
          [](const Extents& w) {
            // The split is where X ends, or y_left if that reaches further. To its right, x_right
            // competes with the step, Y and y_right in a row. For a lone step and parts 1 wide: 1
            // + 2 + 0.5 = 3.5.
            return max(w.x_left + w.x, w.y_left) + max(w.x_right, w.x_slider + w.y + w.y_right) +
                   0.5;
          },
      .height =
          [](const Extents& h) {
            // The step's row is added as it is, without RowOrWire, since every shape of this
            // family has a member there.
            return max({h.x_left, h.x, h.x_right}) + h.x_slider + max({h.y_left, h.y, h.y_right});
          },
      .shapes =
          {
              {u'ё'_tag, {XSlider}},
              {u'ж'_tag, {XLeft, XSlider}},
              {u'з'_tag, {XLeft, XSlider, XRight}},
              {u'и'_tag, {XLeft, XSlider, YLeft}},
              {u'й'_tag, {XLeft, XSlider, YRight}},
              {u'к'_tag, {XLeft, XSlider, XRight, YLeft}},
              {u'л'_tag, {XLeft, XSlider, XRight, YLeft, YRight}},
          },
  };
}

//      ┌─[y_slider]──────────────┐
//   ∧ ─┤           ┌─[x_slider]─ Y ─[y_right]─┬─ ∨
//      └─[x_left]─ X ─[x_right]───────────────┘
Family Ladder() {
  // The table holds each of the 32 subsets of the five posts XLeft, XSlider, XRight, YSlider and
  // YRight once: first the 16 without XSlider, then the 16 with it. YLeft is never listed, because
  // a member on the join of XSlider and YLeft is counted at XSlider.
  return {
      .joins = {{XSlider, YLeft, Alone}, {XLeft, YSlider, Meeting}, {XRight, YRight, Meeting}},
      .members = {Own(XLeft), Near(XSlider), Far(XLeft), Near(XRight), Far(YSlider), Near(YRight),
                  Own(YRight)},
      .ends = {XLeft, XRight},
      .width =
          [](const Extents& w) {
            // X stands left of Y, so their widths add up although they are in different rows. The
            // bare shape with parts 1 wide takes max(0, 1) + max(1, 0) + 0.5 = 2.5, and the full
            // one 2 + 3 + 0.5 = 5.5.
            return max(w.y_slider, w.x_left + w.x) + max(w.x_slider + w.y + w.y_right, w.x_right) +
                   0.5;
          },
      .height =
          [](const Extents& h) {
            // The top row leads from the left rail to Y's slider. It is there without a member
            // too, as a wire, hence RowOrWire; x_slider needs no row of its own, as it stands
            // beside Y.
            return RowOrWire(h.y_slider) + max({h.x_slider, h.y, h.y_right}) +
                   max({h.x_left, h.x, h.x_right});
          },
      .shapes =
          {
              {u'м'_tag, {}},
              {u'н'_tag, {XLeft}},
              {u'о'_tag, {XRight}},
              {u'п'_tag, {YSlider}},
              {u'р'_tag, {YRight}},
              {u'с'_tag, {XLeft, XRight}},
              {u'т'_tag, {XLeft, YSlider}},
              {u'у'_tag, {XLeft, YRight}},
              {u'ф'_tag, {XRight, YSlider}},
              {u'х'_tag, {XRight, YRight}},
              {u'ц'_tag, {YSlider, YRight}},
              {u'ч'_tag, {XLeft, XRight, YSlider}},
              {u'ш'_tag, {XLeft, XRight, YRight}},
              {u'щ'_tag, {XLeft, YSlider, YRight}},
              {u'ъ'_tag, {XRight, YSlider, YRight}},
              {u'ы'_tag, {XLeft, XRight, YSlider, YRight}},
              {u'ь'_tag, {XSlider}},
              {u'э'_tag, {XLeft, XSlider}},
              {u'ю'_tag, {XSlider, XRight}},
              {u'я'_tag, {XSlider, YSlider}},
              {u'ㄅ'_tag, {XSlider, YRight}},
              {u'ㄉ'_tag, {XLeft, XSlider, XRight}},
              {u'ˇ'_tag, {XLeft, XSlider, YSlider}},
              {u'ˋ'_tag, {XLeft, XSlider, YRight}},
              {u'ㄓ'_tag, {XSlider, XRight, YSlider}},
              {u'ˊ'_tag, {XSlider, XRight, YRight}},
              {u'˙'_tag, {XSlider, YSlider, YRight}},
              {u'ㄚ'_tag, {XLeft, XSlider, XRight, YSlider}},
              {u'ㄞ'_tag, {XLeft, XSlider, XRight, YRight}},
              {u'ㄢ'_tag, {XLeft, XSlider, YSlider, YRight}},
              {u'ㄦ'_tag, {XSlider, XRight, YSlider, YRight}},
              {u'ㄆ'_tag, {XLeft, XSlider, XRight, YSlider, YRight}},
          },
  };
}

//                  ┌─[x_slider]───────────────┐
//   ∧ ─┬─[x_left]─ X ─[x_right]─ Y ─[y_right]─┴─ ∨
//      └─[y_slider]──────────────┘
Family Series() {
  // X and Y follow each other in one row, and each slider goes round the other element to the far
  // rail. {XRight}, a member on the link and no other, is not in this table: LinkedSeries has that
  // shape.
  return {
      .joins = {{XRight, YLeft, Alone}, {XLeft, YSlider, Meeting}, {XSlider, YRight, Meeting}},
      .members = {Own(XLeft), Near(XRight), Far(XLeft), Near(XSlider), Far(YSlider), Near(YRight),
                  Own(YRight)},
      .ends = {XLeft, XSlider},
      .width =
          [](const Extents& w) {
            // The lower way to Y's slider passes under x_left and X, and the upper way from X's
            // slider passes over x_right, Y and y_right. Each half is as wide as the longer of its
            // two ways.
            return max(w.x_left + w.x, w.y_slider) + max(w.x_slider, w.x_right + w.y + w.y_right) +
                   0.5;
          },
      .height =
          [](const Extents& h) {
            // Both slider ways need their height even without a member, one above the row of X and
            // Y and one below it.
            return RowOrWire(h.x_slider) + max({h.x_left, h.x, h.x_right, h.y, h.y_right}) +
                   RowOrWire(h.y_slider);
          },
      .shapes =
          {
              {u'ㄊ'_tag, {}},
              {u'ㄍ'_tag, {XLeft}},
              {u'ㄐ'_tag, {XSlider}},
              {u'ㄔ'_tag, {XLeft, XSlider}},
              {u'ㄗ'_tag, {XLeft, YSlider}},
              {u'ㄧ'_tag, {XLeft, YRight}, {XLeft, YRight}},
              {u'ㄛ'_tag, {XSlider, YSlider}, {YSlider, XSlider}},
              {u'ㄣ'_tag, {XLeft, XSlider, YSlider}, {YSlider, XSlider}},
              {u'ㄇ'_tag, {XLeft, XSlider, YRight}},
              {u'ㄋ'_tag, {XLeft, XSlider, YSlider, YRight}, {YSlider, XSlider}},
              {u'ㄕ'_tag, {XLeft, XRight}},
              {u'ㄘ'_tag, {XSlider, XRight}},
              {u'ㄨ'_tag, {XLeft, XSlider, XRight}},
              {u'ㄜ'_tag, {XLeft, XRight, YSlider}},
              {u'ㄠ'_tag, {XLeft, XRight, YRight}},
              {u'ㄤ'_tag, {XSlider, XRight, YSlider}, {YSlider, XSlider}},
              {u'ㄈ'_tag, {XLeft, XSlider, XRight, YSlider}, {YSlider, XSlider}},
              {u'ㄌ'_tag, {XLeft, XSlider, XRight, YRight}},
              {u'ㄏ'_tag, {XLeft, XSlider, XRight, YSlider, YRight}, {YSlider, XSlider}},
          },
  };
}

// A series whose only neighbour is the link is named from the sliders, with Y before X.
Family LinkedSeries() {
  // These are the joins of Series with X and Y exchanged: its Alone join of XRight and YLeft
  // becomes YRight and XLeft here. So the member on the link is now at XLeft, and Y comes first in
  // the row.
  return {
      .joins = {{XLeft, YRight, Alone}, {XSlider, YLeft, Meeting}, {XRight, YSlider, Meeting}},
      .members = {Own(XSlider), Far(XLeft), Own(YSlider)},
      .ends = {XSlider, XRight},
      .width = [](const Extents& w) { return w.y + w.x_left + w.x + 0.5; },
      .height =
          [](const Extents& h) {
            // No member can stand on the slider wires in this shape, so one row and a fixed
            // quarter are enough: 1.25 for parts 1 high.
            return max({h.y, h.x_left, h.x}) + 0.25;
          },
      .shapes =
          {
              {u'ㄑ'_tag, {XLeft}},
          },
  };
}

//      ┌─[x_slider]───┐
//      │ ┌─────────── X ─[x_right]─┐
//   ∧ ─┤ └─[x_left]── Y ─[y_right]─┴─ ∨
//      └─[y_slider]───┘
Family Stacked() {
  // The member at XLeft is given by Near, where TwinRails has Far: it is drawn in Y's row, to the
  // right of the link, so its left end is the one towards X. The member order matches the letters
  // X, E, A, B, C, D, Y in stacked.cpp.
  return {
      .joins = {{XLeft, YLeft, Alone}, {XSlider, YSlider, Meeting}, {XRight, YRight, Meeting}},
      .members = {Own(XLeft), Near(XLeft), Far(XSlider), Near(XRight), Far(YSlider), Near(YRight),
                  Own(YRight)},
      .ends = {XSlider, XRight},
      .width =
          [](const Extents& w) {
            // Testing x_slider alone is enough, because no set below has YSlider without XSlider.
            // A new set that broke this would lose the width of y_slider. Without feeding members,
            // 0.25 keeps the link off the left rail, as the lead does in the layout.
            const double feed = w.x_slider > 0 ? max(w.x_slider, w.y_slider) : 0.25;
            // For parts 1 wide, {XSlider} takes 1 + 0 + 1 + 0 + 0.5 = 2.5, and {XRight} takes 0.25
            // + 0 + 1 + 1 + 0.5 = 2.75.
            return feed + w.x_left + max(w.x, w.y) + max(w.x_right, w.y_right) + 0.5;
          },
      .height =
          [](const Extents& h) {
            // Four levels, as in the layout: the way to X's slider, X's row, Y's row with the link
            // member in it, and the way to Y's slider.
            return RowOrWire(h.x_slider) + max(h.x, h.x_right) + max({h.x_left, h.y, h.y_right}) +
                   RowOrWire(h.y_slider);
          },
      .shapes =
          {
              {u'ㄒ'_tag, {XSlider}},
              {u'ㄖ'_tag, {XRight}},
              {u'ㄙ'_tag, {XSlider, XRight}},
              {u'ㄩ'_tag, {XSlider, YSlider}},
              {u'ㄝ'_tag, {XSlider, YRight}},
              {u'ㄡ'_tag, {XRight, YRight}},
              {u'ㄥ'_tag, {XSlider, XRight, YSlider}},
              {u'φ'_tag, {XSlider, XRight, YRight}},
              {u'ψ'_tag, {XSlider, XRight, YSlider, YRight}},
              {u'└'_tag, {XLeft, XSlider}},
              {u'┌'_tag, {XLeft, XRight}},
              {u'┕'_tag, {XLeft, XSlider, XRight}},
              {u'┍'_tag, {XLeft, XSlider, YSlider}},
              {u'┖'_tag, {XLeft, XSlider, YRight}},
              {u'┎'_tag, {XLeft, XRight, YRight}},
              {u'┗'_tag, {XLeft, XSlider, XRight, YSlider}},
              {u'┏'_tag, {XLeft, XSlider, XRight, YRight}},
              {u'┘'_tag, {XLeft, XSlider, XRight, YSlider, YRight}},
          },
  };
}

// In a stack whose only neighbour is the link, X stands over the link instead of over Y.
Family LinkedStack() {
  // The joins and ends equal those of Stacked, which leaves the set {XLeft} out, so the two tables
  // do not overlap. Here x_left shares a column with X, and Y stands to the right of both.
  return {
      .joins = {{XLeft, YLeft, Alone}, {XSlider, YSlider, Meeting}, {XRight, YRight, Meeting}},
      .members = {Own(XSlider), Near(XLeft), Own(YRight)},
      .ends = {XSlider, XRight},
      .width = [](const Extents& w) { return max(w.x, w.x_left) + w.y + 0.75; },
      .height = [](const Extents& h) { return h.x + max(h.x_left, h.y) + 0.25; },
      .shapes =
          {
              {u'ω'_tag, {XLeft}},
          },
  };
}

// Each slider meets a fixed end of the other element, and the circuit goes on from all three
// joins: the block is a three-terminal element itself.
Family CrossCoupled() {
  // All three joins are Crowded and each one is an end, unlike the two ends of the families above.
  // With every post taken by a join that leads out of the block, X and Y are its only members and
  // the empty set its only shape.
  return {
      .joins = {{XLeft, YLeft, Crowded}, {XSlider, YRight, Crowded}, {XRight, YSlider, Crowded}},
      .members = {Own(XLeft), Own(YRight)},
      .ends = {XLeft, XSlider, XRight},
      .width = [](const Extents& w) { return max(w.x, w.y) + 0.75; },
      .height = [](const Extents& h) { return h.x + h.y + 0.375; },
      .shapes =
          {
              {u'〓'_tag, {}},
          },
  };
}

}  // namespace

std::vector<Family> ClosedFamilies() {
  return {TwinRails(),    Stepped(), Ladder(),      Series(),
          LinkedSeries(), Stacked(), LinkedStack(), CrossCoupled()};
}

}  // namespace ferrowen::pairs
