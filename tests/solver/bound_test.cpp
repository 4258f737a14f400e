// The bound that Precise keeps, held against fractions: the exact value of each formula over the
// typed decimals lies within it, and so does every value that the operands' own bounds allow.
#include <gmock/gmock.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "exact_numbers.h"
#include "solver/precise.h"
#include "support/seeds.h"

namespace ferrowen::solver {
namespace {

Rational PowerOfTwo(int exponent) {
  Integer power = 1;
  for (int i = 0; i < std::abs(exponent); ++i) power = power * 2;
  return exponent >= 0 ? Rational(power) : Rational(1, power);
}

// The number that a double holds, in binary, without rounding.
Rational Binary(double value) {
  if (value == 0) return {};
  int exponent = 0;
  const double mantissa = std::frexp(value, &exponent);
  return Rational(static_cast<std::int64_t>(std::ldexp(mantissa, 53))) * PowerOfTwo(exponent - 53);
}

std::string Text(double value) {
  std::array<char, 32> buffer;
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

Rational Held(const Precise& value) { return Binary(value.High()) + Binary(value.Low()); }

// One formula worked out in double-doubles and in fractions side by side.
struct Both {
  Precise precise;
  Rational exact;
};

Both Typed(double value) { return {Precise::Typed(value), ExactValueOf(value)}; }
Both Exactly(double value) { return {Precise::Exactly(value), Binary(value)}; }
Both Whole(int value) { return {Precise(value), Rational(value)}; }

Both operator+(const Both& a, const Both& b) { return {a.precise + b.precise, a.exact + b.exact}; }
Both operator-(const Both& a, const Both& b) { return {a.precise - b.precise, a.exact - b.exact}; }
Both operator*(const Both& a, const Both& b) { return {a.precise * b.precise, a.exact * b.exact}; }
Both operator/(const Both& a, const Both& b) { return {a.precise / b.precise, a.exact / b.exact}; }
// A double-double with the given parts, which the sum of two doubles gives without rounding.
Both Parts(double high, double low) { return Exactly(high) + Exactly(low); }

bool IsInfinite(double bound) { return std::isinf(bound) && bound > 0; }

// The exact value lies within the bound; the comparison itself is exact.
testing::AssertionResult Holds(const Both& value) {
  const double bound = value.precise.Bound();
  if (IsInfinite(bound)) return testing::AssertionSuccess();
  if (!(bound >= 0)) return testing::AssertionFailure() << "the bound is " << bound;
  const Rational miss = Abs(value.exact - Held(value.precise));
  if (miss <= Binary(bound)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the exact value " << ShownText(value.exact, 20) << " is "
                                     << ShownText(miss, 3) << " away, beyond the bound " << bound;
}

enum class Operation { Sum, Product, Quotient };

// An operand is only known to within its bound, so the result's bound must reach as far as the
// operation can take any value in there: as far as the result's own rounding, plus the spread
// of the exact results over the operands' bounds. The spread is the least such a worst case
// reaches, so that rounding of the spread itself can never count against the code.
testing::AssertionResult CoversItsOperands(Operation operation, const Precise& a,
                                           const Precise& b) {
  const Precise result = operation == Operation::Sum       ? a + b
                         : operation == Operation::Product ? a * b
                                                           : a / b;
  if (IsInfinite(result.Bound()) || IsInfinite(a.Bound()) || IsInfinite(b.Bound())) {
    return testing::AssertionSuccess();
  }
  const Rational x = Held(a);
  const Rational y = Held(b);
  const Rational x_bound = Binary(a.Bound());
  const Rational y_bound = Binary(b.Bound());
  Rational exact;
  Rational spread;
  switch (operation) {
    case Operation::Sum:
      exact = x + y;
      spread = x_bound + y_bound;
      break;
    case Operation::Product:
      exact = x * y;
      spread = Abs(x) * y_bound + Abs(y) * x_bound - x_bound * y_bound;
      break;
    case Operation::Quotient:
      exact = x / y;
      spread = (x_bound + Abs(exact) * y_bound) / (Abs(y) + y_bound);
      break;
  }
  const Rational own = Abs(exact - Held(result));
  if (own + spread <= Binary(result.Bound())) return testing::AssertionSuccess();
  constexpr double unit = 0x1p-53;
  return testing::AssertionFailure()
         << "the rounding alone is " << ToDouble(own / Abs(exact)) / (unit * unit)
         << " u² of the result, the operands spread " << ShownText(spread, 3)
         << ", and the bound is " << result.Bound();
}

// Operands whose rounding in the operation comes closest to the bounds proven for it: highs at the
// ends of a binade, lows of just under half a unit. The rounding alone of each is 2 to 5 u² of the
// result.
struct Edge {
  const char* what;
  Operation operation;
  double a_high, a_low, b_high, b_low;
};
constexpr Edge edges[] = {
    {"a sum of lows just under half a unit", Operation::Sum, 0x1.6a09e667f3bcep+1,
     0x1.fffffffffffffp-53, -0x1.6a09e667f3bcbp+3, 0x1.fffffffffffffp-51},
    {"a sum that drops a binade", Operation::Sum, 0x1.fffffffffffffp-1, 0, -0x1.0000000000001p+1,
     -0x1.fffffffffffffp-53},
    {"a sum past a power of two", Operation::Sum, 0x1.0000000000001p+0, 0x1.07e843bf4c96ap-54,
     -0x1.fffffffffffffp-2, 0x1.102888e479858p-57},
    {"a product just above powers of two", Operation::Product, -0x1.0000000000001p+1,
     -0x1.fffffffffffffp-53, -0x1.0000000000002p-3, -0x1.fffffffffffffp-57},
    {"a product of 1 - u and 4096 + ulp", Operation::Product, 0x1.fffffffffffffp-4,
     0x1.fffffffffffffp-58, -0x1.0000000000001p+12, -0x1.0f9dc19692d36p-42},
    {"a product of lows near half a unit", Operation::Product, -0x1.1274ddf1b5648p+2,
     -0x1.fffffffcacp-52, 0x1.15006f29a6072p-2, 0x1.fffffffffffffp-56},
    {"a product with a low of exactly half a unit", Operation::Product, 0x1.0000000000001p+0,
     0x1p-53, 0x1.fffffffffffffp-1, -0x1p-54},
    {"a quotient by 1 + 3 ulp", Operation::Quotient, -0x1.2cee836151d72p-2, -0x1.fffffffffffffp-56,
     -0x1.0000000000003p+0, 0x1.fffffffffffffp-54},
    {"a quotient of a double", Operation::Quotient, -0x1.25f689fe08657p+1, 0, -0x1.0976a6b620ccfp-1,
     0x1.fffffffffffffp-55},
    {"a quotient by a value with the opposite low", Operation::Quotient, 0x1.0000000000001p+0,
     -0x1p-54, -0x1.fffffffffffffp-1, 0x1p-54},
};

TEST(Bound, ReachesOverTheWorstRoundingOfEachOperation) {
  for (const auto& [what, operation, a_high, a_low, b_high, b_low] : edges) {
    const Both a = Parts(a_high, a_low);
    const Both b = Parts(b_high, b_low);
    EXPECT_TRUE(CoversItsOperands(operation, a.precise, b.precise)) << what;
    EXPECT_TRUE(CoversItsOperands(operation, b.precise, a.precise)) << what << ", swapped";
    EXPECT_TRUE(CoversItsOperands(operation, -a.precise, b.precise)) << what << ", negated";
  }
}

// Digits that need every one of their places: 1 to 17 of them, at sizes from a microvolt to past
// what a 64-bit whole number holds. Where some shorter digits would read back to the same double,
// the last digit is the first from 1 up for which none do.
TEST(Bound, HoldsForTypedValuesOfEveryLength) {
  const std::string digits = "12345678912345678";
  for (std::size_t length = 1; length <= digits.size(); ++length) {
    for (const int exponent : {-6, -3, 0, 2, 5, 8, 12, 15, 16, 17, 18, 19, 20, 22, 25}) {
      std::string text;
      double value = 0;
      for (char last = '1'; last <= '9'; ++last) {
        text = digits.substr(0, 1) + "." + digits.substr(1, length - 1) + "e" +
               std::to_string(exponent);
        text[length == 1 ? 0 : length] = last;
        value = std::stod(text);
        if (ExactValueOf(value) == *ParseDecimal(text)) break;
      }
      EXPECT_EQ(ShownText(ExactValueOf(value), 17), ShownText(*ParseDecimal(text), 17))
          << text << " reads back as fewer digits";
      EXPECT_TRUE(Holds(Typed(value))) << text;
      EXPECT_TRUE(Holds(Typed(-value))) << "-" << text;
    }
  }
}

TEST(Bound, HoldsForFormulasThatCancelOrChain) {
  const struct {
    const char* what;
    Both value;
  } cases[] = {
      {"17 digits whose low part is negative", Typed(227844.36632484998)},
      {"17 digits whose low part is positive, negated", Typed(-1.2345678901234565e20)},
      {"past 1e20", Typed(1.2345678901234567e20)},
      {"past what an int64 holds", Typed(9.754610580231674e+18)},
      {"a power of ten past what a double holds exactly", Typed(1e25)},
      {"16 digits", Typed(229.79999999999998)},
      {"and 17", Typed(14.100000000000001)},
      {"a microvolt", Typed(1e-6)},
      {"the typed decimal less its double", Typed(0.1) - Exactly(0.1)},
      {"the double less its typed decimal", Exactly(-0.1) + Typed(0.1)},
      {"a sum that cancels to the low parts",
       Typed(227844.36632484998) - Exactly(227844.36632484998)},
      {"a product of what is left", (Typed(0.1) - Exactly(0.1)) * Whole(3)},
      {"and the other way round", Whole(3) * (Exactly(-0.1) + Typed(0.1))},
      {"a quotient of what is left", (Typed(0.1) - Exactly(0.1)) / Whole(3)},
      {"a quotient by what is left", Whole(3) / (Typed(0.1) - Exactly(0.1))},
      {"a third", Whole(1) / Whole(3)},
      {"a third and back", Whole(1) / Whole(3) * Whole(3) - Whole(1)},
      {"a quotient and back", Typed(76.6) / Typed(4.7) * Typed(4.7) - Typed(76.6)},
      {"1 - u", Exactly(0x1.fffffffffffffp-1) * Exactly(0x1.fffffffffffffp-1) - Whole(1)},
      {"1 + 2^-52", Whole(1) / Exactly(0x1.0000000000001p+0) - Whole(1)},
      {"2^k + ulp against 2^k - ulp",
       Parts(0x1.0000000000001p+40, 0x1p-13) / Parts(0x1.fffffffffffffp+39, -0x1p-14)},
      {"a low of exactly half a unit, of either sign",
       Parts(0x1.0000000000001p+0, 0x1p-53) * Parts(0x1.0000000000001p+0, -0x1p-53)},
  };
  for (const auto& [what, value] : cases) EXPECT_TRUE(Holds(value)) << what;
  for (const auto& [what, operation, a_high, a_low, b_high, b_low] : edges) {
    const Both a = Parts(a_high, a_low);
    const Both b = Parts(b_high, b_low);
    EXPECT_TRUE(Holds(operation == Operation::Sum       ? a + b
                      : operation == Operation::Product ? a * b
                                                        : a / b))
        << what;
  }
}

// A bridge balanced to within a few parts in 10^18, fed five million volts: the difference of two
// ratios that agree to 17 digits.
TEST(Bound, KeepsTheSignOfANearlyBalancedBridge) {
  const Both r1 = Typed(76.6);
  const Both r2 = Typed(4.7);
  const Both r3 = Typed(229.79999999999998);
  const Both r4 = Typed(14.100000000000001);
  const Both voltage = Typed(5e6) * (r4 / (r3 + r4) - r2 / (r1 + r2));
  EXPECT_EQ(ShownText(voltage.exact, 14), "4.3017650348705e-011");
  EXPECT_TRUE(Holds(voltage));
  EXPECT_EQ(voltage.precise.Sign(), 1);
}

// Any typed values in any of the four operations, and the round trips through them.
TEST(Bound, HoldsForRandomTypedValues) {
  Dice dice(20240611);
  const auto random_typed = [&dice] {
    std::string text = std::to_string(dice.Between(1, 9)) + ".";
    const int length = dice.Between(1, 17);
    for (int i = 1; i < length; ++i) text += std::to_string(dice.Between(0, 9));
    text += "e" + std::to_string(dice.Between(-6, 25));
    const double value = std::stod(text);
    return dice.OneIn(2) ? -value : value;
  };
  for (int round = 0; round < Rounds(150); ++round) {
    const double x = random_typed();
    const double y = random_typed();
    const Both a = Typed(x);
    const Both b = Typed(y);
    const std::string what = Text(x) + " and " + Text(y);
    EXPECT_TRUE(Holds(a + b)) << what;
    EXPECT_TRUE(Holds(a - Exactly(x))) << what;
    EXPECT_TRUE(Holds(a * b)) << what;
    EXPECT_TRUE(Holds(a / b)) << what;
    EXPECT_TRUE(Holds(a / b * b - a)) << what;
    for (const Operation operation : {Operation::Sum, Operation::Product, Operation::Quotient}) {
      EXPECT_TRUE(CoversItsOperands(operation, a.precise, b.precise)) << what;
    }
  }
}

}  // namespace
}  // namespace ferrowen::solver
