// A three-terminal element X with elements that hang from it by one end: S from its slider, and
// A and B from its fixed ends.
#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

// The height of a wire that passes over the whole block to a slider.
constexpr double feed = Frame::wire_room;

// A free end always points to the right of the screen, so only X turns round with the block.
void KeepHanging(Frame& f, Role hanger) {
  f.Unmirror();
  if (f.Reversed()) f.Turn(hanger);
}

//     ┌─ S
//  ── X ────
void OnSlider(Frame& f) {
  KeepHanging(f, S);
  const double split = f.left + f.Width({X});
  const Band upper{0, f.Height({S})};
  const Band lower = upper.Next(f.Height({X}));
  f.Elbow(f.Row({X}, f.left, f.right, lower), {split, upper.Middle()});
  f.Put(S, split, split + f.Width({S}), upper);
  f.Lead(f.left, lower.Middle());
  f.Lead(f.right, lower.Middle());
}

//  ─────┐
//    ┌─ X ──
//    └─ A
void OnFixedEnd(Frame& f) {
  const double from = f.left + Frame::lead;
  const double to = f.right - Frame::lead;
  const Band upper{feed, f.Height({X})};
  f.Elbow(f.Put(X, from, to, upper), {f.left, feed});
  f.Lead(f.left, feed);
  f.Wire({to, upper.Middle()}, {f.right, upper.Middle()});
  f.Lead(f.right, upper.Middle());

  KeepHanging(f, A);
  Spot joint{from, upper.Middle()};
  Band lower = upper.Next(f.Height({A}));
  if (f.Reversed()) {
    // The end that carries A is now on the right, and its wire comes back between the two rows.
    joint.y = upper.Bottom() + feed / 2;
    lower.top += feed;
    // A block may end in a self-loop, whose way back would all but touch a wire along our bottom.
    if (TerminalOwner(f.Ref(A)).Prefix() == NamePrefix::Block) lower.top -= feed / 4;
    f.Elbow({to, upper.Middle()}, joint);
  }
  f.Wire(joint, {from, lower.Middle()});
  f.Put(A, from, to, lower);
}

//  ─────┐
//    ┌─ X ─ B
//    └─ A
void OnBothFixedEnds(Frame& f) {
  const double from = f.left + Frame::lead;
  const Band upper{feed, f.Height({X, B})};
  const Band lower = upper.Next(f.Height({A}));
  f.Lead(f.left, feed);
  f.Elbow(f.Row({X, B}, from, from + f.Width({X, B}), upper), {f.left, feed});
  f.Wire({from, upper.Middle()}, {from, lower.Middle()});
  f.Put(A, from, f.width, lower);
}

//     ┌─ S
//  ── X ─ B
void OnSliderAndFixedEnd(Frame& f) {
  const double split = f.left + f.Width({X});
  const Band upper{0, f.Height({S})};
  const Band lower = upper.Next(f.Height({X, B}));
  f.Lead(f.left, lower.Middle());
  f.Elbow(f.Put(X, f.left, split, lower), {split, upper.Middle()});
  f.Put(S, split, f.width, upper);
  f.Put(B, split, f.width, lower);
}

constexpr Layout layouts[] = {
    {u'$'_tag, OnSlider, "XS"},
    {u'!'_tag, OnFixedEnd, "XA"},
    {u'^'_tag, OnBothFixedEnds, "XAB", {"XBA"}},
    {u'~'_tag, OnSliderAndFixedEnd, "XSB"},
};

}  // namespace

Family AttachmentLayouts() { return layouts; }

}  // namespace ferrowen
