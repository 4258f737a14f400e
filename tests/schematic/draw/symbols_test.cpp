// Reads the symbols from their strokes, as a pupil would.
#include "schematic/draw/symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "schematic/draw/draw_block.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

// The anchor in the style decides what the position means: the middle of the text or its top left
// corner.
struct Writing {
  Point position;
  std::string text;
  TextStyle style;
};

// Serves for drawn circles and for dots. The colour is the pen's; whether a circle is filled is
// not kept.
struct Circle {
  Point centre;
  double radius = 0;
  Colour colour;
};

// Everything painted, as it was drawn.
struct Strokes : Surface {
  Strokes() = default;
  // Draws the symbol by itself. The tests that use this give no centre and measure from 0,0.
  explicit Strokes(const DiagramSymbol& symbol) { DrawComponentSymbol(symbol, *this); }

  void DrawLine(Point from, Point to, const Pen& pen) override {
    // Colour is judged before length: a stroke that is not black belongs to a flag and must never
    // count as a wire, or Joins could lead through it.
    if (pen.colour != black) {
      light_lines.push_back({from, to});
    } else if (from == to) {
      // A line of no length leaves a dot as wide as the pen, so its radius is half the pen's
      // width.
      dots.push_back({from, pen.width / 2, pen.colour});
    } else {
      wires.push_back({from, to});
    }
  }
  void DrawPolyline(std::span<const Point> points, const Pen&) override {
    wires.emplace_back(points.begin(), points.end());
  }
  // The fill alone sorts the polygons: an arrowhead goes to the solids and a rheostat's coil to
  // the outlines.
  void DrawPolygon(std::span<const Point> corners, const Pen&,
                   std::optional<Colour> fill) override {
    (fill ? solids : outlines).emplace_back(corners.begin(), corners.end());
  }
  void DrawCircle(Point centre, double radius, const Pen& pen, std::optional<Colour>) override {
    circles.push_back({centre, radius, pen.colour});
  }
  void WriteText(Point position, std::string_view text, const TextStyle& style) override {
    // The text comes as a view, so it is copied to last beyond the call.
    writings.push_back({position, std::string(text), style});
  }

  std::string Texts() const {
    std::string all;
    for (const Writing& writing : writings) all += writing.text;
    return all;
  }

  // Whether wires that meet end to end lead from one point to the other.
  bool Joins(Point from, Point to) const {
    // Spreads from the starting point to all corners of a wire that has one corner reached
    // already. Wires that merely cross, or meet in the middle of a stroke, are not joined.
    PointList reached{from};
    const auto is_reached = [&](Point point) { return std::ranges::count(reached, point) > 0; };
    // While the search still grows, a round reaches at least one more wire, so as many rounds as
    // there are wires are enough in whatever order they were drawn.
    for (std::size_t round = 0; round < wires.size(); ++round) {
      for (const PointList& wire : wires) {
        if (std::ranges::any_of(wire, is_reached)) {
          reached.insert(reached.end(), wire.begin(), wire.end());
        }
      }
    }
    return is_reached(to);
  }

  std::vector<PointList> wires;          // black lines and polylines
  std::vector<DiagramLine> light_lines;  // in any other colour
  std::vector<Circle> dots;              // black lines of no length
  std::vector<PointList> outlines;
  std::vector<PointList> solids;
  std::vector<Circle> circles;
  std::vector<Writing> writings;
};

// Where a terminal of a symbol is, when `left` is the mark on its left.
Point ConnectionPoint(Mark terminal, Mark left) {
  // The mark on the left is at -symbol_reach. With ∨ on the left, ∧ is at +symbol_reach.
  return {terminal == left ? -symbol_reach : symbol_reach, 0};
}

TEST(Symbols, TheLongPlateAndThePlusSignAreAtThePositiveTerminal) {
  const std::pair<const char*, const char*> cases[] = {
      {"电源1", ""}, {"电流表1", "A"}, {"电压表1", "V"}, {"电流计1", "G"}};
  for (const auto& [name, letter] : cases) {
    // Both ways round, so that a plate or sign fixed to one side of the picture would fail.
    for (const Mark left : {Mark::Pos, Mark::Neg}) {
      const Strokes strokes({.ref = {Name(name), left}});
      EXPECT_EQ(strokes.Texts(), std::string(name) + letter);
      // That plate and the stem of that sign are the only upright lines.
      const auto upright = std::ranges::find_if(
          strokes.wires, [](const PointList& wire) { return wire.front().x == wire.back().x; });
      ASSERT_NE(upright, strokes.wires.end());
      // The product is positive when both lie on the same side of the middle. A line at x = 0
      // fails as well.
      EXPECT_GT(upright->front().x * ConnectionPoint(Mark::Pos, left).x, 0) << name;
    }
  }
}

