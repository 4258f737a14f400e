// The standard symbols of the components, as school textbooks print them.
//
// A symbol keeps within 10 pixels above its centre: the name stands there, and a wire may pass
// 24 pixels above the centre.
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
  void Arrowhead(Point tip, int length) const {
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

// A slider that has no lead of its own stays a pixel lower, to keep clear of the name.
constexpr int slider_arm = 1 - slider_reach;

void DrawSliderArrow(const Stencil& s, Point tail) {
  const Point tip{tail.x, -body_half_height};
  s.Stroke({tail, tip});
  s.Arrowhead(tip, tip.y - tail.y - 1);
}

// The slider, and its wire to the right connection point.
void DrawSliderToRight(const Stencil& s, int x) {
  DrawSliderArrow(s, {x, slider_arm});
  s.Stroke({{x, slider_arm}, {symbol_reach, slider_arm}, {symbol_reach, 0}});
}

void DrawOpenSlider(const Stencil& s, int tail_y) {
  DrawResistor(s);
  DrawSliderArrow(s, {0, tail_y});
}

// The coil stops short, so that its right end is plainly not on the slider's wire.
void DrawEndAndSlider(const Stencil& s, int coil_end) {
  DrawBody(s, coil_end);
  DrawSliderToRight(s, (coil_end - body_half_width) / 2);
}

void DrawTiedSlider(const Stencil& s) {
  DrawResistor(s);
  DrawSliderToRight(s, 0);
  s.Junction({symbol_reach, 0});
}

void DrawTiedEnds(const Stencil& s) {
  DrawEndAndSlider(s, 7);
  s.Stroke({{7, 0}, {10, 0}, {10, 9}, {-symbol_reach, 9}, {-symbol_reach, 0}});
  s.Junction({-symbol_reach, 0});
}

void DrawRheostat(const Stencil& s, RheostatMode mode, bool slider_below) {
  switch (mode) {
    case RheostatMode::ThreeTerminals:
      return DrawOpenSlider(s.Flipped(slider_below), -slider_reach);
    case RheostatMode::BothEnds: return DrawOpenSlider(s, slider_arm);
    case RheostatMode::LeftEndAndSlider: return DrawEndAndSlider(s, 9);
    case RheostatMode::SliderAndRightEnd: return DrawEndAndSlider(s.Mirrored(), 9);
    case RheostatMode::SliderTiedLeft: return DrawTiedSlider(s.Mirrored());
    case RheostatMode::SliderTiedRight: return DrawTiedSlider(s);
    case RheostatMode::EndsTied: return DrawTiedEnds(s);
  }
}

// A slider lead from above leaves the name only the left half of the cell.
void WriteName(const DiagramSymbol& symbol, Surface& surface) {
  const ElementName name = TerminalOwner(symbol.ref);
  const bool beside_lead = symbol.mode == RheostatMode::ThreeTerminals && !symbol.slider_below;
  const bool cramped = beside_lead && name.Number() >= 10;
  surface.WriteText(symbol.centre + Point{beside_lead ? -24 : 0, -17}, ToText(name),
                    {.pixel_size = cramped ? 9 : 11, .anchor = TextAnchor::Centre});
}

}  // namespace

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
    case NamePrefix::Rheostat:
      return DrawRheostat(s, symbol.mode.value_or(RheostatMode::BothEnds), symbol.slider_below);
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
