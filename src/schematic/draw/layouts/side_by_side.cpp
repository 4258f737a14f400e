// X and Y in one row, joined slider to slider and inner end to inner end.
//
//      ┌── E ──┐
//   ── X ─ F ─ Y ──
#include <algorithm>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

void SideBySide(Frame& f) {
  // Without E the row lies at the height of the block's ends, and needs no leads.
  const Band link{f.Has(E) ? 0 : Frame::wire_room / 2, f.Height({E})};
  const Band row = link.Next(f.Height({X, F, Y}));
  const double inset = f.Has(E) ? Frame::lead : 0;
  const double from = inset + f.Width({X});
  const double to = from + std::max(f.Width({E}), f.Width({F}));

  f.Elbow(f.Put(X, inset, from, row), {from, link.Middle()});
  f.Put(E, from, to, link);
  f.Put(F, from, to, row);
  f.Elbow(f.Put(Y, to, f.width - inset, row), {to, link.Middle()});
  f.Lead(inset, row.Middle());
  f.Lead(f.width - inset, row.Middle());
}

constexpr Orders orders = {"XEFY", "YFEX"};

constexpr Layout layouts[] = {
    {u'θ'_tag, SideBySide, "XY", orders},
    {u'μ'_tag, SideBySide, "XFY", orders},
    {u'ν'_tag, SideBySide, "XEY", orders},
    {u'σ'_tag, SideBySide, "XEFY", orders},
};

}  // namespace

Family SideBySideLayouts() { return layouts; }

}  // namespace ferrowen
