// Reads the symbols from their strokes, as a pupil would.
#include "schematic/draw/symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/circuits.h"

namespace ferrowen {
namespace {

// The strokes of one symbol around (0, 0).
struct Strokes : Surface {
  explicit Strokes(const DiagramSymbol& symbol) { DrawComponentSymbol(symbol, *this); }

  void DrawLine(Point from, Point to, const Pen&) override { wires.push_back({from, to}); }
  void DrawPolyline(std::span<const Point> points, const Pen&) override {
    wires.emplace_back(points.begin(), points.end());
  }
  void DrawPolygon(std::span<const Point> corners, const Pen&,
                   std::optional<Colour> fill) override {
    (fill ? solid : outline).assign(corners.begin(), corners.end());
  }
  void DrawCircle(Point centre, double, const Pen&, std::optional<Colour>) override {
    circles.push_back(centre);
  }
  void WriteText(Point, std::string_view text, const TextStyle&) override { texts += text; }

  // Whether wires that meet end to end lead from one point to the other.
  bool Joins(Point from, Point to) const {
    PointList reached{from};
    const auto is_reached = [&](Point point) { return std::ranges::count(reached, point) > 0; };
    for (std::size_t round = 0; round < wires.size(); ++round) {
      for (const PointList& wire : wires) {
        if (std::ranges::any_of(wire, is_reached)) {
          reached.insert(reached.end(), wire.begin(), wire.end());
        }
      }
    }
    return is_reached(to);
  }

  std::vector<PointList> wires;
  PointList outline;
  PointList solid;
  PointList circles;
  std::string texts;
};

// Where a terminal of a symbol is, when `left` is the mark on its left.
Point ConnectionPoint(Mark terminal, Mark left) {
  return {terminal == left ? -symbol_reach : symbol_reach, 0};
}

TEST(Symbols, TheLongPlateAndThePlusSignAreAtThePositiveTerminal) {
  const std::pair<const char*, const char*> cases[] = {
      {"电源1", ""}, {"电流表1", "A"}, {"电压表1", "V"}, {"电流计1", "G"}};
  for (const auto& [name, letter] : cases) {
    for (const Mark left : {Mark::Pos, Mark::Neg}) {
      const Strokes strokes({.ref = {Name(name), left}});
      EXPECT_EQ(strokes.texts, std::string(name) + letter);
      // That plate and the stem of that sign are the only upright lines.
      const auto upright = std::ranges::find_if(
          strokes.wires, [](const PointList& wire) { return wire.front().x == wire.back().x; });
      ASSERT_NE(upright, strokes.wires.end());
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
    const Point gap = blade->back() - strokes.circles.back();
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
      const auto terminals_at = [&](Point post) {
        return std::string(strokes.Joins(ConnectionPoint(Mark::Pos, left), post) ? "∧" : "") +
               (strokes.Joins(ConnectionPoint(Mark::Neg, left), post) ? "∨" : "");
      };
      auto [left_end, right_end] = std::ranges::minmax(strokes.outline, {}, &Point::x);
      if (left == Mark::Neg) std::swap(left_end, right_end);
      EXPECT_EQ(terminals_at({left_end.x, 0}) + "," + terminals_at(strokes.solid.front()) + "," +
                    terminals_at({right_end.x, 0}),
                wiring);
    }
  }
}

TEST(Symbols, TheArrowOfAThreeTerminalRheostatMeetsItsLead) {
  for (const bool below : {false, true}) {
    const Strokes strokes(
        {.ref = Terminal("变阻器1○"), .slider_below = below, .mode = RheostatMode::ThreeTerminals});
    EXPECT_TRUE(strokes.Joins({0, below ? slider_reach : -slider_reach}, strokes.solid.front()));
  }
}

}  // namespace
}  // namespace ferrowen
