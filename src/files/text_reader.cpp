// Reading the experiment text. Nothing gets through that the editor or the solver cannot handle.
#include <algorithm>
#include <utility>

#include "files/experiment_text.h"
#include "files/syntax.h"
#include "files/texts.h"
#include "model/id_map.h"
#include "model/numbers.h"

namespace ferrowen {
namespace {

// Cuts the text before the first separator, and the separator, off `text`.
std::optional<std::string_view> TakeUpTo(std::string_view& text, std::string_view separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view taken = text.substr(0, at);
  text.remove_prefix(at + separator.size());
  return taken;
}

// The start of a damaged field, fit for a message: whole UTF-8 characters that can be shown.
std::string Excerpt(std::string_view field) {
  constexpr std::size_t max_length = 40;
  const auto is_tail = [](char byte) { return (byte & 0xc0) == 0x80; };
  std::string excerpt;
  while (!field.empty() && excerpt.size() < max_length) {
    const std::string_view character(field.begin(),
                                     std::find_if_not(field.begin() + 1, field.end(), is_tail));
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    const bool is_ascii = character.size() == 1 && byte(0) >= 0x20 && byte(0) < 0x7f;
    const bool is_chinese_or_mark = character.size() == 3 && byte(0) >= 0xe2 && byte(0) <= 0xe9;
    excerpt.append(is_ascii || is_chinese_or_mark ? character : "?");
    field.remove_prefix(character.size());
  }
  return "“" + excerpt + (field.empty() ? "”" : "…”");
}

// Another version names itself in digits and dots, as "3.0" or "4.1.2". Anything else on the first
// line is damage, and its bytes would tell the user nothing.
bool IsVersionNumber(std::string_view text) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  return !text.empty() && is_digit(text.front()) && is_digit(text.back()) &&
         text.find("..") == std::string_view::npos &&
         std::ranges::all_of(text, [&](char c) { return is_digit(c) || c == '.'; });
}

class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  Experiment Read() && {
    if (!rest_.starts_with(syntax::signature)) Refuse(texts::not_an_experiment);
    rest_.remove_prefix(syntax::signature.size());
    const std::string_view version = TakeLine();
    if (!IsVersionNumber(version)) Refuse(texts::damaged_header);
    if (version != syntax::version) Refuse(texts::other_version, version);

    while (ReadRecord()) {
    }
    ++line_number_;
    if (!rest_.empty()) Refuse(texts::surplus_content);
    return std::move(experiment_);
  }

 private:
  [[noreturn]] void Refuse(std::string_view reason) const {
    throw FileError(texts::OnLine(line_number_).append(reason));
  }

  [[noreturn]] void Refuse(std::string_view reason, std::string_view field) const {
    Refuse(std::string(reason) + Excerpt(field));
  }

  std::string_view TakeLine() {
    if (const auto line = TakeUpTo(rest_, syntax::line_end)) return *line;
    // The last line is whole even without its line end.
    if (rest_ != syntax::end) Refuse(texts::cut_short);
    return std::exchange(rest_, {});
  }

  std::string_view TakeField() {
    if (!fields_) Refuse(texts::missing_field);
    if (const auto field = TakeUpTo(*fields_, syntax::field_gap)) return *field;
    return *std::exchange(fields_, std::nullopt);
  }

  // False after the last one.
  bool ReadRecord() {
    ++line_number_;
    fields_ = TakeLine();
    const std::string_view word = TakeField();
    if (word == syntax::component) {
      ReadComponent();
    } else if (word == syntax::wire) {
      ReadWire();
    } else if (word == syntax::open_wire) {
      experiment_.open_wires.push_back({TakeTerminal(), TakePoints(), TakeColour()});
    } else if (word != syntax::end) {
      Refuse(texts::unknown_record, word);
    }
    if (fields_) Refuse(texts::surplus_field);
    return word != syntax::end;
  }

