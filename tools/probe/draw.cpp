// The command `draw`: the circuit diagram, as its wires, dots, symbols and contact numbers.
#include "commands.h"
#include "picture.h"
#include "platform/qt/painter_surface.h"
#include "schematic/derive/derive.h"
#include "schematic/draw/diagram.h"

namespace ferrowen::probe {
namespace {

// Derives a schematic from the experiment, lays it out as a diagram and gives that diagram as
// JSON, with a picture of it on request. An experiment that yields no schematic ends early with an
// object that holds only the refusal. The overloads of ToJson each turn one kind of diagram part
// into JSON, and the template applies them to whole lists.
Json ToJson(Point dot) { return Array({dot.x, dot.y}); }

Json ToJson(const DiagramLine& line) {
  return Array({line.from.x, line.from.y, line.to.x, line.to.y});
}

// A symbol without a mode gets null, the text of a default Json.
Json ToJson(const DiagramSymbol& symbol) {
  return Object({{"ref", ToText(symbol.ref)},
                 {"x", symbol.centre.x},
                 {"y", symbol.centre.y},
                 {"below", symbol.slider_below ? 1 : 0},
                 {"mode", symbol.mode ? Json(static_cast<int>(*symbol.mode)) : Json()}});
}

Json ToJson(const ContactMarker& marker) {
  return Object({{"number", marker.number}, {"x", marker.point.x}, {"y", marker.point.y}});
}

template <typename Item>
Json ToJson(const std::vector<Item>& items) {
  // The type of the items picks the overload for each one. An empty list gives [].
  std::vector<Json> values;
  values.reserve(items.size());
  for (const Item& item : items) values.push_back(ToJson(item));
  return Array(values);
}

}  // namespace

Json Draw(Experiment& experiment, const PicturePath& picture) {
  const auto start = std::chrono::steady_clock::now();
  const std::variant<Schematic, Refusal> derived = DeriveSchematic(experiment);
  if (const Refusal* const refusal = std::get_if<Refusal>(&derived)) {
    return Object({{"refused", ToText(*refusal)}});
  }
  const Schematic& schematic = std::get<Schematic>(derived);
  const Diagram diagram = LayOutDiagram(schematic);
  // Taken before any painting, so the time covers deriving and laying out alone.
  const std::chrono::nanoseconds time = std::chrono::steady_clock::now() - start;

  if (picture) {
    SavePicture(*picture, diagram.size, [&](QPainter& painter) {
      PainterSurface surface(painter);
      PaintDiagram(diagram, surface);
    });
  }
  std::string tags;
  // The tags run together in the order of the blocks, with no separator.
  for (const BlockRecord& block : schematic.blocks) tags += ToText(block.composition.tag);
  return Object({{"width", diagram.size.width},
                 {"height", diagram.size.height},
                 {"tags", tags},
                 {"micros", time},
                 {"lines", ToJson(diagram.lines)},
                 {"dots", ToJson(diagram.dots)},
                 {"symbols", ToJson(diagram.symbols)},
                 {"markers", ToJson(diagram.markers)}});
}

}  // namespace ferrowen::probe
