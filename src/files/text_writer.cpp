// Writing the experiment text.
#include "files/experiment_text.h"
#include "files/syntax.h"
#include "model/numbers.h"

namespace ferrowen {
namespace {

// TakeNumber refuses a number that fails HoldsAsTyped, so this text has to pass that check.
std::string FieldText(double value) { return ShortestText(value); }

std::string FieldText(int value) { return std::to_string(value); }

std::string FieldText(Colour colour) { return FieldText(syntax::PackColour(colour)); }

// Points (12, -5) and (30, 40) give "12|-5┇30|40┇". The last mark is needed too, as TakePoints
// refuses a point without one. No points give an empty field.
std::string FieldText(const PointList& points) {
  std::string text;
  for (const auto [x, y] : points) {
    text.append(FieldText(x)).append(syntax::coordinate_gap);
    text.append(FieldText(y)).append(syntax::point_end);
  }
  return text;
}

// Naming ToText in the return type drops this overload for types that have none.
auto FieldText(auto named) -> decltype(ToText(named)) { return ToText(named); }

void WriteRecord(std::string& text, std::string_view word, const auto&... fields) {
  text.append(word);
  (text.append(syntax::field_gap).append(FieldText(fields)), ...);
  text.append(syntax::line_end);
}

}  // namespace

// Components come first because TakeTerminal looks up a wire's ends among those already read. The
// fields have no labels, so their order must match the reader's.
std::string WriteExperimentText(const Experiment& experiment) {
  std::string text(syntax::signature);
  text.append(syntax::version).append(syntax::line_end);
  for (const ComponentRecord& c : experiment.components) {
    WriteRecord(text, syntax::component, c.name, c.kind, c.state, c.position.x, c.position.y,
                c.voltage, c.resistance, c.rated_current, c.rated_voltage, c.rated_power,
                c.value_unknown ? 1 : 0);
  }
  for (const WireRecord& wire : experiment.wires) {
    WriteRecord(text, syntax::wire, wire.from, wire.to, wire.points, wire.colour);
  }
  for (const OpenWireRecord& wire : experiment.open_wires) {
    WriteRecord(text, syntax::open_wire, wire.terminal, wire.points, wire.colour);
  }
  // Without this record the reader takes the text as cut short.
  WriteRecord(text, syntax::end);
  return text;
}

}  // namespace ferrowen
