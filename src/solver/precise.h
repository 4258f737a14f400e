// Arithmetic with twice the digits of a double, which keeps count of its own rounding.
#pragma once

namespace ferrowen::solver {

// A number carried as the unevaluated sum of two doubles, about 32 significant digits, with a bound
// on how far it may lie from the exact value of the same formula over the values that the pupil
// typed. A reading shows only the digits that the bound leaves certain, so where potentials near
// the source's voltage nearly cancel, it shows fewer digits rather than false ones.
class Precise {
 public:
  constexpr Precise() = default;
  constexpr explicit Precise(int whole) : high_(whole) {}

  // A value as the pupil typed it: the shortest decimal that reads back to the stored double, not
  // the binary fraction nearest to it. An infinite value stays infinite, with no digits to doubt.
  static Precise Typed(double value);

  // The double nearest to the value.
  double Rough() const { return high_ + low_; }

  // Whether the exact value could be 0, as far as the arithmetic resolves it.
  bool MayBeZero() const;

  // The value rounded to as many significant digits, at most `digits`, as are certain, written as
  // the double that prints as them; 0 where the exact value could be 0, or no digit is certain.
  double TrueDigits(int digits) const;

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
  // Each power of ten that a double holds exactly is one rounding.
  static Precise TimesPowerOfTen(Precise value, int exponent);

  // Takes the rounding of the operation that gave the value into the bound.
  static Precise Rounded(double high, double low, double error);

  double high_ = 0;
  double low_ = 0;  // at most half a unit in the last place of high_
  double error_ = 0;
};

}  // namespace ferrowen::solver
