// Double-double arithmetic, and the bound on its distance from the exact value.
#include "solver/precise.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

// Each step below relies on every operation being rounded once, to the nearest double.
static_assert(std::numeric_limits<double>::is_iec559);
#ifdef __FAST_MATH__
#error "Double-double arithmetic needs the rounding that -ffast-math gives up."
#endif

namespace ferrowen::solver {
namespace {

constexpr double unit = std::numeric_limits<double>::epsilon() / 2;

// What one operation on two double-doubles may be off by, for each unit of its result: four times
// the proven bounds of the additions, products and quotients below.
constexpr double rounding = 32 * unit * unit;

// How near to a half of the last digit shown a value must be known to lie to count as that half.
constexpr double nearly_half = 1e-6;

// The greatest power of ten that a double holds exactly.
constexpr int exact_powers = 22;

struct Pair {
  double high;
  double low;
};

Pair TwoSum(double a, double b) {
  const double sum = a + b;
  const double b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// For |a| ≥ |b|.
Pair QuickTwoSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

Pair TwoProduct(double a, double b) {
  const double product = a * b;
  return {product, std::fma(a, b, -product)};
}

Pair Add(Pair a, Pair b) {
  Pair sum = TwoSum(a.high, b.high);
  const Pair lows = TwoSum(a.low, b.low);
  sum = QuickTwoSum(sum.high, sum.low + lows.high);
  return QuickTwoSum(sum.high, sum.low + lows.low);
}

Pair Multiply(Pair a, Pair b) {
  const Pair product = TwoProduct(a.high, b.high);
  return QuickTwoSum(product.high, product.low + (a.high * b.low + a.low * b.high));
}

Pair Divide(Pair a, Pair b) {
  const double first = a.high / b.high;
  Pair rest = Add(a, Multiply({-first, 0}, b));
  const double second = rest.high / b.high;
  rest = Add(rest, Multiply({-second, 0}, b));
  const double third = rest.high / b.high;
  return Add(QuickTwoSum(first, second), {third, 0});
}

double Magnitude(Pair a) { return std::abs(a.high) + std::abs(a.low); }

double PowerOfTen(int exponent) {
  static constexpr std::array<double, exact_powers + 1> powers = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  return powers[static_cast<std::size_t>(exponent)];
}

// The double nearest to whole · 10^exponent, for a whole number of at most 15 digits. Where that
// takes two roundings, it is still nearer to the decimal than its shortest form can tell.
double WholeTimesPowerOfTen(double whole, int exponent) {
  while (exponent > exact_powers) {
    whole *= PowerOfTen(exact_powers);
    exponent -= exact_powers;
  }
  while (exponent < -exact_powers) {
    whole /= PowerOfTen(exact_powers);
    exponent += exact_powers;
  }
  return exponent >= 0 ? whole * PowerOfTen(exponent) : whole / PowerOfTen(-exponent);
}

}  // namespace

Precise Precise::Rounded(double high, double low, double error) {
  if (!std::isfinite(high)) return {high, 0, 0};
  // The bound is itself rounded; a few units more keep it a bound.
  return {high, low, (error + (std::abs(high) + std::abs(low)) * rounding) * (1 + 4 * unit)};
}

// The current of a short circuit is infinite, and stays so without digits to doubt.
bool Precise::AreFinite(const Precise& a, const Precise& b) {
  return std::isfinite(a.high_) && std::isfinite(b.high_);
}

Precise operator+(const Precise& a, const Precise& b) {
  if (!Precise::AreFinite(a, b)) return {a.high_ + b.high_, 0, 0};
  const Pair sum = Add({a.high_, a.low_}, {b.high_, b.low_});
  return Precise::Rounded(sum.high, sum.low, a.error_ + b.error_);
}

Precise operator*(const Precise& a, const Precise& b) {
  if (!Precise::AreFinite(a, b)) return {a.high_ * b.high_, 0, 0};
  const Pair product = Multiply({a.high_, a.low_}, {b.high_, b.low_});
  const double a_size = Magnitude({a.high_, a.low_});
  const double b_size = Magnitude({b.high_, b.low_});
  return Precise::Rounded(product.high, product.low,
                          a_size * b.error_ + b_size * a.error_ + a.error_ * b.error_);
}

Precise operator/(const Precise& a, const Precise& b) {
  if (!Precise::AreFinite(a, b)) return {a.high_ / b.high_, 0, 0};
  const Pair quotient = Divide({a.high_, a.low_}, {b.high_, b.low_});
  const double divisor_floor = Magnitude({b.high_, b.low_}) * (1 - 4 * unit) - b.error_;
  // A divisor that could be 0 leaves nothing certain.
  const double error = divisor_floor > 0
                           ? (a.error_ + Magnitude(quotient) * b.error_) / divisor_floor
                           : std::numeric_limits<double>::infinity();
  return Precise::Rounded(quotient.high, quotient.low, error);
}

Precise Precise::Typed(double value) {
  if (!std::isfinite(value) || value == 0) return {value, 0, 0};
  std::array<char, 32> buffer;
  const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;

  // The shortest form has at most 17 digits, so they make one whole number.
  std::int64_t digits = 0;
  int exponent = 0;
  bool after_point = false;
  const char* at = buffer.data();
  for (; at != end && *at != 'e'; ++at) {
    if (*at == '.') {
      after_point = true;
    } else if (*at != '-') {
      digits = digits * 10 + (*at - '0');
      exponent -= after_point ? 1 : 0;
    }
  }
  if (at != end) {
    int written_exponent = 0;
    std::from_chars(at + (at[1] == '+' ? 2 : 1), end, written_exponent);
    exponent += written_exponent;
  }

  const double high = static_cast<double>(digits);
  const double low = static_cast<double>(digits - static_cast<std::int64_t>(high));
  return TimesPowerOfTen({std::copysign(high, value), std::copysign(low, value), 0}, exponent);
}

Precise Precise::TimesPowerOfTen(Precise value, int exponent) {
  while (exponent != 0) {
    const int step = std::clamp(exponent, -exact_powers, exact_powers);
    const Precise power(PowerOfTen(std::abs(step)), 0, 0);
    value = step > 0 ? value * power : value / power;
    exponent -= step;
  }
  return value;
}

bool Precise::MayBeZero() const { return !(error_ < Magnitude({high_, low_}) * (1 - 4 * unit)); }

double Precise::TrueDigits(int digits) const {
  if (!std::isfinite(high_)) return high_;
  if (MayBeZero()) return 0;
  const Precise size = high_ < 0 ? -*this : *this;
  int exponent = static_cast<int>(std::floor(std::log10(std::abs(high_))));

  for (int shown = digits; shown >= 1; --shown) {
    // Scaled so that the digits to show are the whole part: from 10^(shown - 1) to 10^shown.
    Precise scaled;
    for (int attempt = 0; attempt < 3; ++attempt) {
      scaled = TimesPowerOfTen(size, shown - 1 - exponent);
      if (scaled.Rough() < PowerOfTen(shown - 1)) {
        --exponent;
      } else if (scaled.Rough() >= PowerOfTen(shown)) {
        ++exponent;
      } else {
        break;
      }
    }

    double whole = std::floor(scaled.high_);
    if (whole == scaled.high_) whole += std::floor(scaled.low_);
    const double fraction = (scaled.high_ - whole) + scaled.low_;
    // Adding the low part may round the fraction by as much as this.
    const double margin = scaled.error_ + 2 * unit;
    // A value this near a half is a half, as the quotient of a few typed digits easily is, and
    // rounds away from zero.
    const bool half = std::abs(fraction - 0.5) <= margin && margin <= nearly_half;
    if (margin < 0.5 && (half || std::abs(fraction - 0.5) > margin)) {
      const double rounded = half || fraction > 0.5 ? whole + 1 : whole;
      return std::copysign(WholeTimesPowerOfTen(rounded, exponent + 1 - shown), high_);
    }
  }
  return 0;
}

}  // namespace ferrowen::solver
