// The bound that Precise keeps, held against fractions: the exact value of each formula over the
// typed decimals lies within it, and so does every value that the operands' own bounds allow.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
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
Both operator-(const Both& a) { return {-a.precise, -a.exact}; }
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

Precise Apply(Operation operation, const Precise& a, const Precise& b) {
  return operation == Operation::Sum ? a + b : operation == Operation::Product ? a * b : a / b;
}

Rational Apply(Operation operation, const Rational& a, const Rational& b) {
  return operation == Operation::Sum ? a + b : operation == Operation::Product ? a * b : a / b;
}

Both Apply(Operation operation, const Both& a, const Both& b) {
  return {Apply(operation, a.precise, b.precise), Apply(operation, a.exact, b.exact)};
}

bool IsExactlyZero(const Precise& value) { return value.Rough() == 0 && value.Bound() == 0; }

// An operand is only known to within its bound, so the result's bound must reach every value that
// the operation gives over all the operands that their bounds allow. Those values fill a range
// whose ends lie at its corners, where each operand is at one end of its bound: the farthest of
// them from the result is the worst case, with the result's own rounding in it. Where the
// divisor's bound reaches 0 there is no such range, and the only bound is an infinite one.
testing::AssertionResult CoversItsOperands(Operation operation, const Precise& a,
                                           const Precise& b) {
  const Precise result = Apply(operation, a, b);
  const double bound = result.Bound();
  if (IsInfinite(bound) || !std::isfinite(a.High()) || !std::isfinite(b.High())) {
    return testing::AssertionSuccess();
  }
  if (!(bound >= 0)) return testing::AssertionFailure() << "the bound is " << bound;
  std::vector<Rational> corners;
  if (IsInfinite(a.Bound()) || IsInfinite(b.Bound())) {
    // Only an exact 0 times a number of any bound is known: it is exactly 0.
    if (operation != Operation::Product || !(IsExactlyZero(a) || IsExactlyZero(b))) {
      return testing::AssertionFailure() << "an operand has no bound, yet the result has " << bound;
    }
    corners.emplace_back();
  } else {
    const Rational x = Held(a);
    const Rational y = Held(b);
    const Rational x_bound = Binary(a.Bound());
    const Rational y_bound = Binary(b.Bound());
    if (operation == Operation::Quotient && Abs(y) <= y_bound) {
      return testing::AssertionFailure()
             << "the divisor may be 0, yet the quotient has the bound " << bound;
    }
    for (const Rational& x_end : {x - x_bound, x + x_bound}) {
      for (const Rational& y_end : {y - y_bound, y + y_bound}) {
        corners.push_back(Apply(operation, x_end, y_end));
      }
    }
  }
  const Rational held = Held(result);
  Rational farthest;
  for (const Rational& corner : corners) farthest = std::max(farthest, Abs(corner - held));
  const Rational limit = Binary(bound);
  if (farthest <= limit) return testing::AssertionSuccess();
  constexpr std::array names = {"sum", "product", "quotient"};
  return testing::AssertionFailure()
         << "a value that the operands of a " << names.at(static_cast<std::size_t>(operation))
         << " allow lies " << ShownText((farthest - limit) / limit, 3) << " of the bound " << bound
         << " beyond it";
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
    EXPECT_TRUE(Holds(Apply(operation, a, b))) << what;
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

// Operands whose bounds lie far above their own rounding, each a value plus a large multiple of
// what 0.1 × 3 − 0.3 leaves in double-doubles, which is 0 only within its bound: typed values, and
// values on the edges where each rounding of a product's bound loses the most. Each step of a chain
// of sums, products and quotients of them must cover all that its operands allow.
TEST(Bound, CoversOperandsOfWideBoundsInChains) {
  Dice dice(20250307);
  const Both left_over = Typed(0.1) * Whole(3) - Typed(0.3);
  const auto with_bound = [&left_over](const Both& value, double bound) {
    return value + Exactly(bound / left_over.precise.Bound()) * left_over;
  };
  const auto random_number = [&dice](int lowest, int highest) {
    std::string text = std::to_string(dice.Between(1, 9)) + ".";
    const int length = dice.Between(1, 17);
    for (int i = 1; i < length; ++i) text += std::to_string(dice.Between(0, 9));
    return std::stod(text + "e" + std::to_string(dice.Between(lowest, highest)));
  };
  const auto between = [&dice](double low, double high) {
    return low + (high - low) * dice.Between(0, 1 << 20) * 0x1p-20;
  };
  const std::function<Both()> kinds[] = {
      // A typed value, with a bound from a part in 10^25 of it to many times it.
      [&] {
        const double value = random_number(-6, 25);
        return with_bound(Typed(value), value * random_number(-25, 3));
      },
      // Just above a power of two, with a low part just under half a unit in the last place and
      // of the same sign, so that its size rounds down by almost all of it; a bound of 3/8 to 2/5
      // of a unit in the last place.
      [&] {
        const int exponent = dice.Between(-30, 30);
        const double high = std::ldexp(1 + dice.Between(1, 1000) * 0x1p-52, exponent);
        return with_bound(Parts(high, std::ldexp(between(0.49, 0.5), exponent - 52)),
                          std::ldexp(between(0.75, 0.8), exponent - 53));
      },
      // A bound about as large as the value, just under 5/4 of a power of two, where the last
      // rounding of a product's bound adds the least to it.
      [&] {
        const int exponent = dice.Between(-30, 30);
        const double high = std::ldexp(between(1.18, 1.25), exponent);
        return with_bound(Parts(high, std::ldexp(between(-0.5, 0.5), exponent - 52)),
                          std::ldexp(between(1.2, 1.25), exponent));
      },
  };
  constexpr std::array operations = {Operation::Sum, Operation::Product, Operation::Quotient};
  for (int round = 0; round < Rounds(100); ++round) {
    Both value = dice.Pick(kinds)();
    if (dice.OneIn(2)) value = -value;
    for (int step = 0; step < 4; ++step) {
      Both operand = dice.Pick(kinds)();
      if (dice.OneIn(2)) operand = -operand;
      const std::string what = "round " + std::to_string(round) + ", step " + std::to_string(step);
      for (const Operation operation : operations) {
        EXPECT_TRUE(CoversItsOperands(operation, value.precise, operand.precise)) << what;
        EXPECT_TRUE(CoversItsOperands(operation, operand.precise, value.precise)) << what;
      }
      const Operation operation = dice.Pick(operations);
      value = Apply(operation, value, operand);
      EXPECT_TRUE(Holds(value)) << what;
    }
  }
}

}  // namespace
}  // namespace ferrowen::solver
