// The text forms of element names and terminal ids.
#include "model/names.h"

#include <array>
#include <span>

#include "model/numbers.h"

namespace ferrowen {
namespace {

// Each in the order of its enum.
constexpr std::array<std::string_view, 13> prefix_texts = {
    "电源",   "开关",   "电灯",   "电阻",   "变阻器", "电动机", "电流表",
    "电压表", "电流计", "拟电阻", "拟流表", "拟电源", "拟元件"};
constexpr std::array<std::string_view, 3> half_texts = {"", "左", "右"};
constexpr std::array<std::string_view, 5> mark_texts = {"∧", "∨", "○", "◎", "●"};

// Cuts one of `endings` off the text and tells which.
template <typename Enum>
std::optional<Enum> TakeEnding(std::string_view& text, std::span<const std::string_view> endings) {
  for (std::size_t i = 0; i < endings.size(); ++i) {
    // Every text ends with the empty string, so without the first test the empty entry for Whole
    // would match at once and hide 左 and 右.
    if (!endings[i].empty() && text.ends_with(endings[i])) {
      text.remove_suffix(endings[i].size());
      return static_cast<Enum>(i);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view ToText(NamePrefix prefix) {
  return prefix_texts[static_cast<std::size_t>(prefix)];
}

std::string ToText(ElementName name) {
  return std::string(ToText(name.Prefix()))
      .append(std::to_string(name.Number()))
      .append(half_texts[static_cast<std::size_t>(name.WhichHalf())]);
}

std::string ToText(TerminalId terminal) {
  return ToText(terminal.Owner()).append(mark_texts[static_cast<std::size_t>(terminal.End())]);
}

std::optional<ElementName> ParseElementName(std::string_view text) {
  // The half is cut off first, so that only digits are left after the prefix.
  const Half half = TakeEnding<Half>(text, half_texts).value_or(Half::Whole);
  // No prefix text begins another, so the first match is the only one, and a bad number after it
  // ends the search.
  for (std::size_t i = 0; i < prefix_texts.size(); ++i) {
    if (!text.starts_with(prefix_texts[i])) continue;
    const std::string_view digits = text.substr(prefix_texts[i].size());
    const std::optional<int> number = ParseInteger(digits);
    // Refusing a leading zero leaves each name one spelling: 电灯01 is not 电灯1. The upper limit also
    // keeps the number within the 23 bits that ElementName gives it.
    if (!number || *number < 1 || *number > max_name_number || digits.front() == '0') break;
    return ElementName(static_cast<NamePrefix>(i), *number, half);
  }
  return std::nullopt;
}

std::optional<TerminalId> ParseTerminalId(std::string_view text) {
  // The mark is written last and must go first: 变阻器1左∧ loses ∧ here, and ParseElementName then
  // reads 变阻器1左.
  const std::optional<Mark> mark = TakeEnding<Mark>(text, mark_texts);
  const std::optional<ElementName> owner = ParseElementName(text);
  if (!mark || !owner) return std::nullopt;
  return TerminalId(*owner, *mark);
}

}  // namespace ferrowen
