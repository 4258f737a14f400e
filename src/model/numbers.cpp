// Rounding and the text forms of numbers.
#include "model/numbers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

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

// A decimal with as many digits as it was written with: the significant digits, without leading or
// trailing zeros, times 10^exponent.
struct LongDecimal {
  bool negative = false;
  std::string digits;  // empty for 0
  long long exponent = 0;

  bool operator==(const LongDecimal&) const = default;
};

void Trim(LongDecimal& decimal) {
  const std::size_t first = decimal.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    decimal = {};
    return;
  }
  const std::size_t last = decimal.digits.find_last_not_of('0');
  decimal.exponent += static_cast<long long>(decimal.digits.size() - last - 1);
  decimal.digits = decimal.digits.substr(first, last - first + 1);
}

// The decimal of a text that reads as a finite number; none for anything else.
std::optional<LongDecimal> LongDecimalOf(std::string_view text) {
  LongDecimal decimal;
  decimal.negative = text.starts_with('-');
  if (decimal.negative) text.remove_prefix(1);
  std::size_t at = 0;
  bool after_point = false;
  for (; at < text.size() &&
         (std::isdigit(static_cast<unsigned char>(text[at])) || (text[at] == '.' && !after_point));
       ++at) {
    if (text[at] == '.') {
      after_point = true;
    } else {
      decimal.digits += text[at];
      decimal.exponent -= after_point ? 1 : 0;
    }
  }
  if (at < text.size()) {
    if (text[at] != 'e' && text[at] != 'E') return std::nullopt;
    std::string_view power = text.substr(at + 1);
    const bool down = power.starts_with('-');
    if (down || power.starts_with('+')) power.remove_prefix(1);
    if (power.empty() || !std::ranges::all_of(power, [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    // Past this, a text of no more than a few megabytes is 0 or infinite, and no double either way.
    constexpr long long far = 1'000'000'000'000;
    long long size = 0;
    for (const char c : power) size = std::min(far, size * 10 + (c - '0'));
    decimal.exponent += down ? -size : size;
  }
  Trim(decimal);
  return decimal;
}

LongDecimal LongDecimalOf(double value) {
  const auto [digits, exponent] = ShortestDecimal(value);
  LongDecimal decimal{
      .negative = digits < 0, .digits = std::to_string(std::llabs(digits)), .exponent = exponent};
  Trim(decimal);
  return decimal;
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

std::string ValueText(double value) {
  const LongDecimal decimal = LongDecimalOf(value);
  if (decimal.digits.empty()) return "0";
  const std::string& digits = decimal.digits;
  const auto length = static_cast<long long>(digits.size());
  // The power of ten of the first digit.
  const long long lead = decimal.exponent + length - 1;

  std::string text = decimal.negative ? "-" : "";
  if (lead < -4 || lead >= std::max<long long>(significant_digits, length)) {
    text.append(1, digits[0]);
    if (length > 1) text.append(".").append(digits, 1);
    const std::string power = std::to_string(std::llabs(lead));
    return text.append(lead < 0 ? "e-" : "e+")
        .append(3 - std::min<std::size_t>(3, power.size()), '0')
        .append(power);
  }
  if (lead < 0) return text.append("0.").append(-lead - 1, '0').append(digits);
  if (length <= lead + 1) return text.append(digits).append(lead + 1 - length, '0');
  return text.append(digits, 0, lead + 1).append(".").append(digits, lead + 1);
}

std::string ShortestText(double value) {
  std::array<char, 32> buffer;
  const auto plain = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), plain.ptr);
  // Without an exponent, a large whole number is written out to its last binary digit.
  if (HoldsAsTyped(text, value)) return text;
  const auto scientific = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                        std::chars_format::scientific);
  return {buffer.data(), scientific.ptr};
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

bool HoldsAsTyped(std::string_view text, double value) {
  const std::optional<LongDecimal> typed = LongDecimalOf(text);
  if (!typed || !std::isfinite(value)) return false;
  // -0 is 0.
  return typed->digits.empty() ? value == 0 : *typed == LongDecimalOf(value);
}

}  // namespace ferrowen