TEST(Symbols, OnlyTheBladeOfAClosedSwitchReachesItsContact) {
  for (const bool closed : {false, true}) {
    const Strokes strokes({.ref = Terminal("开关1∨"), .closed = closed});
    const auto blade = std::ranges::find_if(
        strokes.wires, [](const PointList& wire) { return wire.front().y != wire.back().y; });
    ASSERT_NE(blade, strokes.wires.end());
    // The blade is expected to end at its tip, and the circle drawn last to be the contact that it
    // closes on.
    const Point gap = blade->back() - strokes.circles.back().centre;
    // Tests both states at once: closed, the tip is less than 5 from the contact's middle; open,
    // it is 5 or more away.
    EXPECT_EQ(std::hypot(gap.x, gap.y) < 5, closed);
  }
}

TEST(Symbols, ARheostatShowsWhichOfItsPostsAreOnWhichTerminal) {
  using enum RheostatMode;
  // The terminals that reach the left end, the slider and the right end.
  const std::pair<RheostatMode, const char*> cases[] = {
      {LeftEndAndSlider, "∧,∨,"}, {SliderAndRightEnd, ",∧,∨"}, {BothEnds, "∧,,∨"},
      {SliderTiedLeft, "∧,∧,∨"},  {SliderTiedRight, "∧,∨,∨"},  {EndsTied, "∧,∨,∧"}};
  for (const auto& [mode, wiring] : cases) {
    for (const Mark left : {Mark::Pos, Mark::Neg}) {
      const Strokes strokes({.ref = {Name("变阻器1"), left}, .mode = mode});
      // Gives the marks of the terminals whose wires reach a post, and nothing for a post left
      // free. SliderTiedLeft thus reads "∧,∧,∨", with the left end and the slider both on ∧.
      const auto terminals_at = [&](Point post) {
        return std::string(strokes.Joins(ConnectionPoint(Mark::Pos, left), post) ? "∧" : "") +
               (strokes.Joins(ConnectionPoint(Mark::Neg, left), post) ? "∨" : "");
      };
      // The corners furthest left and right give the ends of the coil. Their heights are dropped
      // because the posts lie on the middle line, at y = 0.
      auto [left_end, right_end] = std::ranges::minmax(strokes.outlines.back(), {}, &Point::x);
      // With ∨ on the left the whole symbol is turned, so the rheostat's own left end is on the
      // right of the picture.
      if (left == Mark::Neg) std::swap(left_end, right_end);
      // The first corner of the arrowhead is taken as its tip.
      EXPECT_EQ(terminals_at({left_end.x, 0}) + "," + terminals_at(strokes.solids.back().front()) +
                    "," + terminals_at({right_end.x, 0}),
                wiring);
    }
  }
}

TEST(Symbols, TheArrowOfAThreeTerminalRheostatMeetsItsLead) {
  for (const bool below : {false, true}) {
    const Strokes strokes(
        {.ref = Terminal("变阻器1○"), .slider_below = below, .mode = RheostatMode::ThreeTerminals});
    // y grows downwards, so a slider below has its lead at +slider_reach.
    EXPECT_TRUE(
        strokes.Joins({0, below ? slider_reach : -slider_reach}, strokes.solids.back().front()));
  }
}

// Reading a painted cell back, stroke by stroke.

// Strokes this far apart, middle to middle, have two blank pixels between them.
constexpr double clearance = 2.5;

// Points have whole coordinates; the middles and unit vectors worked out below need fractions.
struct Vector {
  double x = 0;
  double y = 0;

  friend Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector operator*(double k, Vector a) { return {k * a.x, k * a.y}; }
};

