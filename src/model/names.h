// The names of elements (电灯1, 变阻器2左, 拟电阻3) and of their terminals (电灯1∧).
//
// The reductions compare names many thousands of times, so each is packed into one word.
#pragma once

#include <cassert>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ferrowen {

enum class NamePrefix : std::uint8_t {
  Source,
  Switch,
  Lamp,
  Resistor,
  Rheostat,
  Motor,
  Ammeter,
  Voltmeter,
  Galvanometer,
  // The rest name what a reduction puts in the place of several elements.
  PseudoResistor,
  PseudoAmmeter,
  PseudoSource,
  Block,
};

// A rheostat is two resistors in series, which meet at the slider.
enum class Half : std::uint8_t { Whole, Left, Right };

enum class Mark : std::uint8_t {
  Pos,  // ∧
  Neg,  // ∨
  // The terminals of a three-terminal element in the circuit diagram.
  Hollow,  // ○, a rheostat's left end
  Slider,  // ◎
  Solid,   // ●, a rheostat's right end
};

class ElementName {
 public:
  constexpr ElementName() = default;
  constexpr ElementName(NamePrefix prefix, int number, Half half = Half::Whole)
      : key_(static_cast<std::uint32_t>(prefix) << 25 | static_cast<std::uint32_t>(number) << 2 |
             static_cast<std::uint32_t>(half)) {}

  constexpr NamePrefix Prefix() const { return static_cast<NamePrefix>(key_ >> 25); }
  constexpr int Number() const { return static_cast<int>(key_ >> 2 & 0x7fffff); }
  constexpr Half WhichHalf() const { return static_cast<Half>(key_ & 3); }
  constexpr ElementName WithHalf(Half half) const { return {Prefix(), Number(), half}; }
  constexpr std::uint32_t Key() const { return key_; }

  friend constexpr auto operator<=>(ElementName, ElementName) = default;

 private:
  friend class TerminalId;
  std::uint32_t key_ = 0;  // 4 bits of prefix, 23 of number, 2 of half
};

class TerminalId {
 public:
  constexpr TerminalId() = default;
  constexpr TerminalId(ElementName owner, Mark mark)
      : key_(owner.key_ << 3 | static_cast<std::uint32_t>(mark)) {}

  constexpr ElementName Owner() const {
    ElementName owner;
    owner.key_ = key_ >> 3;
    return owner;
  }
  constexpr Mark End() const { return static_cast<Mark>(key_ & 7); }
  constexpr std::uint32_t Key() const { return key_; }

  friend constexpr auto operator<=>(TerminalId, TerminalId) = default;

 private:
  std::uint32_t key_ = 0;  // the owner's key and 3 bits of mark
};

inline constexpr ElementName source_name{NamePrefix::Source, 1};

constexpr TerminalId PosTerminal(ElementName element) { return {element, Mark::Pos}; }
constexpr TerminalId NegTerminal(ElementName element) { return {element, Mark::Neg}; }

// The element that a terminal belongs to: for 变阻器1左∧, the half 变阻器1左.
constexpr ElementName TerminalOwner(TerminalId terminal) { return terminal.Owner(); }

// The component that a terminal is on: for 变阻器1左∧, the whole 变阻器1.
constexpr ElementName TerminalComponent(TerminalId terminal) {
  return terminal.Owner().WithHalf(Half::Whole);
}

// Whether the terminal is an end of a two-terminal element.
constexpr bool HasOtherTerminal(TerminalId terminal) {
  return terminal.End() == Mark::Pos || terminal.End() == Mark::Neg;
}

constexpr TerminalId OtherTerminal(TerminalId terminal) {
  assert(HasOtherTerminal(terminal));
  return {terminal.Owner(), terminal.End() == Mark::Pos ? Mark::Neg : Mark::Pos};
}

// The three binding posts of a rheostat.
constexpr TerminalId RheostatLeftEnd(ElementName rheostat) {
  return PosTerminal(rheostat.WithHalf(Half::Left));
}
constexpr TerminalId RheostatSlider(ElementName rheostat) {
  return NegTerminal(rheostat.WithHalf(Half::Left));
}
constexpr TerminalId RheostatRightEnd(ElementName rheostat) {
  return NegTerminal(rheostat.WithHalf(Half::Right));
}

inline constexpr int max_name_number = 1'000'000;

std::string_view ToText(NamePrefix prefix);
std::string ToText(ElementName name);
std::string ToText(TerminalId terminal);

// Each accepts exactly what ToText writes, with a number from 1 to max_name_number.
std::optional<ElementName> ParseElementName(std::string_view text);
std::optional<TerminalId> ParseTerminalId(std::string_view text);

}  // namespace ferrowen
