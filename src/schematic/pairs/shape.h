// The terms in which the wirings of two three-terminal elements, X and Y, are described.
//
// In the sketches of the families, an element has its fixed ends at its sides and its slider above
// or below. A name in brackets is a neighbour that some of the family's shapes take in.
#pragma once

#include <initializer_list>
#include <vector>

#include "schematic/blocks/block.h"

namespace ferrowen::pairs {

// The six terminals, by where they are drawn: ○ is on the left unless the element is turned.
enum class Post { XLeft, XSlider, XRight, YLeft, YSlider, YRight };

class PostSet {
 public:
  constexpr PostSet(std::initializer_list<Post> posts) {
    for (const Post post : posts) bits_ |= Bit(post);
  }
  constexpr bool Has(Post post) const { return (bits_ & Bit(post)) != 0; }

  friend constexpr bool operator==(PostSet, PostSet) = default;

 private:
  static constexpr unsigned Bit(Post post) { return 1u << static_cast<unsigned>(post); }
  unsigned bits_ = 0;
};

// A post's *neighbour* is the two-terminal element that has a node to itself with that post. The
// post's *tip* is the far end of its neighbour if the shape takes that in, else the post itself.
// A join puts the tips of two posts on one node, and its kind says what else is there.
enum class JoinKind {
  Alone,    // nothing; a neighbour on such a join links the two posts
  Meeting,  // anything or nothing
  Crowded,  // at least one more terminal
  Bridged,  // one end of the *joiner*, an element that runs to the other bridged join
};

struct Join {
  Post x;
  Post y;
  JoinKind kind;
};

// The terminal by which a member is named in the block's composition.
struct Member {
  enum class Kind { Own, NearEnd, FarEnd, JoinerEnd };
  Kind kind;
  Post post;
};

constexpr Member Own(Post post) { return {Member::Kind::Own, post}; }
constexpr Member Near(Post post) { return {Member::Kind::NearEnd, post}; }
constexpr Member Far(Post post) { return {Member::Kind::FarEnd, post}; }
// The joiner, by its end at the tip of this post.
constexpr Member Joiner(Post post) { return {Member::Kind::JoinerEnd, post}; }

// The widths, or the heights, of the two elements, the joiner and the six neighbours. What a shape
// does not take in measures zero.
struct Extents {
  double x, y, joiner;
  double x_left, x_slider, x_right;
  double y_left, y_slider, y_right;
};

struct Shape {
  OperatorTag tag;
  PostSet neighbours;      // those that the block takes in
  std::vector<Post> ends;  // only where they are not the family's
};

// Shapes that are joined alike and differ in which neighbours they take in.
struct Family {
  std::vector<Join> joins;
  std::vector<Member> members;  // a shape leaves out the neighbours that it does not take in
  // The posts whose tips become the block's ∧ and ∨, or its ○, ◎ and ●. Either post of a join gives
  // the same node, but not the same place in its list, and later rules go by that order.
  std::vector<Post> ends;
  // The room that the layouts of these shapes need, in grid units.
  double (*width)(const Extents&);
  double (*height)(const Extents&);
  std::vector<Shape> shapes;
};

// The room for a row that may hold no member: a bare wire needs an eighth of a unit.
constexpr double RowOrWire(double height) { return height > 0 ? height : 0.125; }

// The pair is joined twice, privately, and the two posts that are left are the block's ends.
std::vector<Family> OpenFamilies();
// The pair is joined three times, and the block's ends are on the joins.
std::vector<Family> ClosedFamilies();
// The pair is joined twice, with a joiner from one join to the other.
std::vector<Family> BridgedFamilies();

}  // namespace ferrowen::pairs
