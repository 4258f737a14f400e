// Turns a layout's grid units into boxes and wires on the sheet.
#include "schematic/draw/frame.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace ferrowen {

// The constructor copies what the layout needs to know of each member; the layout then fills
// placements_, and DrawMembers draws from it. The initialisers of `middle` and `right` read
// `height` and `width`, which must therefore stay declared before them. `reversed_` is fixed,
// while `mirrored_` starts equal to it and can be cleared by Unmirror.
Frame::Frame(Sheet& sheet, const BlockRecord& block, std::string_view roles, const Box& box,
             bool reversed, bool flipped)
    : width(block.width_units),
      height(block.height_units),
      middle(height / 2),
      left(lead),
      right(width - lead),
      sheet_(sheet),
      block_(block),
      box_(box),
      reversed_(reversed),
      flipped_(flipped),
      mirrored_(reversed) {
  const BlockTable& blocks = sheet.schematic.blocks;
  const std::vector<TerminalId>& refs = block.composition.members;
  // Placements hold pointers into members_, so it must not grow once Put has been called.
  members_.reserve(refs.size());
  placements_.reserve(refs.size());
  for (std::size_t i = 0; i < refs.size(); ++i) {
    // Members beyond the letters are numbered from 'Z' upwards, which no named role reaches, so
    // they cannot be taken for a lettered one. The third member of a layout without letters is 'Z'
    // + 2.
    const int unlettered = 'Z' + static_cast<int>(i);
    // Member 0 takes the record's first side and the others its last, so of two three-terminal
    // members one must come first in the composition.
    members_.push_back({.role = static_cast<Role>(i < roles.size() ? roles[i] : unlettered),
                        .ref = refs[i],
                        .width = blocks.BlockWidth(TerminalOwner(refs[i])),
                        .height = blocks.BlockHeight(TerminalOwner(refs[i])),
                        .side = i == 0 ? block.sides.front() : block.sides.back(),
                        .turned = reversed});
  }
}

std::vector<Role> Frame::Members() const {
  std::vector<Role> roles(members_.size());
  std::ranges::transform(members_, roles.begin(), &Member::role);
  return roles;
}

double Frame::Width(Roles roles) const {
  double sum = 0;
  for (const Role role : roles) {
    if (const Member* const member = Find(role)) sum += member->width;
  }
  return sum;
}

double Frame::Height(Roles roles) const {
  double tallest = 0;
  for (const Role role : roles) {
    if (const Member* const member = Find(role)) tallest = std::max(tallest, member->height);
  }
  return tallest;
}

Band Frame::TopBand(Roles roles) const {
  const double tallest = Height(roles);
  return {tallest > 0 ? 0 : wire_room, tallest};
}

void Frame::Turn(Role role) {
  // This toggles the flag. In a reversed block, whose members start out turned, it sets the member
  // back.
  if (Member* const member = Find(role)) member->turned = !member->turned;
}

void Frame::TurnSlider(Role role) {
  if (Member* const member = Find(role)) member->slider_down = !member->slider_down;
}

void Frame::SetSide(Role role, Side side) {
  if (Member* const member = Find(role)) member->side = side;
}

Spot Frame::Put(Role role, double from, double to, Band band) {
  Member* const member = Find(role);
  if (!member) {
    // An absent member is replaced by wire, which keeps the path closed without a special case in
    // the layout.
    Wire({from, band.Middle()}, {to, band.Middle()});
    return {};
  }
  const Spot a = OnSheet({from, band.top});
  const Spot b = OnSheet({to, band.Bottom()});
  // Mirroring or flipping swaps the corners, hence the minimum and the absolute difference. From 1
  // to 2 in a mirrored block 4 wide, in a box of the same width, the corners land at 3 and 2, and
  // the box starts at 2 with width 1.
  placements_.push_back(
      {member, {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)}});
  // Kept in grid units, not in sheet coordinates, so that layouts can pass it straight to Wire or
  // Elbow.
  member->slider = {(from + to) / 2, member->slider_down ? band.Bottom() : band.top};
  return member->slider;
}

