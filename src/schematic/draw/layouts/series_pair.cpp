// X and Y in series, with the slider of each led to the far end of the other.
#include <algorithm>
#include <utility>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

//    ┌─── C ────────┐
//   ─┴─ A ─ X ─ E ─ Y ─ D ─┬─
//           └────── B ─────┘
void Series(Frame& f) {
  const double split = f.left + std::max(f.Width({C}), f.Width({A, X}));
  const Band above = f.TopBand({C});
  const Band row = above.Next(f.Height({A, X, E, Y, D}));
  const Band below = row.Next(f.Height({B}));

  f.TurnSlider(X);
  f.Put(C, f.left, split, above);
  f.Elbow(f.Fill({A, X}, f.left, split, row), {split, below.Middle()});
  f.Elbow(f.Fill({E, Y, D}, split, f.right, row), {split, above.Middle()});
  f.Put(B, split, f.right, below);
  f.Rail(f.left, above.Middle(), row.Middle());
  f.Rail(f.right, row.Middle(), below.Middle());
}

//    ┌──────────┐
//   ─┴─ Y ─ E ─ X ─┬─
//       └──────────┘
void LinkedSeries(Frame& f) {
  const Band row{Frame::wire_room, f.Height({Y, E, X})};

  // From the other end the picture is turned half round, so the other slider points down.
  f.TurnSlider(f.Reversed() ? X : Y);
  f.Row({Y, E, X}, f.left, f.right, row);
  for (const auto& [rail, member] : {std::pair(f.left, X), std::pair(f.right, Y)}) {
    const Spot slider = f.Slider(member);
    f.Wire(slider, {rail, slider.y});
    f.Rail(rail, slider.y, row.Middle());
  }
}

constexpr Orders orders = {"CAXEYDB", "DYEBCXA"};
constexpr Orders feed_last = {"CAXEY", "YEXAC"};

constexpr Layout layouts[] = {
    {u'ㄊ'_tag, Series, "XY", orders},      {u'ㄍ'_tag, Series, "XAY", orders},
    {u'ㄐ'_tag, Series, "XBY", orders},     {u'ㄔ'_tag, Series, "XABY", orders},
    {u'ㄗ'_tag, Series, "XACY", feed_last}, {u'ㄧ'_tag, Series, "XADY", orders},
    {u'ㄛ'_tag, Series, "XBCY", orders},    {u'ㄣ'_tag, Series, "XABCY", orders},
    {u'ㄇ'_tag, Series, "XABDY", orders},   {u'ㄋ'_tag, Series, "XABCDY", orders},
    {u'ㄕ'_tag, Series, "XEAY", orders},    {u'ㄘ'_tag, Series, "XEBY", orders},
    {u'ㄨ'_tag, Series, "XEABY", orders},   {u'ㄜ'_tag, Series, "XEACY", feed_last},
    {u'ㄠ'_tag, Series, "XEADY", orders},   {u'ㄤ'_tag, Series, "XEBCY", orders},
    {u'ㄈ'_tag, Series, "XEABCY", orders},  {u'ㄌ'_tag, Series, "XEABDY", orders},
    {u'ㄏ'_tag, Series, "XEABCDY", orders}, {u'ㄑ'_tag, LinkedSeries, "XEY", {"XEY", "YEX"}},
};

}  // namespace

Family SeriesPairLayouts() { return layouts; }

}  // namespace ferrowen
