// Double-double arithmetic, and the bound on its distance from the exact value.
#include "solver/precise.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/numbers.h"
#include "solver/rounding.h"

// Each step below relies on every operation being rounded once, to the nearest double.
static_assert(std::numeric_limits<double>::is_iec559);
#ifdef __FAST_MATH__
#error "Double-double arithmetic needs the rounding that -ffast-math gives up."
#endif

namespace ferrowen::solver {
namespace {

constexpr double unit = std::numeric_limits<double>::epsilon() / 2;

// What an addition or a product of two double-doubles may be off by, for each unit of its result:
// more than four times the bounds proven for the two algorithms below, 3u² + 13u³ and 7u².
constexpr double rounding = 32 * unit * unit;

// Within this range no step below loses digits to underflow or overflow, so their bounds hold.
constexpr double smallest_kept = 0x1p-900;
constexpr double largest_kept = 0x1p900;

constexpr double infinity = std::numeric_limits<double>::infinity();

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

// Arithmetic on bounds, which are never below 0, rounded up. An operation rounds to the nearest
// double, so the next double up lies above its exact result, even one that underflowed to 0. With
// every step taken so, and every divisor rounded down, a bound worked out from sizes and bounds is
// at least the exact value of its formula. Only a result that is exact stays as it is: a sum with
// 0, or a product with 0.
double Up(double rounded) {
  return rounded == infinity ? rounded
                             : std::bit_cast<double>(std::bit_cast<std::uint64_t>(rounded) + 1);
}

double Plus(double a, double b) { return a == 0 ? b : b == 0 ? a : Up(a + b); }

// An exact 0 times a number of any bound, even an infinite one, is still exactly 0.
double Times(double a, double b) { return a == 0 || b == 0 ? 0 : Up(a * b); }

// For a divisor above 0.
double Over(double a, double b) { return a == 0 ? 0 : Up(a / b); }

// The next double down from a result above 0 rounded to the nearest, which lies below the exact
// one.
double Down(double rounded) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(rounded) - 1);
}

// A bound on the size of a double-double: at least the size of its exact value.
double SizeAbove(Pair a) { return Plus(std::abs(a.high), std::abs(a.low)); }

// How far the rounding of an addition or a product may have taken its result from the exact one.
double OwnRounding(Pair result) { return Times(SizeAbove(result), rounding); }

// a - b for a above b, rounded down.
double Minus(double a, double b) { return b == 0 ? a : Down(a - b); }

// The size of a result that is not 0, kept from underflowing to 0 itself.
double NotZero(double size) { return std::max(size, std::numeric_limits<double>::denorm_min()); }

}  // namespace

Precise Precise::Rounded(double high, double low, double inherited, double own, double size) {
  if (!std::isfinite(high) || size > largest_kept || (size != 0 && size < smallest_kept)) {
    return {high, low, infinity};
  }
  return {high, low, Plus(inherited, own)};
}

// The current of a short circuit is infinite, and stays so without digits to doubt. A result that
// overflowed has an infinite bound, which it passes on.
bool Precise::AreFinite(const Precise& a, const Precise& b) {
  return std::isfinite(a.high_) && std::isfinite(b.high_);
}

Precise operator+(const Precise& a, const Precise& b) {
  if (!Precise::AreFinite(a, b)) return {a.high_ + b.high_, 0, Plus(a.error_, b.error_)};
  const Pair sum = Add({a.high_, a.low_}, {b.high_, b.low_});
  return Precise::Rounded(sum.high, sum.low, Plus(a.error_, b.error_), OwnRounding(sum),
                          Magnitude(sum));
}

// Where a may be as far as its bound ea from its value, and b as far as eb, their product may be
// as far as |a| eb + |b| ea + ea eb from the product of the values.
Precise operator*(const Precise& a, const Precise& b) {
  if (!Precise::AreFinite(a, b)) return {a.high_ * b.high_, 0, Plus(a.error_, b.error_)};
  const Pair product = Multiply({a.high_, a.low_}, {b.high_, b.low_});
  const double a_size = SizeAbove({a.high_, a.low_});
  const double b_size = SizeAbove({b.high_, b.low_});
  return Precise::Rounded(
      product.high, product.low,
      Plus(Plus(Times(a_size, b.error_), Times(b_size, a.error_)), Times(a.error_, b.error_)),
      OwnRounding(product), a_size == 0 || b_size == 0 ? 0 : NotZero(a_size * b_size));
}

Precise operator/(const Precise& a, const Precise& b) {
  if (!Precise::AreFinite(a, b)) return {a.high_ / b.high_, 0, Plus(a.error_, b.error_)};
  // As with doubles, a divisor of exactly 0 gives an infinite quotient.
  if (b.high_ == 0 && b.error_ == 0) return {a.high_ / b.high_, 0, a.error_};
  if (b.high_ == 0) return {a.high_ / b.high_, 0, infinity};
  const Pair dividend = {a.high_, a.low_};
  const Pair divisor = {b.high_, b.low_};
  const Pair quotient = Divide(dividend, divisor);
  // What is left of the dividend once the quotient times the divisor is taken away tells how far
  // the quotient is from the exact one. That product and that difference have proven bounds.
  const Pair taken = Multiply(quotient, divisor);
  const Pair left = Add(dividend, {-taken.high, -taken.low});
  // The low part is at most half a unit of the high one, so this is above 0.
  const double divisor_floor = Minus(std::abs(b.high_), std::abs(b.low_));
  const double own =
      Over(Plus(SizeAbove(left), Plus(OwnRounding(left), OwnRounding(taken))), divisor_floor);
  // The exact divisor may lie as far as its bound from this one, the dividend as far as its own:
  // the quotient then as far as (ea + |a / b| eb) / (|b| - eb). If the divisor could be 0, nothing
  // is certain.
  const double floor_left = divisor_floor > b.error_ ? Minus(divisor_floor, b.error_) : 0;
  const double inherited =
      floor_left > 0
          ? Over(Plus(a.error_, Times(Plus(SizeAbove(quotient), own), b.error_)), floor_left)
          : infinity;
  return Precise::Rounded(quotient.high, quotient.low, inherited, own,
                          a.high_ == 0 ? 0 : NotZero(Magnitude(dividend) / Magnitude(divisor)));
}

Precise Precise::Typed(double value) {
  if (!std::isfinite(value) || value == 0) return {value, 0, 0};
  const auto [digits, exponent] = ShortestDecimal(value);
  // Past 2^53 a double holds the digits only to a few units, which the low part keeps, of either
  // sign.
  const double high = static_cast<double>(digits);
  const double low = static_cast<double>(digits - static_cast<std::int64_t>(high));
  return TimesPowerOfTen({high, low, 0}, exponent);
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

int Precise::Sign() const {
  // The sizes of the two parts add up to at most two units more than the size of their sum, and
  // each of the two roundings here may add one more: four units less lie below that exact size.
  const double size = Magnitude({high_, low_});
  if (error_ < size * (1 - 4 * unit)) return high_ > 0 ? 1 : -1;
  if (size == 0 && error_ == 0) return 0;
  throw Undecided{};
}

}  // namespace ferrowen::solver
