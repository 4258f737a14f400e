// Paints a diagram that has been laid out: wires, dots, symbols and contact numbers.
#include <string>

#include "schematic/draw/diagram.h"
#include "schematic/draw/symbols.h"

namespace ferrowen {
namespace {

constexpr Colour grey{192, 192, 192};

// Both from the marked point.
struct MarkerLook {
  Point ring;
  Point number;  // its centre
  Colour colour;
};

MarkerLook LookOf(MarkerShape shape) {
  switch (shape) {
    case MarkerShape::FlagUp: return {{0, -10}, {0, -18}, grey};
    case MarkerShape::FlagDown: return {{0, 10}, {8, 9}, grey};
    case MarkerShape::FlagDownOnRight: return {{0, 10}, {-8, 9}, grey};
    case MarkerShape::FlagRight: return {{10, 0}, {18, 0}, grey};
    case MarkerShape::Ring: break;
  }
  return {{0, 0}, {0, -9}, black};
}

void PaintStem(const ContactMarker& marker, Surface& surface) {
  const MarkerLook look = LookOf(marker.shape);
  surface.DrawLine(marker.point, marker.point + look.ring, {look.colour});
}

void PaintRingAndNumber(const ContactMarker& marker, Surface& surface) {
  const MarkerLook look = LookOf(marker.shape);
  surface.DrawCircle(marker.point + look.ring, 2, {look.colour}, white);
  surface.WriteText(marker.point + look.number, std::to_string(marker.number),
                    {.colour = look.colour, .pixel_size = 11, .anchor = TextAnchor::Centre});
}

}  // namespace

void PaintDiagram(const Diagram& diagram, Surface& surface) {
  // A grey stem on top of a wire would look like a break in it.
  for (const ContactMarker& marker : diagram.markers) PaintStem(marker, surface);
  for (const DiagramLine& line : diagram.lines) surface.DrawLine(line.from, line.to, {});
  for (const Point dot : diagram.dots) DrawJunction(dot, surface);
  for (const DiagramSymbol& symbol : diagram.symbols) DrawComponentSymbol(symbol, surface);
  for (const ContactMarker& marker : diagram.markers) PaintRingAndNumber(marker, surface);
}

}  // namespace ferrowen