Vector At(Point point) { return {static_cast<double>(point.x), static_cast<double>(point.y)}; }
// Zero when the two are at right angles, negative when they point apart.
double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y; }
// Zero when the two are parallel. Its sign tells on which side of a the vector b lies.
double Cross(Vector a, Vector b) { return a.x * b.y - a.y * b.x; }
double Length(Vector a) { return std::hypot(a.x, a.y); }

struct Segment {
  Vector from;
  Vector to;
};

// Finds the nearest place on the segment as a share t of its length, kept between 0 and 1. From
// 5,3 to the segment 0,0 to 4,0, t is 20/16 and is cut to 1, so the distance is measured to the
// end 4,0.
double Distance(Vector point, const Segment& segment) {
  const Vector along = segment.to - segment.from;
  // A segment of no length would divide by zero, and is treated as its one point.
  const double squared = Dot(along, along);
  const double t =
      squared == 0 ? 0 : std::clamp(Dot(point - segment.from, along) / squared, 0.0, 1.0);
  return Length(point - (segment.from + t * along));
}

double Distance(const Segment& a, const Segment& b) {
  const auto side = [](const Segment& s, Vector p) { return Cross(s.to - s.from, p - s.from); };
  // Each segment has the ends of the other strictly on both sides, so they cross. If they only
  // touch, a product is zero and the distances from the ends below give 0.
  if (side(a, b.from) * side(a, b.to) < 0 && side(b, a.from) * side(b, a.to) < 0) return 0;
  return std::min({Distance(a.from, b), Distance(a.to, b), Distance(b.from, a), Distance(b.to, a)});
}

// The tolerance takes up rounding in the fractions; it is far below a pixel.
bool Touch(Vector point, const Segment& segment) { return Distance(point, segment) < 0.01; }

// Some ink: the segments of a stroke, or the box that a text, a circle or a dot fills.
struct Ink {
  // Ends the message when something else comes too near, as in "touches a wire".
  std::string what;
  std::vector<Segment> segments;
  std::optional<std::pair<Vector, Vector>> box;  // its top left and bottom right corners

  static Ink Box(std::string what, Vector centre, Vector half) {
    return {std::move(what), {}, std::pair(centre - half, centre + half)};
  }
  // Joins each point to the next, and the last to the first if closed. A closed stroke needs at
  // least one point; a single point left open gives no segment.
  static Ink Stroke(std::string what, const PointList& points, bool closed = false) {
    Ink ink{std::move(what)};
    for (std::size_t i = 1; i < points.size(); ++i) {
      ink.segments.push_back({At(points[i - 1]), At(points[i])});
    }
    if (closed) ink.segments.push_back({At(points.back()), At(points.front())});
    return ink;
  }

  std::vector<Segment> Edges() const {
    if (!box) return segments;
    const auto [a, c] = *box;
    // The four sides go round the box, so that each corner is the start of one side. Gap relies on
    // this to look at all four corners.
    const Vector b{c.x, a.y}, d{a.x, c.y};
    return {{a, b}, {b, c}, {c, d}, {d, a}};
  }
  bool Covers(Vector point) const {
    // The border counts as covered. Strokes cover nothing, not even what a closed outline
    // surrounds.
    return box && box->first.x <= point.x && point.x <= box->second.x && box->first.y <= point.y &&
           point.y <= box->second.y;
  }
};

double Gap(const Ink& a, const Ink& b) {
  // Looks for a corner of one inside the box of the other. Without this, a text lying wholly
  // within a circle's box would seem clear by the distance between their edges.
  if (std::ranges::any_of(b.Edges(), [&](const Segment& edge) { return a.Covers(edge.from); }) ||
      std::ranges::any_of(a.Edges(), [&](const Segment& edge) { return b.Covers(edge.from); })) {
    return 0;
  }
  // Ink without any segment stays infinitely far from everything.
  double gap = INFINITY;
  for (const Segment& x : a.Edges()) {
    for (const Segment& y : b.Edges()) gap = std::min(gap, Distance(x, y));
  }
  return gap;
}

