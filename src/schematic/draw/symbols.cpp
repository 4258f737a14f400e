// The standard symbols of the components, as school textbooks print them.
//
// A symbol keeps within 10 pixels above its centre: the name stands there, and a wire may pass
// 24 pixels above the centre. Only a rheostat's slider reaches higher, and then its name moves
// aside.
#include "schematic/draw/symbols.h"

#include <initializer_list>
#include <string_view>

namespace ferrowen {
namespace {

// Draws around a symbol's centre, mirrored as the symbol is turned.
class Stencil {
 public:
  Stencil(Surface& surface, Point centre) : surface_(surface), centre_(centre) {}

  Stencil Mirrored(bool mirrored = true) const {
    Stencil turned = *this;
    if (mirrored) turned.direction_.x = -direction_.x;
    return turned;
  }
  Stencil Flipped(bool flipped) const {
    Stencil turned = *this;
    if (flipped) turned.direction_.y = -direction_.y;
    return turned;
  }

  void Stroke(std::initializer_list<Point> points) const { surface_.DrawPolyline(At(points), {}); }
  void Shape(std::initializer_list<Point> corners, std::optional<Colour> fill) const {
    surface_.DrawPolygon(At(corners), {}, fill);
  }
  // Pointing down. The hairline around it keeps the tip sharp.
  void Arrowhead(Point tip) const {
    constexpr int length = 5;
    surface_.DrawPolygon(At({tip, tip + Point{-2, -length}, tip + Point{2, -length}}),
                         {.width = 0.5}, black);
  }
  void Circle(Point centre, double radius) const {
    surface_.DrawCircle(At(centre), radius, {}, white);
  }
  void Junction(Point point) const { DrawJunction(At(point), surface_); }
  void Letter(std::string_view letter) const {
    surface_.WriteText(centre_, letter, {.pixel_size = 13, .anchor = TextAnchor::Centre});
  }

  // From the connection points inwards.
  void LeftStub(int to) const { Stroke({{-symbol_reach, 0}, {to, 0}}); }
  void Stubs(int half_width) const {
    LeftStub(-half_width);
    Mirrored().LeftStub(-half_width);
  }

 private:
  Point At(Point offset) const {
    return centre_ + Point{direction_.x * offset.x, direction_.y * offset.y};
  }
  PointList At(std::initializer_list<Point> offsets) const {
    PointList points;
    for (const Point offset : offsets) points.push_back(At(offset));
    return points;
  }

