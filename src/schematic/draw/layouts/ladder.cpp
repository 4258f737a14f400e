// Three rungs between two rails: the slider of X feeds the row of Y, and the left rail Y's slider.
//
//    ┌─── C ────────┐
//   ─┤      ┌── E ─ Y ─ G ─┐
//    │      │              ├─
//    └─ A ─ X ───── F ─────┘
#include <algorithm>

#include "schematic/draw/layouts/families.h"

namespace ferrowen {
namespace {

using enum Role;

void Ladder(Frame& f) {
  // X's slider wire and C both have to end here, so the wider row decides: with C 3 wide and A and
  // X 4 together, the split lies 4 from the left rail.
  const double split = f.left + std::max(f.Width({C}), f.Width({A, X}));
  const Band feed = f.TopBand({C});
  const Band upper = feed.Next(f.Height({E, Y, G}));
  const Band lower = upper.Next(f.Height({A, X, F}));

  f.Put(C, f.left, split, feed);
  // Y's slider rises to the feed band and runs back left to the split, where C ends, which ties it
  // to the left rail through C.
  f.Elbow(f.Fill({E, Y, G}, split, f.right, upper), {split, feed.Middle()});
  // X's slider climbs one band to the left end of Y's row, while its coil goes on along the bottom
  // to F.
  f.Elbow(f.Fill({A, X}, f.left, split, lower), {split, upper.Middle()});
  f.Put(F, split, f.right, lower);
  f.Rail(f.left, feed.Middle(), lower.Middle());
  // The right rail starts a band lower than the left, since the feed stops at Y's slider.
  f.Rail(f.right, upper.Middle(), lower.Middle());
}

// Each choice of E, A, F, C and G has one row, 32 in all. The draw orders follow no common
// sequence, YFXA against FGYXA, so each row carries its own pair.
constexpr Layout layouts[] = {
    {u'м'_tag, Ladder, "XY", {"XY", "YX"}},
    {u'н'_tag, Ladder, "XAY", {"AXY", "YXA"}},
    {u'о'_tag, Ladder, "XFY", {"XFY", "YFX"}},
    {u'п'_tag, Ladder, "XCY", {"XYC", "YXC"}},
    {u'р'_tag, Ladder, "XGY", {"XYG", "GYX"}},
    {u'с'_tag, Ladder, "XAFY", {"AXFY", "YFXA"}},
    {u'т'_tag, Ladder, "XACY", {"YAXC", "YCXA"}},
    {u'у'_tag, Ladder, "XAGY", {"AXYG", "GYXA"}},
    {u'ф'_tag, Ladder, "XFCY", {"XFYC", "FYXC"}},
    {u'х'_tag, Ladder, "XFGY", {"XFYG", "GYFX"}},
    {u'ц'_tag, Ladder, "XCGY", {"CXYG", "GYXC"}},
    {u'ч'_tag, Ladder, "XAFCY", {"AXFYC", "FYCXA"}},
    {u'ш'_tag, Ladder, "XAFGY", {"AXFYG", "FGYXA"}},
    {u'щ'_tag, Ladder, "XACGY", {"AXYCG", "GYCXA"}},
    {u'ъ'_tag, Ladder, "XFCGY", {"XFYCG", "FGYXC"}},
    {u'ы'_tag, Ladder, "XAFCGY", {"AXFYCG", "FGYCXA"}},
    {u'ь'_tag, Ladder, "XEY", {"XEY", "YEX"}},
    {u'э'_tag, Ladder, "XEAY", {"AXEY", "YEXA"}},
    {u'ю'_tag, Ladder, "XEFY", {"XFEY", "FYEX"}},
    {u'я'_tag, Ladder, "XECY", {"XEYC", "YEXC"}},
    {u'ㄅ'_tag, Ladder, "XEGY", {"XEYG", "GYEX"}},
    {u'ㄉ'_tag, Ladder, "XEAFY", {"AXFEY", "FYEXA"}},
    {u'ˇ'_tag, Ladder, "XEACY", {"AXEYC", "YECXA"}},
    {u'ˋ'_tag, Ladder, "XEAGY", {"AXEYG", "GYEXA"}},
    {u'ㄓ'_tag, Ladder, "XEFCY", {"XFEYC", "FYEXC"}},
    {u'ˊ'_tag, Ladder, "XEFGY", {"XFEYG", "GYEFX"}},
    {u'˙'_tag, Ladder, "XECGY", {"XEYGC", "GYEXC"}},
    {u'ㄚ'_tag, Ladder, "XEAFCY", {"AXFEYC", "FYECXA"}},
    {u'ㄞ'_tag, Ladder, "XEAFGY", {"AXFEYG", "FGYEXA"}},
    {u'ㄢ'_tag, Ladder, "XEACGY", {"AXEYGC", "GYECXA"}},
    {u'ㄦ'_tag, Ladder, "XEFCGY", {"XFEYGC", "FGYEXC"}},
    {u'ㄆ'_tag, Ladder, "XEAFCGY", {"AXFEYCG", "FGYECXA"}},
};

}  // namespace

Family LadderLayouts() { return layouts; }

}  // namespace ferrowen