// Text is taken by its ink: a Chinese character as wide as the font size and any other character
// 0.6 of it; as high as the font size with Chinese in it, else 0.75 of it.
Ink InkOf(const Writing& writing) {
  double width = 0;
  bool chinese = false;
  for (const char byte : writing.text) {
    // A plain char may be signed, which would make the bytes of a Chinese character negative and
    // the comparisons wrong.
    const auto code = static_cast<unsigned char>(byte);
    chinese = chinese || code >= 0xE0;
    // In UTF-8 the bytes that continue a character begin with the bits 10 and add no width. For
    // "电源1" the sum is 1 + 1 + 0.6, or 2.6 times the font size.
    if ((code & 0xC0) != 0x80) width += code >= 0xE0 ? 1 : 0.6;
  }
  const double size = writing.style.pixel_size;
  const Vector half{width * size / 2, (chinese ? 1 : 0.75) * size / 2};
  // Unless anchored in its middle, a text is placed by its top left corner, and its middle is half
  // its size further on.
  const Vector centre =
      At(writing.position) + (writing.style.anchor == TextAnchor::Centre ? Vector{} : half);
  return Ink::Box("the text " + writing.text, centre, half);
}

Ink InkOf(const Circle& circle) {
  // The square round the circle, which is stricter than the circle itself near the corners.
  return Ink::Box("a circle", At(circle.centre), {circle.radius, circle.radius});
}

// Thrown by the readers of Cell and caught in Misreading, so the first thing found ends the
// reading.
struct Misread {
  std::string reason;
};

// One component drawn into a cell of its own, with a contact number on each of its terminals, and
// painted.
class Cell {
 public:
  Cell(const Schematic& schematic, TerminalId ref, Pose pose, MarkerStyle style)
      : name_(ToText(TerminalOwner(ref))) {
    Sheet sheet(schematic);
    // Has to be set before the block is drawn, since drawing gives each marker its shape.
    sheet.marker_style = style;
    DrawBlock(sheet, ref, {0, 0, unit_width, unit_height}, pose);
    diagram_ = sheet.diagram;
    PaintDiagram(diagram_, strokes_);
  }

  // The first thing that a pupil could misread.
  //
  // The name and the flags keep clear of the left and right edges of the cell too, where the
  // next component begins or a rail may pass.
  std::optional<std::string> Misreading() const {
    try {
      ReadName();
      // The cell holds one component, so the first symbol tells what there is to read besides the
      // name and the markers.
      const NamePrefix prefix = TerminalOwner(diagram_.symbols.at(0).ref).Prefix();
      if (prefix == NamePrefix::Rheostat) ReadArrow();
      if (prefix == NamePrefix::Switch) ReadBlade();
      for (const ContactMarker& marker : diagram_.markers) ReadMarker(marker);
    } catch (const Misread& misread) {
      return misread.reason;
    }
    return std::nullopt;
  }

 private:
  // All that is painted but the things named, which are items of `strokes_`.
  std::vector<Ink> InkBut(const std::vector<const void*>& excluded = {}) const {
    // Items are told apart by address, so two equal strokes stay distinct. The pointers must lead
    // into strokes_ itself, and for the same reason the loops below go by reference.
    const auto keep = [&](const void* item) { return std::ranges::count(excluded, item) == 0; };
    std::vector<Ink> all;
    for (const PointList& wire : strokes_.wires) {
      if (keep(&wire)) all.push_back(Ink::Stroke("a wire", wire));
    }
    for (const DiagramLine& line : strokes_.light_lines) {
      if (keep(&line)) all.push_back(Ink::Stroke("a flag", {line.from, line.to}));
    }
    for (const Circle& dot : strokes_.dots) {
      if (keep(&dot)) all.push_back(Ink::Box("a dot", At(dot.centre), {dot.radius, dot.radius}));
    }
    for (const PointList& shape : strokes_.outlines) {
      if (keep(&shape)) all.push_back(Ink::Stroke("an outline", shape, true));
    }
    for (const PointList& shape : strokes_.solids) {
      if (keep(&shape)) all.push_back(Ink::Stroke("a filled shape", shape, true));
    }
    for (const Circle& circle : strokes_.circles) {
      if (keep(&circle)) all.push_back(InkOf(circle));
    }
    for (const Writing& writing : strokes_.writings) {
      if (keep(&writing)) all.push_back(InkOf(writing));
    }
    return all;
  }

  static std::vector<Ink> Edges() {
    // The top and bottom of the cell are left out: ink may come close to them.
    return {Ink{"the left edge", {{{0, 0}, {0, unit_height}}}},
            Ink{"the right edge", {{{unit_width, 0}, {unit_width, unit_height}}}}};
  }

