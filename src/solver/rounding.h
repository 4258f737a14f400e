// Verdicts at the meters' bounds and the rounding of a reading, decided on the exact value in
// either arithmetic. With Precise, a question that its bound cannot answer throws Undecided.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "model/numbers.h"

namespace ferrowen::solver {

// The tolerance as the decimal it is, read once for each arithmetic.
template <typename Number>
const Number& TypedTolerance() {
  static const Number typed = Number::Typed(tolerance);
  return typed;
}

// Whether `a` exceeds `b` by more than the tolerance, both as the decimals that they are.
template <typename Number>
bool IsAbove(const Number& a, const Number& b) {
  return (a - b - TypedTolerance<Number>()).Sign() > 0;
}

template <typename Number>
bool IsBelow(const Number& a, const Number& b) {
  return (a - b + TypedTolerance<Number>()).Sign() < 0;
}

// Whether the size of `a` exceeds `b`, which is not below 0. Where no current flows, `a` may be 0
// within its rounding; this never asks on which side of 0 it lies.
template <typename Number>
bool IsAboveInSize(const Number& a, const Number& b) {
  return IsAbove(a, b) || IsBelow(a, -b);
}

// Whether the size of `a` is below `b`, which is above 0, without the tolerance.
template <typename Number>
bool IsSmallerInSize(const Number& a, const Number& b) {
  return (b - a).Sign() > 0 && (b + a).Sign() > 0;
}

// The whole number nearest to a value that is not below 0, a half going up. Only the halves
// decide, so a value on a whole number is never in doubt.
template <typename Number>
double NearestWhole(const Number& size) {
  const auto lies_above_half = [&size](double whole) {  // whole + 1/2, for a whole below 2^52
    return (size * Number(2) - Number::Exactly(2 * whole + 1)).Sign() >= 0;
  };
  double whole = std::round(size.Rough());
  while (lies_above_half(whole)) ++whole;
  while (whole > 0 && !lies_above_half(whole - 1)) --whole;
  return whole;
}

// The greatest power of ten that a double holds exactly.
inline constexpr int exact_powers = 22;

// 10^exponent, exactly, for an exponent from 0 to exact_powers.
inline double PowerOfTen(int exponent) {
  static constexpr std::array<double, exact_powers + 1> powers = [] {
    std::array<double, exact_powers + 1> table{};
    double power = 1;
    for (double& entry : table) {
      entry = power;
      power *= 10;
    }
    return table;
  }();
  return powers[static_cast<std::size_t>(exponent)];
}

// The double nearest to whole · 10^exponent, for a whole number of at most 15 digits. Where that
// takes two roundings, it is still nearer to the decimal than its shortest form can tell.
inline double WholeTimesPowerOfTen(double whole, int exponent) {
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

// The value rounded to `digits` significant digits, halves away from zero, as the double that
// prints as them. The value must not be 0.
template <typename Number>
double RoundedTo(const Number& value, int digits) {
  const int sign = value.Sign();
  const Number size = sign < 0 ? -value : value;
  const double fewest = PowerOfTen(digits - 1);
  const double most = PowerOfTen(digits);
  const auto at_place = [&size](int place) {
    return NearestWhole(Number::TimesPowerOfTen(size, -place));
  };

  // The place of the last digit shown. The rough value may be a decade off beside a power of ten.
  int place = static_cast<int>(std::floor(std::log10(std::abs(size.Rough())))) + 1 - digits;
  double whole = at_place(place);
  while (whole > most) whole = at_place(++place);
  while (whole < fewest) whole = at_place(--place);
  // The first digit alone may have come from rounding up from the decade below, where the digits
  // are finer.
  if (whole == fewest) {
    const double finer = at_place(place - 1);
    if (finer < most) {
      whole = finer;
      --place;
    }
  }
  return std::copysign(WholeTimesPowerOfTen(whole, place), static_cast<double>(sign));
}

}  // namespace ferrowen::solver
