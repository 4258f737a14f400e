// Rounding and the text forms of numbers.
#include "model/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ferrowen {
namespace {

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

Decimal ShortestDecimal(double value) {
  // In scientific form the shortest digits are at most 17: without an exponent, a large whole
  // number would be written out to its last binary digit.
  std::array<char, 32> buffer;
  const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                        std::chars_format::scientific)
                              .ptr;
  Decimal decimal;
  const char* at = buffer.data();
  for (bool after_point = false; *at != 'e'; ++at) {
    if (*at == '.') {
      after_point = true;
    } else if (*at != '-') {
      decimal.digits = decimal.digits * 10 + (*at - '0');
      decimal.exponent -= after_point ? 1 : 0;
    }
  }
  int written_exponent = 0;
  std::from_chars(at + (at[1] == '+' ? 2 : 1), end, written_exponent);
  decimal.exponent += written_exponent;
  if (value < 0) decimal.digits = -decimal.digits;
  return decimal;
}

double RoundToWhole(double value) { return std::round(value + std::copysign(1e-12, value)); }

std::string NumberText(double value) {
  constexpr std::size_t exponent_length = std::string_view("e+000").size();

  std::array<char, 32> buffer;
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::general, significant_digits);
  std::string text(buffer.data(), written.ptr);
  if (const std::size_t e = text.find('e'); e != std::string::npos) {
    text.insert(e + 2, exponent_length - (text.size() - e), '0');
  }
  return text;
}

std::string DecimalText(double value) {
  // Enough for the longest double, which has 309 digits before the point or 324 after it.
  std::array<char, 400> buffer;
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), written.ptr);
}

std::optional<int> ParseInteger(std::string_view text) { return ParseWhole<int>(text); }

std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<double> value = ParseWhole<double>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace ferrowen