  static void ExpectClear(const std::vector<Ink>& own, const std::string& what,
                          const std::vector<Ink>& others) {
    for (const Ink& other : others) {
      for (const Ink& mine : own) {
        // Own ink and its neighbours must be at least 2.5 apart. What belongs together has to be
        // left out of the others beforehand, or it would touch itself.
        if (Gap(mine, other) < clearance) throw Misread{what + " touches " + other.what};
      }
    }
  }

  std::vector<Segment> BlackSegments() const {
    std::vector<Segment> all;
    for (const PointList& wire : strokes_.wires) {
      std::ranges::copy(Ink::Stroke("", wire).segments, std::back_inserter(all));
    }
    return all;
  }

  void ReadName() const {
    const auto named = [&](const Writing& writing) { return writing.text == name_; };
    // Both a missing name and a repeated one fail. The whole text must match, so a contact number
    // is not taken for the name.
    if (std::ranges::count_if(strokes_.writings, named) != 1) {
      throw Misread{name_ + " is not named once"};
    }
    const Writing& name = *std::ranges::find_if(strokes_.writings, named);
    std::vector<Ink> others = InkBut({&name});
    std::ranges::copy(Edges(), std::back_inserter(others));
    ExpectClear({InkOf(name)}, "the name of " + name_, others);
  }

  // The head stands square on the shaft with its tip on a side of the coil, and the shaft shows
  // beyond the head at least as long again. The slider's wire leaves the shaft only at its tail,
  // and keeps clear of the coil.
  void ReadArrow() const {
    const std::string arrow = "the arrow of " + name_;
    if (strokes_.solids.size() != 1 || strokes_.solids[0].size() != 3) {
      throw Misread{name_ + " has no arrowhead"};
    }
    PointList head = strokes_.solids[0];
    // The square of the side opposite corner i, in whole numbers so that lengths compare exactly.
    const auto squared_side = [&](std::size_t i) {
      const Point side = head[(i + 1) % 3] - head[(i + 2) % 3];
      return side.x * side.x + side.y * side.y;
    };
    // The tip lies opposite the shortest side. With corners 0,0, -3,-8 and 3,-8 the squares are
    // 36, 73 and 73, so the tip is 0,0. The tip is thus found whatever corner was drawn first.
    const std::size_t across_base = std::ranges::min({0u, 1u, 2u}, {}, squared_side);
    std::ranges::rotate(head, head.begin() + static_cast<std::ptrdiff_t>(across_base));
    const Point tip_point = head[0];
    const Vector tip = At(tip_point);
    const Point flank_1 = head[1] - tip_point, flank_2 = head[2] - tip_point;
    // Flanks of equal length put the tip straight over the middle of the base, which the direction
    // worked out below depends on.
    if (flank_1.x * flank_1.x + flank_1.y * flank_1.y !=
        flank_2.x * flank_2.x + flank_2.y * flank_2.y) {
      throw Misread{arrow + " has a bent head"};
    }
    const Vector base_middle = 0.5 * (At(head[1]) + At(head[2]));
    const double head_length = Length(base_middle - tip);
    // After the rotation side 0 is the base, so the head must be at least 4 long and 3 wide. A
    // length of 4 or more also keeps the division below away from zero.
    if (head_length < 4 || squared_side(0) < 9) throw Misread{arrow + " has a head too small"};
    const Vector back = (1 / head_length) * (base_middle - tip);

    // The shaft, through strokes that continue one another straight back from the tip.
    const std::vector<Segment> segments = BlackSegments();
    // Tries the segment from either end, as a wire may be drawn in both directions. It must start
    // where the shaft has got to, run parallel to it and lead away from the tip.
    const auto further_back = [&](const Segment& segment, Vector from) -> std::optional<Vector> {
      for (const auto& [near, far] :
           {std::pair(segment.from, segment.to), {segment.to, segment.from}}) {
        const Vector step = far - near;
        if (Length(near - from) < 0.01 && std::abs(Cross(back, step)) < 0.01 &&
            Dot(back, step) > 0) {
          return far;
        }
      }
      return std::nullopt;
    };
    Vector tail = tip;
    // Starts again whenever a stroke was added, since the next one may stand earlier in the list.
    // Each step goes further back, so the search comes to an end.
    for (bool grew = true; grew;) {
      grew = false;
      for (const Segment& segment : segments) {
        if (const auto far = further_back(segment, tail)) {
          tail = *far;
          grew = true;
        }
      }
    }
    // The length counts from the tip, so a head 8 long needs a shaft of 16, half of it showing
    // behind the head.
    if (Length(tail - tip) < 2 * head_length) throw Misread{arrow + " reads as a speck"};

    if (strokes_.outlines.size() != 1) throw Misread{name_ + " has no coil"};
    const PointList& corners = strokes_.outlines[0];
    const Ink coil = Ink::Stroke("the coil", corners, true);
    Vector coil_middle;
    for (const Point corner : corners) {
      coil_middle = coil_middle + (1.0 / static_cast<double>(corners.size())) * At(corner);
    }
    const bool stands_on_a_side = std::ranges::any_of(coil.segments, [&](const Segment& side) {
      // The tip must be on the side and at least 2 from either corner of it, and the side must be
      // square to the shaft.
      return Touch(tip, side) && Length(tip - side.from) >= 2 && Length(tip - side.to) >= 2 &&
             Dot(side.to - side.from, back) == 0;
    });
    // The middle of the coil has to lie ahead of the tip, so that the arrow comes from outside.
    if (!stands_on_a_side || Dot(coil_middle - tip, back) >= 0) {
      throw Misread{arrow + " does not stand on its coil"};
    }

    // The shaft stops one pixel short of its tail. A wire that turns off squarely at the tail is
    // then 1 away and passes the limit of 0.5, while one that leaves the shaft earlier is caught.
    const Ink arrow_but_tail{
        "",
        {{tip, tail - back}, {At(head[1]), At(head[2])}, {At(head[1]), tip}, {At(head[2]), tip}}};
    for (const PointList& wire : strokes_.wires) {
      for (const Segment& segment : Ink::Stroke("", wire).segments) {
        // The strokes that make up the shaft have both ends on it and are passed over.
        const bool on_shaft = Touch(segment.from, {tip, tail}) && Touch(segment.to, {tip, tail});
        if (!on_shaft && Gap(arrow_but_tail, Ink{"", {segment}}) < 0.5) {
          throw Misread{"a wire leaves " + arrow + " beside its tail"};
        }
        // A segment of no length stands for a point here: this asks whether the stroke begins or
        // ends at the tail.
        if (!on_shaft &&
            (Touch(tail, {segment.from, segment.from}) || Touch(tail, {segment.to, segment.to}))) {
          // The whole polyline is checked, not just the stroke at the tail, as a later bend could
          // lead back to the coil.
          ExpectClear({Ink::Stroke("", wire)}, "the wire of the slider of " + name_, {coil});
        }
      }
    }
  }

