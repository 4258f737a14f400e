// Reading the experiment text. Nothing gets through that the editor or the solver cannot handle.
#include <algorithm>
#include <array>
#include <optional>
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

// The next character of `text`, cut off it. None if its bytes are no UTF-8, or not the shortest, or
// that of a character beyond U+FFFF, which no school text needs.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t size = lead < 0x80   ? 1
                           : lead < 0xc0 ? 0
                           : lead < 0xe0 ? 2
                           : lead < 0xf0 ? 3
                                         : 0;
  if (size == 0 || text.size() < size) return std::nullopt;
  char32_t character = size == 1 ? lead : lead & (0x7f >> size);
  for (std::size_t i = 1; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xc0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3f);
  }
  constexpr std::array<char32_t, 4> least = {0, 0, 0x80, 0x800};
  if (character < least.at(size)) return std::nullopt;
  text.remove_prefix(size);
  return character;
}

// What a person can read in a school text: tabs and line ends, letters, digits and signs, Chinese
// with its punctuation, and the full-width forms that input methods type. Left out are the control
// and format characters (text direction and line separators among them), private use, and code
// points that name no character, which a damaged byte makes far more often.
constexpr std::pair<char32_t, char32_t> plain_characters[] = {
    {0x09, 0x0a},                        // tab, line end
    {0x20, 0x7e},                        // ASCII
    {0xa0, 0xac},                        // Latin-1 signs, without the soft hyphen
    {0xae, 0x17f},                       // ° ± µ × ÷ and the Latin letters with marks
    {0x1cd, 0x1dc},                      // pinyin: ǎ ǐ ǒ ǔ ǖ ǘ ǚ ǜ
    {0x391, 0x3a1},                      // Greek capitals
    {0x3a3, 0x3a9},                      // …Ω
    {0x3b1, 0x3c9},                      // Greek small letters
    {0x2010, 0x2027},                    // dashes, quotes, …
    {0x2030, 0x205e},                    // ‰ ′ ″ ※
    {0x2100, 0x218b},                    // ℃ Ω Ⅰ Ⅱ
    {0x2190, 0x2426},                    // arrows, ∧ ∨ and the other operators, technical signs
    {0x2440, 0x244a}, {0x2460, 0x27bf},  // ① ② ┇ ■ ○ ◎ ● ★ ✓
    {0x2e80, 0x2e99},                    // radicals
    {0x2e9b, 0x2ef3}, {0x2f00, 0x2fd5}, {0x3000, 0x303f},  // 、。「」【】
    {0x3041, 0x3096},                                      // kana
    {0x3099, 0x30ff}, {0x3105, 0x312f},                    // bopomofo
    {0x3200, 0x321e},                                      // ㈠ ㈡
    {0x3220, 0x33ff},                                      // ㊣ ㎡ ㎏
    {0x3400, 0x4dbf},                                      // Chinese characters
    {0x4e00, 0x9fff}, {0xf900, 0xfa6d}, {0xfa70, 0xfad9},
    {0xfe10, 0xfe19},  // vertical and small forms
    {0xfe30, 0xfe52}, {0xfe54, 0xfe66}, {0xfe68, 0xfe6b},
    {0xff01, 0xff60},  // full-width forms: ０ Ａ （ ）
    {0xffe0, 0xffe6},  // ￥
};

bool IsPlainText(std::string_view text) {
  while (!text.empty()) {
    const std::optional<char32_t> character = TakeCharacter(text);
    if (!character || std::ranges::none_of(plain_characters, [&](const auto& range) {
          return range.first <= *character && *character <= range.second;
        })) {
      return false;
    }
  }
  return true;
}

// The first `size` bytes of `text`, and the rest of a character that they cut.
std::string_view WholeCharacters(std::string_view text, std::size_t size) {
  std::size_t length = std::min(text.size(), size);
  while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
  return text.substr(0, length);
}

