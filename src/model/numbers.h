// How numbers are compared, rounded, shown and read. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ferrowen {

// A value within the tolerance of a bound counts as lying on it.
inline constexpr double tolerance = 1e-7;

// The nearest whole number. Halves go away from zero, also when rounding noise has left them a
// hair short.
double RoundToWhole(double value);

// How many significant digits a number shows at most.
inline constexpr int significant_digits = 13;

// A finite double as the decimal that it was typed as: the fewest significant digits, at most 17,
// that read back to it. `digits` has the sign of the value; the decimal is digits · 10^exponent.
struct Decimal {
  std::int64_t digits = 0;
  int exponent = 0;
};
Decimal ShortestDecimal(double value);

// A number as the user sees it: at most 13 significant digits, no trailing zeros, and three digits
// in an exponent (1.5e-005).
std::string NumberText(double value);

// A value as it was typed: every digit of its shortest decimal, in the same form as a number with
// 13 digits or fewer is shown (1.2345678901234567e-006).
std::string ValueText(double value);

// The shortest text that reads back to the same double, as a file keeps it: 100, 0.1, 1.5e-05,
// 1.2345678901234567e+20.
std::string ShortestText(double value);

// A number written out in full, without an exponent, as the bounds of a value are named: 0.000001.
std::string DecimalText(double value);

// Each accepts only a text that is one finite number and nothing else.
std::optional<int> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// Whether `value`, read from `text`, is the very decimal that was typed. A double holds every
// decimal of up to 15 significant digits, but of longer ones only those that are its shortest
// decimal: 8.000000000000499 reads as the double of 8.0000000000005, and would be judged, shown and
// kept as that.
bool HoldsAsTyped(std::string_view text, double value);

}  // namespace ferrowen
