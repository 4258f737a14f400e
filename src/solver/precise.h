// Arithmetic with twice the digits of a double, which keeps count of its own rounding.
#pragma once

namespace ferrowen::solver {

// The rounding of the fast arithmetic reaches across an edge that a reading or a verdict turns on:
// an exact half of the last digit shown, a meter's range plus the tolerance, or two lamps exactly
// as far over their ratings. Whoever asked solves the circuit again in fractions, where every such
// question has an answer.
struct Undecided {};

// A number carried as the unevaluated sum of two doubles, about 32 significant digits, with a bound
// on how far it may lie from the exact value of the same formula over the values that the pupil
// typed.
class Precise {
 public:
  constexpr Precise() = default;
  constexpr explicit Precise(int whole) : high_(whole) {}

  // A value as the pupil typed it: the shortest decimal that reads back to the stored double, not
  // the binary fraction nearest to it. An infinite value stays infinite, with no digits to doubt.
  static Precise Typed(double value);
  // A double taken as the number it holds, such as a whole number of up to 15 digits.
  static Precise Exactly(double value) { return {value, 0, 0}; }

  // Each power of ten that a double holds exactly is one rounding.
  static Precise TimesPowerOfTen(Precise value, int exponent);

  // The double nearest to the value.
  double Rough() const { return high_ + low_; }

  // -1, 0 or 1 for the exact value; throws Undecided where the bound reaches across 0.
  int Sign() const;

  // The exact value of the formula lies within Bound() of High() + Low().
  double High() const { return high_; }
  double Low() const { return low_; }
  double Bound() const { return error_; }

  friend Precise operator-(const Precise& a) { return {-a.high_, -a.low_, a.error_}; }
  friend Precise operator+(const Precise& a, const Precise& b);
  friend Precise operator-(const Precise& a, const Precise& b) { return a + -b; }
  friend Precise operator*(const Precise& a, const Precise& b);
  friend Precise operator/(const Precise& a, const Precise& b);
  Precise& operator+=(const Precise& other) { return *this = *this + other; }

 private:
  constexpr Precise(double high, double low, double error)
      : high_(high), low_(low), error_(error) {}

  static bool AreFinite(const Precise& a, const Precise& b);

  // Adds the rounding of the operation that gave the value, `own`, to what its operands brought.
  // `size` is about that of the exact result, even where the result itself underflows.
  static Precise Rounded(double high, double low, double inherited, double own, double size);

  double high_ = 0;
  double low_ = 0;  // at most half a unit in the last place of high_
  double error_ = 0;
};

}  // namespace ferrowen::solver