// The start of a faulty field, fit for a message: its first 40 bytes, in whole characters.
std::string Excerpt(std::string_view field) {
  constexpr std::size_t max_length = 40;
  const std::string_view start = WholeCharacters(field, max_length);
  return "“" + std::string(start) + (start.size() < field.size() ? "…”" : "”");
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
  // With a `damage`, the text is known to be damaged, and any fault is told as that.
  // With `sealed`, a seal vouches that the text is as it was written.
  Reader(std::string_view text, std::optional<std::string_view> damage, bool sealed = false)
      : text_(text), rest_(text), damage_(damage), sealed_(sealed) {}

  Experiment Read() && {
    if (!rest_.starts_with(syntax::signature)) Refuse(texts::not_an_experiment);
    rest_.remove_prefix(syntax::signature.size());
    const std::string_view version = TakeLine();
    if (!sealed_ && (!IsVersionNumber(version) || IsGarbledVersion(version))) {
      Fail(texts::damaged_header);
    }
    if (version != syntax::version) {
      // What another version writes after its first line is its own affair.
      if (damage_) Fail(*damage_);
      Fail(std::string(texts::other_version) + Excerpt(version));
    }

    while (ReadRecord()) {
    }
    ++line_number_;
    line_ = rest_;
    if (!rest_.empty()) Refuse(texts::surplus_content);
    return std::move(experiment_);
  }

 private:
  // Damage garbles a block of eight bytes. In a file of this version, the block after its number
  // may go on from it with digits and a line end, as if it named another version, but its other
  // bytes are seldom plain text.
  bool IsGarbledVersion(std::string_view version) const {
    constexpr std::size_t block_size = 8;
    if (version == syntax::version || !version.starts_with(syntax::version)) return false;
    // The first line is the signature and the version, so the number is all there.
    const std::string_view after_number =
        text_.substr(syntax::signature.size() + syntax::version.size());
    return !IsPlainText(WholeCharacters(after_number, block_size));
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw FileError(texts::OnLine(line_number_).append(reason));
  }

  // A fault in the current line. Where damage made it, its reason and its bytes would mislead. A
  // garbled block may end the line early and leave its unreadable bytes to the next one.
  [[noreturn]] void Refuse(std::string_view reason) const {
    if (damage_) Fail(*damage_);
    const std::string_view next_line = rest_.substr(0, rest_.find(syntax::line_end));
    Fail(IsPlainText(line_) && IsPlainText(next_line) ? reason : texts::damaged);
  }

  [[noreturn]] void Refuse(std::string_view reason, std::string_view field) const {
    Refuse(std::string(reason) + Excerpt(field));
  }

  std::string_view TakeLine() {
    if (const auto line = TakeUpTo(rest_, syntax::line_end)) return line_ = *line;
    // The last line is whole even without its line end. One that was cut short may end within a
    // character, but nothing of it is shown.
    line_ = rest_;
    if (rest_ != syntax::end) Fail(damage_.value_or(texts::cut_short));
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
    const std::string_view resistance = TakeField();
    component.resistance = Number(resistance);
    component.rated_current = TakeNumber();
    component.rated_voltage = TakeNumber();
    component.rated_power = TakeNumber();
    // Earlier versions wrote a motor's resistance, which its ratings give, out to its last binary
    // digit, and those digits tell nothing that the ratings do not.
    if (!ResistanceFollowsRatings(component)) HeldAsTyped(resistance, component.resistance);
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

  // A value is the decimal that it was written as, or it is refused.
  double TakeNumber() {
    const std::string_view field = TakeField();
    const double number = Number(field);
    HeldAsTyped(field, number);
    return number;
  }

  double Number(std::string_view field) const {
    const std::optional<double> number = ParseNumber(field);
    if (!number) Refuse(texts::not_a_number, field);
    return *number;
  }

  void HeldAsTyped(std::string_view field, double number) const {
    if (!HoldsAsTyped(field, number)) Refuse(texts::not_held_as_typed, field);
  }

  int Coordinate(std::string_view field) const {
    return Integer(field, -max_coordinate, max_coordinate, texts::bad_coordinate);
  }

  int Integer(std::string_view field, int low, int high, std::string_view reason) const {
    const std::optional<int> number = ParseInteger(field);
    if (!number || *number < low || *number > high) Refuse(reason, field);
    return *number;
  }

  std::string_view text_;
  std::string_view rest_;
  std::string_view line_;                   // the one being read
  std::optional<std::string_view> fields_;  // what is left of it, if any field is
  std::size_t line_number_ = 1;
  Experiment experiment_;
  IdMap<ElementName, std::size_t> index_of_;
  std::optional<std::string_view> damage_;
  bool sealed_;
};

}  // namespace

Experiment ReadExperimentText(std::string_view text) {
  if (text.size() > max_text_size) throw FileError(texts::too_large);
  return Reader(text, std::nullopt).Read();
}

Experiment ReadSealedExperimentText(std::string_view text) {
  return Reader(text, std::nullopt, true).Read();
}

void LocateDamage(std::string_view text, std::string_view damage) { Reader(text, damage).Read(); }

}  // namespace ferrowen
