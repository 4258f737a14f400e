// A three-terminal element X with one or two neighbours: S on its slider, A and B on its fixed
// ends.
#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

// How far from the block's edge a wire passes a single row.
constexpr double bypass = Frame::wire_room / 2;

Band SingleRow(const Frame& f) { return {Frame::wire_room, f.Height({A, X, B})}; }

//  ─────────┐
//    ┌─ A ─ X ─ B ─┬─
//    └─────────────┘
void EnteredAtSlider(Frame& f) {
  const double from = f.left + Frame::lead;
  f.Lead(f.left, bypass);
  f.Elbow(f.Row({A, X, B}, from, f.right, SingleRow(f)), {f.left, bypass});
  f.Elbow({from, f.middle}, {f.right, f.height - bypass});
  f.Rail(f.right, f.middle, f.height - bypass);
}

//     ┌─────┐
//  ── X ─ B ┴─
void SliderPastNeighbour(Frame& f) {
  f.Elbow(f.Row({X, B}, 0, f.right, SingleRow(f)), {f.right, bypass});
  f.Rail(f.right, bypass, f.middle);
}

//     ┌── S ─┐
//  ── X ─ B ─┴─
void NeighbourOnSlider(Frame& f) {
  const double split = f.left + f.Width({X});
  const Band upper{0, f.Height({S})};
  const Band lower = upper.Next(f.Height({X, B}));
  f.Lead(f.left, lower.Middle());
  f.Elbow(f.Put(X, f.left, split, lower), {split, upper.Middle()});
  f.Put(S, split, f.right, upper);
  f.Put(B, split, f.right, lower);
  f.Rail(f.right, upper.Middle(), lower.Middle());
}

constexpr Layout layouts[] = {
    {u'α'_tag, EnteredAtSlider, "XB"},     {u'β'_tag, EnteredAtSlider, "XAB"},
    {u'γ'_tag, SliderPastNeighbour, "XB"}, {u'ε'_tag, NeighbourOnSlider, "XS"},
    {u'ζ'_tag, NeighbourOnSlider, "XBS"},
};

}  // namespace

Family NeighbourLayouts() { return layouts; }

}  // namespace ferrowen