  // The blade turns on one contact. Closed, it lies on the other; open, it stands plainly clear
  // of it, right above it.
  void ReadBlade() const {
    const auto is_blade = [](const PointList& wire) { return wire.front().y != wire.back().y; };
    if (std::ranges::count_if(strokes_.wires, is_blade) != 1)
      throw Misread{name_ + " has no blade"};
    const PointList& blade = *std::ranges::find_if(strokes_.wires, is_blade);
    std::vector<Circle> contacts;
    for (const Circle& circle : strokes_.circles) {
      const auto marks = [&](const ContactMarker& marker) { return marker.point == circle.centre; };
      // Lone rings are black circles too, and are told from the switch's contacts by standing on a
      // marker's point.
      if (circle.colour == black && std::ranges::none_of(diagram_.markers, marks)) {
        contacts.push_back(circle);
      }
    }
    if (contacts.size() != 2) throw Misread{name_ + " has not two contacts"};
    // Puts the pivot first. The blade must be drawn from its pivot, for its last point is taken as
    // the tip.
    if (blade.front() == contacts[1].centre) std::swap(contacts[0], contacts[1]);
    if (blade.front() != contacts[0].centre)
      throw Misread{"the blade of " + name_ + " is off its pivot"};

    const Circle& other = contacts[1];
    const Vector tip = At(blade.back()), contact = At(other.centre);
    // The space between the blade and the rim of the other contact, negative where the blade
    // passes over the contact.
    const double reach = Distance(contact, {At(blade.front()), tip}) - other.radius;
    const bool closed = diagram_.symbols.at(0).closed;
    // Closed, the tip ends at the contact's middle or a little beyond it. Open, it is within 1 of
    // being right above, with at least 3 of space. A space of 2 satisfies neither.
    const bool lies_on =
        reach <= 1 && tip.x >= contact.x && Length(tip - contact) <= other.radius + 4;
    const bool stands_clear = reach >= 3 && std::abs(tip.x - contact.x) <= 1;
    if (closed ? !lies_on : !stands_clear) {
      throw Misread{"the blade of " + name_ + (closed ? " misses" : " is not clear of") +
                    " its contact"};
    }
  }