  void ReadComponent() {
    ComponentRecord component;
    const std::string_view name = TakeField();
    component.kind = TakeKind();
    component.name = NewName(name, component.kind);

    const std::string_view state = TakeField();
    component.state = ParseInteger(state).value_or(-1);
    if (!IsPossibleState(component.kind, component.state)) Refuse(texts::impossible_state, state);

    component.position = {Coordinate(TakeField()), Coordinate(TakeField())};
    component.voltage = TakeNumber();
    component.resistance = TakeNumber();
    component.rated_current = TakeNumber();
    component.rated_voltage = TakeNumber();
    component.rated_power = TakeNumber();
    component.value_unknown = Integer(TakeField(), 0, 1, texts::bad_unknown_mark) == 1;
    if (const auto fault = FindValueFault(component)) {
      Refuse(std::string(name) + "：" + fault->text);
    }

    index_of_[component.name] = experiment_.components.size();
    AddComponent(experiment_, component);
  }

  void ReadWire() {
    WireRecord wire{TakeTerminal(), TakeTerminal(), TakePoints(), TakeColour()};
    if (wire.from == wire.to) Refuse(texts::wire_to_itself, ToText(wire.from));
    experiment_.wires.push_back(std::move(wire));
  }

  ComponentKind TakeKind() {
    const std::string_view field = TakeField();
    const std::optional<ComponentKind> kind = ParseComponentKind(field);
    if (!kind) Refuse(texts::unknown_kind, field);
    if (!HasRoomFor(experiment_, *kind)) {
      Refuse(kind == ComponentKind::Source ? texts::second_source : texts::eleventh_motor);
    }
    return *kind;
  }

  ElementName NewName(std::string_view field, ComponentKind kind) const {
    const std::optional<ElementName> name = ParseElementName(field);
    if (!name || name != ElementName(PrefixOf(kind), name->Number())) {
      Refuse(texts::bad_name, field);
    }
    if (kind == ComponentKind::Source && name != source_name) Refuse(texts::bad_source_name, field);
    if (index_of_.Find(*name)) Refuse(texts::name_twice, field);
    return *name;
  }

  TerminalId TakeTerminal() {
    const std::string_view field = TakeField();
    const std::optional<TerminalId> terminal = ParseTerminalId(field);
    const std::size_t* const index =
        terminal ? index_of_.Find(TerminalComponent(*terminal)) : nullptr;
    if (!index || !CanBeWired(experiment_.components[*index], *terminal)) {
      Refuse(texts::no_such_terminal, field);
    }
    return *terminal;
  }

  PointList TakePoints() {
    PointList points;
    for (std::string_view field = TakeField(); !field.empty();) {
      std::optional<std::string_view> point = TakeUpTo(field, syntax::point_end);
      if (!point) Refuse(texts::half_a_point, field);
      const std::optional<std::string_view> x = TakeUpTo(*point, syntax::coordinate_gap);
      if (!x || x->empty() || point->empty()) Refuse(texts::half_a_point, *point);
      points.push_back({Coordinate(*x), Coordinate(*point)});
    }
    return points;
  }

  Colour TakeColour() {
    return syntax::UnpackColour(Integer(TakeField(), 0, syntax::max_colour, texts::bad_colour));
  }

  double TakeNumber() {
    const std::string_view field = TakeField();
    const std::optional<double> number = ParseNumber(field);
    if (!number) Refuse(texts::not_a_number, field);
    return *number;
  }

  int Coordinate(std::string_view field) const {
    return Integer(field, -max_coordinate, max_coordinate, texts::bad_coordinate);
  }

  int Integer(std::string_view field, int low, int high, std::string_view reason) const {
    const std::optional<int> number = ParseInteger(field);
    if (!number || *number < low || *number > high) Refuse(reason, field);
    return *number;
  }

  std::string_view rest_;
  std::optional<std::string_view> fields_;  // what is left of the line, if any field is
  std::size_t line_number_ = 1;
  Experiment experiment_;
  IdMap<ElementName, std::size_t> index_of_;
};

}  // namespace

Experiment ReadExperimentText(std::string_view text) {
  if (text.size() > max_text_size) throw FileError(texts::too_large);
  return Reader(text).Read();
}

}  // namespace ferrowen
