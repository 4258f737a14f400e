// The vocabulary in which layouts are written: rows of members, rails, elbows, wires and dots.
//
// A layout describes its block once, as seen from its ∧ end (or with ○ on the left and the slider
// on top), in grid units from the top-left corner. For a block drawn from its other end the frame
// mirrors the positions and turns every member round; for one with its slider below it also flips
// the picture upside down.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "schematic/draw/draw_block.h"

namespace ferrowen {

// What a member is to its layout. Each family says what its letters mean; X and Y are always the
// three-terminal members. A role that a tag lacks measures zero, and its place is plain wire.
// clang-format off
enum class Role { A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y };
// clang-format on
using Roles = std::initializer_list<Role>;

// A horizontal strip, whose members have their ends on its middle line.
struct Band {
  double top = 0;
  double height = 0;

  constexpr double Middle() const { return top + height / 2; }
  constexpr double Bottom() const { return top + height; }
  constexpr Band Next(double next_height) const { return {Bottom(), next_height}; }
};

// Where the members of a row stand when it is longer than they are.
enum class Pack { Start, End, ScreenLeft };

class Frame {
 public:
  // `roles` has a letter for each member, in the order of the composition.
  Frame(Sheet& sheet, const BlockRecord& block, std::string_view roles, const Box& box,
        bool reversed, bool flipped);

  // The room that a block leaves at each end for its lead.
  static constexpr double lead = 0.25;
  // The room that it leaves above or below its members for a wire along their edge.
  static constexpr double wire_room = 0.125;

  const double width;
  const double height;
  const double middle;  // the height at which the block's two ends lie
  const double left;    // where the leads end and the rails stand
  const double right;

  const BlockRecord& Block() const { return block_; }
  bool Reversed() const { return reversed_; }
  bool Flipped() const { return flipped_; }

  // Every member, for layouts that take any number of them and so have no letters.
  std::vector<Role> Members() const;
  bool Has(Role role) const { return Find(role) != nullptr; }
  TerminalId Ref(Role role) const { return Find(role)->ref; }

  // Of members side by side.
  double Width(Roles roles) const;
  double Height(Roles roles) const;
  // The topmost band. Without any of these members it is a bare wire, clear of the edge.
  Band TopBand(Roles roles) const;

  // For a block whose picture from the other end is no plain mirror image: from here on x counts
  // from the left of the screen. The members stay turned round.
  void Unmirror() { mirrored_ = false; }
  // Turns one member left for right, in its place.
  void Turn(Role role);
  // Points a three-terminal member's slider the other way. Call it before placing the member.
  void TurnSlider(Role role);
  // The side of a three-terminal member as seen from the block's ∧ end, in place of the record's.
  void SetSide(Role role, Side side);

  // These place members, and give the slider point of the three-terminal one among them.
  // Put stretches one member from `from` to `to`. Row keeps their widths and fills up with wire.
  Spot Put(Role role, double from, double to, Band band);
  Spot Row(Roles roles, double from, double to, Band band, Pack pack = Pack::Start);
  // Put for a member that is alone, else a Row at the left of the screen.
  Spot Fill(Roles roles, double from, double to, Band band);
  // Put for each member in turn, from one edge to the next.
  Spot Columns(Roles roles, std::initializer_list<double> edges, Band band);

  // Of a member that has been placed.
  Spot Slider(Role role) const;

  void Wire(Spot from, Spot to);
  // Up or down from `from`, then across to `to`.
  void Elbow(Spot from, Spot to);
  void Dot(Spot spot);

  // The block's lead at the nearer end, as far as x, and from there a vertical to the height `tap`.
  void Lead(double x, double tap);
  // A lead that forks to two heights, with a dot where the three ways meet.
  void Rail(double x, double tap, double other_tap);

  // Draws the members once all are placed. A contact number goes to the first component drawn on
  // its node, so the order shows: that of the letters, or else from the left of the screen, and
  // within a column as placed.
  void DrawMembers(std::string_view order);

 private:
  struct Member {
    Role role;
    TerminalId ref;
    double width;
    double height;
    Side side;
    bool turned;
    bool slider_down = false;
    Spot slider;
  };
  struct Placement {
    const Member* member;
    Box box;
  };

  const Member* Find(Role role) const;
  Member* Find(Role role);
  Spot OnSheet(Spot spot) const;

  Sheet& sheet_;
  const BlockRecord& block_;
  const Box box_;
  const bool reversed_;
  const bool flipped_;
  bool mirrored_;
  std::vector<Member> members_;
  std::vector<Placement> placements_;
};

}  // namespace ferrowen