  // A flag rises square from the marked wire with a ring at its top; a ring alone sits on the end
  // of its wire. The number stands beside the ring, and the marker keeps clear of all the rest.
  void ReadMarker(const ContactMarker& marker) const {
    const std::string number = std::to_string(marker.number);
    const std::string contact = "contact " + number;
    const bool flag = marker.shape != MarkerShape::Ring;
    const Vector point = At(marker.point);

    std::vector<const void*> wires_here;
    std::vector<Segment> segments_here;
    for (const PointList& wire : strokes_.wires) {
      for (const Segment& segment : Ink::Stroke("", wire).segments) {
        // Where two strokes of one wire meet at the point, the wire is listed twice, which does no
        // harm in a list of things to leave out.
        if (Touch(point, segment)) wires_here.push_back(&wire), segments_here.push_back(segment);
      }
    }
    if (wires_here.empty()) throw Misread{contact + " is on no wire"};

    // A ring alone has a stem of no length.
    std::vector<const void*> own;
    for (const Circle& dot : strokes_.dots) {
      // The stem of no length is painted as a small black dot at the point, and belongs to the
      // marker.
      if (!flag && dot.centre == marker.point && dot.radius <= 1) own.push_back(&dot);
    }
    std::vector<Ink> own_ink;
    Point ring_centre = marker.point;
    if (flag) {
      // The stem must be drawn from the wire outwards, since it is found by its start, and its
      // other end is where the ring belongs.
      const auto stem = std::ranges::find_if(
          strokes_.light_lines, [&](const DiagramLine& line) { return line.from == marker.point; });
      if (stem == strokes_.light_lines.end()) throw Misread{contact + " has no flag at its point"};
      ring_centre = stem->to;
      const Vector rise = At(stem->to) - point;
      for (const Segment& wire : segments_here) {
        // Holds for each stroke at the point, so a flag on the corner of a bent wire fails: it
        // cannot be square to both.
        if (Dot(rise, wire.to - wire.from) != 0) throw Misread{"the flag of " + contact + " leans"};
      }
      if (Length(rise) < 8) throw Misread{"the flag of " + contact + " is too short"};
      own.push_back(&*stem);
      own_ink.push_back(Ink::Stroke("", {stem->from, stem->to}));
    }
    // The parts of a flag are in a colour other than black, those of a lone ring in black. This
    // keeps a switch's contact from passing for the ring of a flag.
    const auto in_its_colour = [&](Colour colour) { return (colour == black) != flag; };
    const auto ring = std::ranges::find_if(strokes_.circles, [&](const Circle& circle) {
      return circle.centre == ring_centre && in_its_colour(circle.colour);
    });
    if (ring == strokes_.circles.end()) throw Misread{contact + " has no ring on its flag"};
    const Ink ring_ink = InkOf(*ring);
    own.push_back(&*ring);

    const Writing* label = nullptr;
    for (const Writing& writing : strokes_.writings) {
      if (writing.text != number || !in_its_colour(writing.style.colour)) continue;
      // The nearest text with this number wins, so a second one elsewhere is no label and must
      // keep clear like any other ink.
      if (!label || Gap(InkOf(writing), ring_ink) < Gap(InkOf(*label), ring_ink)) label = &writing;
    }
    // The number may be 0.5 to 3.5 from its ring, which is nearer than the 2.5 asked of everything
    // else allows.
    if (!label || Gap(InkOf(*label), ring_ink) > 3.5) {
      throw Misread{"the number of " + contact + " is not beside its ring"};
    }
    if (Gap(InkOf(*label), ring_ink) < 0.5)
      throw Misread{"the number of " + contact + " is on its ring"};
    own.push_back(label);

    // The flag stands on its wire, and a ring alone ends it.
    std::vector<const void*> own_and_wire = own;
    own_and_wire.insert(own_and_wire.end(), wires_here.begin(), wires_here.end());
    // For a ring alone own_ink is empty, and nothing is checked here.
    ExpectClear(own_ink, "the flag of " + contact, InkBut(own_and_wire));
    // The ring of a flag has to keep clear of the marked wire as well, or the flag would be too
    // low. A lone ring sits on that wire.
    ExpectClear({ring_ink}, "the ring of " + contact, InkBut(flag ? own : own_and_wire));
    std::vector<Ink> beside_number = InkBut(own);
    // The edges bind the number of a flag but not that of a lone ring.
    if (flag) std::ranges::copy(Edges(), std::back_inserter(beside_number));
    ExpectClear({InkOf(*label)}, "the number of " + contact, beside_number);
  }

