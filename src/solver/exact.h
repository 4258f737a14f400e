// Fractions without rounding, for the few circuits that the fast arithmetic cannot decide.
#pragma once

#include <gmpxx.h>

namespace ferrowen::solver {

// The same questions as Precise answers, answered every time. Numerators and denominators grow
// with the circuit, so it is kept for when Precise throws Undecided.
class Exact {
 public:
  Exact() = default;
  explicit Exact(int whole) : value_(whole) {}

  // The shortest decimal that reads back to the stored double. It must be finite.
  static Exact Typed(double value);
  static Exact Exactly(double value);
  static Exact TimesPowerOfTen(const Exact& value, int exponent);

  double Rough() const { return value_.get_d(); }
  int Sign() const { return sgn(value_); }

  friend Exact operator-(const Exact& a) { return Exact(-a.value_); }
  friend Exact operator+(const Exact& a, const Exact& b) { return Exact(a.value_ + b.value_); }
  friend Exact operator-(const Exact& a, const Exact& b) { return Exact(a.value_ - b.value_); }
  friend Exact operator*(const Exact& a, const Exact& b) { return Exact(a.value_ * b.value_); }
  // The divisor must not be 0.
  friend Exact operator/(const Exact& a, const Exact& b);
  Exact& operator+=(const Exact& other) {
    value_ += other.value_;
    return *this;
  }

 private:
  explicit Exact(mpq_class value) : value_(std::move(value)) {}

  mpq_class value_;
};

}  // namespace ferrowen::solver
