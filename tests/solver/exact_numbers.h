// Whole numbers of any size and fractions of them, so that a reading can be held against its true
// digits rather than against another rounded number.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ferrowen {

class Integer {
 public:
  Integer() = default;
  Integer(std::int64_t value);  // NOLINT: a whole number is an Integer

  static Integer PowerOfTen(int exponent);

  int Sign() const { return limbs_.empty() ? 0 : negative_ ? -1 : 1; }
  // How many binary digits the magnitude has.
  int BitLength() const;
  std::string ToText() const;

  Integer operator-() const;
  friend Integer operator+(const Integer& a, const Integer& b);
  friend Integer operator-(const Integer& a, const Integer& b);
  friend Integer operator*(const Integer& a, const Integer& b);
  friend bool operator==(const Integer& a, const Integer& b) = default;
  friend std::strong_ordering operator<=>(const Integer& a, const Integer& b);

  // Rounds towards zero as the built-in division does: the remainder has the dividend's sign.
  friend std::pair<Integer, Integer> DivideWithRemainder(const Integer& dividend,
                                                         const Integer& divisor);
  // Not negative.
  friend Integer Gcd(Integer a, Integer b);

 private:
  using Limbs = std::vector<std::uint32_t>;
  Integer(bool negative, Limbs limbs);

  bool negative_ = false;
  Limbs limbs_;  // the magnitude, lowest first, without high zeros; zero has none
};

std::pair<Integer, Integer> DivideWithRemainder(const Integer& dividend, const Integer& divisor);
Integer Gcd(Integer a, Integer b);

// Always in lowest terms with a positive denominator.
class Rational {
 public:
  Rational() = default;
  Rational(Integer numerator, Integer denominator = 1);  // NOLINT: so is a whole number

  const Integer& Numerator() const { return numerator_; }
  const Integer& Denominator() const { return denominator_; }
  int Sign() const { return numerator_.Sign(); }

  Rational operator-() const;
  friend Rational operator+(const Rational& a, const Rational& b);
  friend Rational operator-(const Rational& a, const Rational& b);
  friend Rational operator*(const Rational& a, const Rational& b);
  friend Rational operator/(const Rational& a, const Rational& b);
  friend bool operator==(const Rational& a, const Rational& b) = default;
  friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);

 private:
  Integer numerator_;
  Integer denominator_ = 1;
};

Rational Abs(const Rational& value);

// "-1.25e-3" and the like; none for anything else.
std::optional<Rational> ParseDecimal(std::string_view text);

// What a stored value means to the user: the shortest decimal that reads back as the same double,
// which is what the experiment file holds. 10.00001 is 1000001/100000, not the binary fraction.
Rational ExactValueOf(double value);

// The value rounded to so many significant digits, halves away from zero, and written the way the
// meters write a number of that many digits: like printf "%.13g" for 13, with three digits in an
// exponent (1.5e-005).
std::string ShownText(const Rational& value, int significant_digits);

// 10^exponent, for an exponent of either sign.
Rational TenTo(int exponent);

// The nearest whole number, halves away from zero.
Integer RoundHalfAway(const Rational& value);

// Near enough to compare with a calculation in floating point.
double ToDouble(const Rational& value);

}  // namespace ferrowen