  std::string name_;
  Diagram diagram_;
  // Must not change once painted, because InkBut compares the addresses of its items.
  Strokes strokes_;
};

TEST(Symbols, EachSymbolAndItsContactFlagsReadPlainlyInTheirCell) {
  // The mark in ref is the one on the left, except with three terminals, where the pose decides.
  // Parts that are not rheostats have no mode.
  struct Specimen {
    std::string ref;
    std::optional<RheostatMode> mode;
    Pose pose;
    bool closed = false;
    MarkerStyle style = MarkerStyle::Flags;
  };
  std::vector<Specimen> specimens;
  // In all 56 specimens: 14 from here, 10 from the loop over styles and 32 rheostats.
  for (const std::string name :
       {"电源1", "电灯1", "电动机1", "电流表1", "电压表1", "电流计1", "电阻1"}) {
    for (const char* left : {"∧", "∨"}) specimens.push_back({name + left});
  }
  for (const MarkerStyle style : {MarkerStyle::Flags, MarkerStyle::Rings}) {
    for (const bool closed : {false, true}) {
      for (const char* left : {"∧", "∨"}) {
        specimens.push_back({.ref = std::string("开关1") + left, .closed = closed, .style = style});
      }
    }
    specimens.push_back({.ref = "电源1∨", .style = style});
  }
  // The longer number makes a wider name, which leaves less room beside the slider's flag and the
  // edges.
  for (const std::string name : {"变阻器1", "变阻器12"}) {
    // The mode with three terminals is kept out of this count, as it takes ○ and a pose in place
    // of ∧ or ∨.
    for (int mode = 1; mode <= 6; ++mode) {
      for (const char* left : {"∧", "∨"}) {
        specimens.push_back({name + left, static_cast<RheostatMode>(mode)});
      }
    }
    for (const Side side : {Side::Left, Side::Right}) {
      for (const bool below : {false, true}) {
        specimens.push_back({name + "○", RheostatMode::ThreeTerminals, {side, below}});
      }
    }
  }

  for (const Specimen& specimen : specimens) {
    const TerminalId ref = Terminal(specimen.ref);
    const ElementName name = TerminalOwner(ref);
    Schematic schematic;
    if (specimen.mode) schematic.rheostat_modes[name] = *specimen.mode;
    if (specimen.closed) schematic.closed_switches.insert(name);
    const std::vector<Mark> marks = HasOtherTerminal(ref)
                                        ? std::vector{Mark::Pos, Mark::Neg}
                                        : std::vector{Mark::Hollow, Mark::Slider, Mark::Solid};
    // Each terminal becomes a contact of its own, numbered in the order of the marks: ∧ 1 and ∨ 2,
    // or ○ 1, ◎ 2 and ● 3. Every place for a flag is thus in use at once.
    for (const Mark mark : marks) schematic.contacts.push_back({{name, mark}});

    const Cell cell(schematic, ref, specimen.pose, specimen.style);
    // On failure this prints what was misread, and the text below names the specimen; mode -1
    // stands for none.
    EXPECT_EQ(cell.Misreading(), std::nullopt)
        << specimen.ref << " mode " << (specimen.mode ? static_cast<int>(*specimen.mode) : -1)
        << (specimen.pose.side == Side::Right ? " 右" : "")
        << (specimen.pose.slider_below ? " below" : "") << (specimen.closed ? " closed" : "")
        << (specimen.style == MarkerStyle::Rings ? " rings" : "");
  }
}

}  // namespace
}  // namespace ferrowen