Spot Frame::Row(Roles roles, double from, double to, Band band, Pack pack) {
  // In a mirrored frame the left of the screen is the high end of x, so ScreenLeft then packs like
  // End. Members 3 wide in all, between 1 and 6, start at 3 and the wire fills 1 to 3.
  const bool at_end = pack == Pack::End || (pack == Pack::ScreenLeft && mirrored_);
  double x = at_end ? to - Width(roles) : from;
  Wire({from, band.Middle()}, {x, band.Middle()});
  Spot slider;
  for (const Role role : roles) {
    const Member* const member = Find(role);
    if (!member) continue;
    Put(role, x, x + member->width, band);
    if (!HasOtherTerminal(member->ref)) slider = member->slider;
    x += member->width;
  }
  Wire({x, band.Middle()}, {to, band.Middle()});
  return slider;
}

Spot Frame::Fill(Roles roles, double from, double to, Band band) {
  const auto present = [this](Role role) { return Has(role); };
  // A lone member is stretched over the whole length. With none present, Row draws plain wire from
  // `from` to `to`.
  if (std::ranges::count_if(roles, present) != 1) {
    return Row(roles, from, to, band, Pack::ScreenLeft);
  }
  return Put(*std::ranges::find_if(roles, present), from, to, band);
}

Spot Frame::Columns(Roles roles, std::initializer_list<double> edges, Band band) {
  // Neighbouring columns share an edge, so two roles need three edges.
  assert(edges.size() == roles.size() + 1);
  Spot slider;
  const double* edge = edges.begin();
  for (const Role role : roles) {
    const Spot point = Put(role, edge[0], edge[1], band);
    if (role == Role::X || role == Role::Y) slider = point;
    ++edge;
  }
  return slider;
}

Spot Frame::Slider(Role role) const {
  const Member* const member = Find(role);
  return member ? member->slider : Spot{};
}

void Frame::Wire(Spot from, Spot to) {
  sheet_.AddWire(ToPixel(OnSheet(from)), ToPixel(OnSheet(to)));
}

void Frame::Elbow(Spot from, Spot to) {
  Wire(from, {from.x, to.y});
  Wire({from.x, to.y}, to);
}

void Frame::Dot(Spot spot) { sheet_.AddDot(ToPixel(OnSheet(spot))); }

// The lead goes to the left end when x is in the left half, and to the right end otherwise,
// including at the exact centre.
void Frame::Lead(double x, double tap) { Elbow({x, tap}, {x < width / 2 ? 0 : width, middle}); }

void Frame::Rail(double x, double tap, double other_tap) {
  const auto [upper, lower] = std::minmax(tap, other_tap);
  // The fork lies at the block's middle when that is between the taps, else at the nearer tap.
  // With the middle at 1, taps at 0.5 and 2 fork at 1; taps at 1.5 and 2.5 fork at 1.5, and Lead
  // covers the way from there to 1.
  const double fork = std::clamp(middle, upper, lower);
  Lead(x, fork);
  Wire({x, upper}, {x, lower});
  Dot({x, fork});
}

void Frame::DrawMembers(std::string_view order) {
  // A role missing from `order` gives npos and sorts after the listed ones, by its left edge.
  // Comparing whole pixels lets boxes of one column tie, and the stable sort then keeps the order
  // in which they were placed.
  std::ranges::stable_sort(placements_, {}, [order](const Placement& placement) {
    return std::pair(order.find(static_cast<char>(placement.member->role)),
                     ToPixel(placement.box.LeftEnd()).x);
  });
  for (const auto& [member, box] : placements_) {
    if (HasOtherTerminal(member->ref)) {
      DrawBlock(sheet_, member->turned ? OtherTerminal(member->ref) : member->ref, box);
    } else {
      // A slider turned down in a flipped block points up on the screen, so the two flags cancel
      // out.
      DrawBlock(sheet_, member->ref, box,
                {.side = member->turned ? OppositeSide(member->side) : member->side,
                 .slider_below = member->slider_down != flipped_});
    }
  }
}

const Frame::Member* Frame::Find(Role role) const {
  const auto found = std::ranges::find(members_, role, &Member::role);
  return found == members_.end() ? nullptr : &*found;
}

Frame::Member* Frame::Find(Role role) {
  return const_cast<Member*>(std::as_const(*this).Find(role));
}

// Scales grid units to the box, separately in x and y. In a block 4 units wide drawn 120 pixels
// wide, x = 1 lies 30 pixels from the left edge, or 90 when mirrored.
Spot Frame::OnSheet(Spot spot) const {
  return {box_.x + (mirrored_ ? width - spot.x : spot.x) * box_.width / width,
          box_.y + (flipped_ ? height - spot.y : spot.y) * box_.height / height};
}

}  // namespace ferrowen
