// The coils of X and Y close a ring, which is entered and left by the sliders.
//
//   ──────┐       ┌──────
//      ┌─ X ─ E ─ Y ─┐
//      └───── F ─────┘
#include <utility>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

void Ring(Frame& f) {
  const double from = f.left + Frame::lead;
  const double to = f.right - Frame::lead;
  const Band row{Frame::wire_room, f.Height({X, E, Y})};
  const Band link = row.Next(f.Has(F) ? f.Height({F}) : Frame::wire_room);
  const double after_x = from + f.Width({X});
  const double before_y = after_x + f.Width({f.Has(E) ? E : F});
  // F lies along the whole of a row that has E, and else below a gap between X and Y.
  const auto [link_from, link_to] = f.Has(E) ? std::pair(from, to) : std::pair(after_x, before_y);

  f.Wire({f.left, row.top}, f.Put(X, from, after_x, row));
  f.Put(E, after_x, before_y, row);
  f.Wire({f.right, row.top}, f.Row({Y}, before_y, to, row));
  f.Elbow({from, row.Middle()}, {link_from, link.Middle()});
  f.Put(F, link_from, link_to, link);
  f.Elbow({to, row.Middle()}, {link_to, link.Middle()});
  f.Lead(f.left, row.top);
  f.Lead(f.right, row.top);
}

constexpr Layout layouts[] = {
    {u'η'_tag, Ring, "XY"},
    {u'λ'_tag, Ring, "XFY"},
    {u'ρ'_tag, Ring, "XEFY", {"XEYF", "YEXF"}},
};

}  // namespace

Family RingLayouts() { return layouts; }

}  // namespace ferrowen
