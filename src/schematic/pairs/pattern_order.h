// The pair patterns: each shape in each of the ways that it may be turned, in order of precedence.
#pragma once

#include <array>
#include <vector>

#include "schematic/pairs/shape.h"

namespace ferrowen::pairs {

// 0, 1 and 2 for ○, ◎ and ●.
constexpr std::size_t PlaceOf(Mark mark) {
  return static_cast<std::size_t>(mark) - static_cast<std::size_t>(Mark::Hollow);
}

// How a shape is laid over an ordered pair of elements.
struct Turn {
  std::array<Side, 2> sides;  // on which X and Y have their ○
  bool exchanged = false;     // whether X is the second element of the pair

  // Which element of the pair has this post, 0 or 1, and the mark of the post there.
  constexpr std::size_t ElementOf(Post post) const { return (post >= Post::YLeft) != exchanged; }
  constexpr Mark MarkOf(Post post) const {
    if (post == Post::XSlider || post == Post::YSlider) return Mark::Slider;
    const Side side = post == Post::XLeft || post == Post::YLeft ? Side::Left : Side::Right;
    return side == sides[post >= Post::YLeft] ? Mark::Hollow : Mark::Solid;
  }
};

struct Pattern {
  const Family& family;
  const Shape& shape;
  Turn turn;

  const std::vector<Post>& Ends() const { return shape.ends.empty() ? family.ends : shape.ends; }
};

// Several may fit one pair. The first that does makes the block.
const std::vector<Pattern>& PatternsInOrder();

}  // namespace ferrowen::pairs