  Surface& surface_;
  Point centre_;
  Point direction_{1, 1};
};

// Each of the following has its ∧ terminal on the left.

// The long plate is the positive one.
void DrawCell(const Stencil& s) {
  s.Stubs(3);
  s.Stroke({{-3, -9}, {-3, 9}});
  s.Shape({{2, -4}, {3, -4}, {3, 4}, {2, 4}}, black);
}

void DrawSwitch(const Stencil& s, bool closed) {
  s.Stubs(10);
  s.Stroke({{-10, 0}, closed ? Point{13, -3} : Point{10, -9}});
  s.Circle({-10, 0}, 2);
  s.Circle({10, 0}, 2);
}

void DrawDisc(const Stencil& s) {
  constexpr int radius = 9;
  s.Stubs(radius);
  s.Circle({0, 0}, radius);
}

void DrawLamp(const Stencil& s) {
  DrawDisc(s);
  s.Stroke({{-6, -6}, {6, 6}});
  s.Stroke({{-6, 6}, {6, -6}});
}

void DrawMotor(const Stencil& s) {
  DrawDisc(s);
  s.Letter("M");
}

void DrawMeter(const Stencil& s, std::string_view letter) {
  DrawDisc(s);
  s.Letter(letter);
  s.Stroke({{-17, 7}, {-13, 7}});
  s.Stroke({{-15, 5}, {-15, 9}});
  s.Stroke({{13, 7}, {17, 7}});
}

constexpr int body_half_width = 11;
constexpr int body_half_height = 4;

void DrawBody(const Stencil& s, int right) {
  s.LeftStub(-body_half_width);
  s.Shape({{-body_half_width, -body_half_height},
           {right, -body_half_height},
           {right, body_half_height},
           {-body_half_width, body_half_height}},
          std::nullopt);
}

void DrawResistor(const Stencil& s) {
  DrawBody(s, body_half_width);
  s.Mirrored().LeftStub(-body_half_width);
}

void DrawSliderArrow(const Stencil& s, Point tail) {
  const Point tip{tail.x, -body_half_height};
  s.Stroke({tail, tip});
  s.Arrowhead(tip);
}

// A slider without a lead of its own stands as tall as the name beside it, and right of the
// middle, so that it reads as plainly as a slider whose lead comes from above.
constexpr Point free_slider{2, -16};

// The slider, and its wire to the right connection point.
void DrawSliderToRight(const Stencil& s) {
  DrawSliderArrow(s, free_slider);
  s.Stroke({free_slider, {symbol_reach, free_slider.y}, {symbol_reach, 0}});
}

void DrawOpenSlider(const Stencil& s, Point tail) {
  DrawResistor(s);
  DrawSliderArrow(s, tail);
}

// The coil stops short, so that its right end is plainly not on the slider's wire.
void DrawEndAndSlider(const Stencil& s, int coil_end) {
  DrawBody(s, coil_end);
  DrawSliderToRight(s);
}

void DrawTiedSlider(const Stencil& s) {
  DrawResistor(s);
  DrawSliderToRight(s);
  s.Junction({symbol_reach, 0});
}

void DrawTiedEnds(const Stencil& s) {
  DrawEndAndSlider(s, 7);
  s.Stroke({{7, 0}, {10, 0}, {10, 9}, {-symbol_reach, 9}, {-symbol_reach, 0}});
  s.Junction({-symbol_reach, 0});
}

// Seen with its ∧ terminal on the left, whether the wire from a slider runs to the left.
bool SliderWireRunsLeft(RheostatMode mode) {
  return mode == RheostatMode::SliderAndRightEnd || mode == RheostatMode::SliderTiedLeft;
}

// Drawn with the slider's wire to the right, and so with the name on the left.
void DrawRheostat(const Stencil& s, RheostatMode mode, bool slider_below) {
  switch (mode) {
    case RheostatMode::ThreeTerminals:
      return DrawOpenSlider(s.Flipped(slider_below), {0, -slider_reach});
    case RheostatMode::BothEnds: return DrawOpenSlider(s, free_slider);
    case RheostatMode::LeftEndAndSlider:
    case RheostatMode::SliderAndRightEnd: return DrawEndAndSlider(s, 9);
    case RheostatMode::SliderTiedLeft:
    case RheostatMode::SliderTiedRight: return DrawTiedSlider(s);
    case RheostatMode::EndsTied: return DrawTiedEnds(s);
  }
}

// A slider above the coil leaves the name only the half of the cell on the other side.
void WriteName(const DiagramSymbol& symbol, Surface& surface) {
  const ElementName name = TerminalOwner(symbol.ref);
  const NamePlace place = NamePlaceOf(symbol);
  const bool cramped = place != NamePlace::Middle && name.Number() >= 10;
  const int x = place == NamePlace::OverLeftLead ? -24 : place == NamePlace::OverRightLead ? 24 : 0;
  surface.WriteText(symbol.centre + Point{x, -17}, ToText(name),
                    {.pixel_size = cramped ? 9 : 11, .anchor = TextAnchor::Centre});
}

}  // namespace

NamePlace NamePlaceOf(const DiagramSymbol& symbol) {
  if (TerminalOwner(symbol.ref).Prefix() != NamePrefix::Rheostat) return NamePlace::Middle;
  const RheostatMode mode = symbol.mode.value_or(RheostatMode::BothEnds);
  if (mode == RheostatMode::ThreeTerminals && symbol.slider_below) return NamePlace::Middle;
  const bool mirrored = SliderWireRunsLeft(mode) != (symbol.ref.End() == Mark::Neg);
  return mirrored ? NamePlace::OverRightLead : NamePlace::OverLeftLead;
}

void DrawComponentSymbol(const DiagramSymbol& symbol, Surface& surface) {
  WriteName(symbol, surface);
  const Stencil upright(surface, symbol.centre);
  const Stencil s = upright.Mirrored(symbol.ref.End() == Mark::Neg);
  switch (TerminalOwner(symbol.ref).Prefix()) {
    case NamePrefix::Source: return DrawCell(s);
    case NamePrefix::Switch: return DrawSwitch(upright, symbol.closed);
    case NamePrefix::Lamp: return DrawLamp(s);
    case NamePrefix::Motor: return DrawMotor(s);
    case NamePrefix::Ammeter: return DrawMeter(s, "A");
    case NamePrefix::Voltmeter: return DrawMeter(s, "V");
    case NamePrefix::Galvanometer: return DrawMeter(s, "G");
    case NamePrefix::Rheostat: {
      const RheostatMode mode = symbol.mode.value_or(RheostatMode::BothEnds);
      return DrawRheostat(s.Mirrored(SliderWireRunsLeft(mode)), mode, symbol.slider_below);
    }
    case NamePrefix::Resistor:
    case NamePrefix::PseudoResistor:
    case NamePrefix::PseudoAmmeter:
    case NamePrefix::PseudoSource:
    case NamePrefix::Block: break;
  }
  DrawResistor(s);
}

void DrawJunction(Point point, Surface& surface) { surface.DrawLine(point, point, {.width = 5}); }

}  // namespace ferrowen
