// Fractions over the typed decimals.
#include "solver/exact.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "model/numbers.h"

namespace ferrowen::solver {
namespace {

mpz_class PowerOfTen(int exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return power;
}

}  // namespace

Exact operator/(const Exact& a, const Exact& b) {
  // GMP stops the program on a division by 0; no resistance or count in a circuit is 0.
  if (b.Sign() == 0) throw std::domain_error("division by 0 in exact arithmetic");
  return Exact(a.value_ / b.value_);
}

Exact Exact::Typed(double value) {
  if (!std::isfinite(value)) throw std::domain_error("an infinite value has no fraction");
  const auto [digits, exponent] = ShortestDecimal(value);
  return TimesPowerOfTen(Exact(mpq_class(mpz_class(std::to_string(digits)))), exponent);
}

Exact Exact::Exactly(double value) {
  if (!std::isfinite(value)) throw std::domain_error("an infinite value has no fraction");
  return Exact(mpq_class(value));
}

Exact Exact::TimesPowerOfTen(const Exact& value, int exponent) {
  if (exponent >= 0) return Exact(value.value_ * mpq_class(PowerOfTen(exponent)));
  mpq_class quotient = value.value_ / mpq_class(PowerOfTen(-exponent));
  return Exact(std::move(quotient));
}

}  // namespace ferrowen::solver
