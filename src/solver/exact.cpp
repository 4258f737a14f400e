// Fractions over the typed decimals.
#include "solver/exact.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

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
  std::array<char, 32> buffer;
  const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                        std::chars_format::scientific)
                              .ptr;
  // "-1.2345e-07": the digits with their sign, and the places after the point.
  std::string digits;
  int after_point = 0;
  const char* at = buffer.data();
  for (bool past_point = false; *at != 'e'; ++at) {
    if (*at == '.') {
      past_point = true;
    } else {
      digits += *at;
      after_point += past_point ? 1 : 0;
    }
  }
  int written_exponent = 0;
  std::from_chars(at + (at[1] == '+' ? 2 : 1), end, written_exponent);
  return TimesPowerOfTen(Exact(mpq_class(mpz_class(digits))), written_exponent - after_point);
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
