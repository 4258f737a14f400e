// The arithmetic behind the readings: what it takes a typed value to be, which questions it can
// answer, and how a reading is rounded in it and in fractions.
#include <gmock/gmock.h>

#include <limits>
#include <optional>

#include "model/numbers.h"
#include "solver/exact.h"
#include "solver/precise.h"
#include "solver/rounding.h"

namespace ferrowen::solver {
namespace {

// Runs the same formulas in Precise, which are double-doubles that carry an error bound, and in
// Exact, which are fractions, and compares both with literal answers. Where the bound leaves a
// question open, Precise throws Undecided, and the helpers turn that into an empty optional that a
// table can expect. The rule under test is that Precise may decline to answer but may not answer
// wrongly. Typed stands for the decimal as written, not for the nearest double.
constexpr double infinity = std::numeric_limits<double>::infinity();

// The reading's text, or none where the arithmetic cannot tell.
template <typename Number>
std::optional<std::string> Rounded(const Number& value) {
  // Both the rounding and the making of the text are inside the try, so a refusal in either counts
  // as no answer. Other exceptions pass through and fail the test.
  try {
    return NumberText(RoundedTo(value, significant_digits));
  } catch (const Undecided&) {
    return std::nullopt;
  }
}

template <typename Number>
std::optional<int> SignOf(const Number& value) {
  try {
    return value.Sign();
  } catch (const Undecided&) {
    return std::nullopt;
  }
}

// Each formula once in double-doubles and once in fractions.
template <typename Number>
Number Quotient(double a, double b) {
  return Number::Typed(a) / Number::Typed(b);
}

TEST(Precise, RoundsToTheDigitsThatTheExactValueHas) {
  const std::nullopt_t undecided = std::nullopt;
  // A reading keeps 13 significant digits, so 1.0000000000005 lies exactly halfway between two
  // readings, and an error bound of any width spans both. 0.99999999999996 rounds up past its last
  // 9 and becomes 1. In the last case double-doubles hold about 32 digits of the 1, of which some
  // 12 are left for a term of 1e-20, fewer than the 13 needed.
  const struct {
    const char* what;
    std::optional<std::string> precise;
    std::string exact;
    std::optional<std::string> (*precise_text)();
    // A plain string, because fractions must settle every case, ties included; the lambdas
    // dereference the result on that ground.
    std::string (*exact_text)();
  } cases[] = {
      {"the 13th digit rounds", "0.6666666666667", "0.6666666666667",
       [] { return Rounded(Quotient<Precise>(2, 3)); },
       [] { return *Rounded(Quotient<Exact>(2, 3)); }},
      {"an exact half rounds away from zero, but only fractions know it is one", undecided,
       "1.000000000001", [] { return Rounded(Precise::Typed(1.0000000000005)); },
       [] { return *Rounded(Exact::Typed(1.0000000000005)); }},
      {"and so does a negative one", undecided, "-0.3313098632813",
       [] { return Rounded(-Precise::Typed(0.33130986328125)); },
       [] { return *Rounded(-Exact::Typed(0.33130986328125)); }},
      {"just below a half rounds down", "0.7607543221926", "0.7607543221926",
       [] { return Rounded(Quotient<Precise>(4.020807848275094, 5.285290836976517)); },
       [] { return *Rounded(Quotient<Exact>(4.020807848275094, 5.285290836976517)); }},
      {"and so through a sum", "0.4482126318981", "0.4482126318981",
       [] {
         return Rounded(Precise::Typed(283136682.394357) /
                        (Precise::Typed(631701700.925027) + Precise(1)));
       },
       [] {
         return *Rounded(Exact::Typed(283136682.394357) /
                         (Exact::Typed(631701700.925027) + Exact(1)));
       }},
      {"17 digits whose low part is negative", "227844.3663248", "227844.3663248",
       [] { return Rounded(Precise::Typed(227844.36632484998)); },
       [] { return *Rounded(Exact::Typed(227844.36632484998)); }},
      {"digits past what an int64 holds", "1.025156249729e-010", "1.025156249729e-010",
       [] { return Rounded(Quotient<Precise>(1e9, 9.754610580231674e+18)); },
       [] { return *Rounded(Quotient<Exact>(1e9, 9.754610580231674e+18)); }},
      {"and a value past 1e20", "8.1000000729e-012", "8.1000000729e-012",
       [] { return Rounded(Quotient<Precise>(1e9, 1.2345678901234567e20)); },
       [] { return *Rounded(Quotient<Exact>(1e9, 1.2345678901234567e20)); }},
      {"a power of ten is no doubt", "10", "10", [] { return Rounded(Quotient<Precise>(30, 3)); },
       [] { return *Rounded(Quotient<Exact>(30, 3)); }},
      {"rounding up into the next decade", "1", "1",
       [] { return Rounded(Precise::Typed(0.99999999999996)); },
       [] { return *Rounded(Exact::Typed(0.99999999999996)); }},
      {"digits that drown in rounding are not guessed", undecided, "1.234567890123e-020",
       [] { return Rounded(Precise(1) + Precise::Typed(1.234567890123e-20) - Precise(1)); },
       [] { return *Rounded(Exact(1) + Exact::Typed(1.234567890123e-20) - Exact(1)); }},
  };
  // The formulas run only here, so a failure is reported under the name of its case.
  for (const auto& [what, precise, exact, precise_text, exact_text] : cases) {
    EXPECT_EQ(precise_text(), precise) << what;
    EXPECT_EQ(exact_text(), exact) << what;
  }
}

TEST(Precise, TellsTheSignOnlyWhereItIsSure) {
  // 0 only within its bound.
  const Precise left_over = Precise::Typed(0.1) * Precise(3) - Precise::Typed(0.3);
  // The divisor may be 0 as far as its bound can tell, so no finite bound holds for the quotient.
  const Precise unbounded = Precise(1) / left_over;
  // No sign means that Sign() must throw. 10.00001 · 20 - 200.0002 is truly 0, but Precise sees
  // only a value whose bound includes 0, so neither 0 nor a sign would be justified. 1e-200
  // squared is too small for a double and must not pass for 0. A factor of exactly 0 does give
  // exactly 0, even against a value of no bound, where doubles would turn infinity times 0 into
  // NaN.
  const struct {
    const char* what;
    Precise value;
    std::optional<int> sign;
  } cases[] = {
      {"rounding noise", Quotient<Precise>(1, 3) * Precise(3) - Precise(1), std::nullopt},
      {"a typed value is its decimal",
       Precise::Typed(10.00001) * Precise(20) - Precise::Typed(200.0002), std::nullopt},
      {"an exact 0", Precise() - Precise(), 0},
      {"a tiny difference that the bound resolves", Precise(1) + Precise::Typed(1e-25) - Precise(1),
       1},
      {"an infinite current", Precise::Typed(-infinity), -1},
      {"a divisor of exactly 0, as with doubles", Precise(1) / Precise(), 1},
      {"a value past the range that the bound holds in",
       Precise::Typed(1e-200) * Precise::Typed(1e-200), std::nullopt},
      {"a divisor whose bound reaches 0", unbounded, std::nullopt},
      {"an exact 0 times a typed value", Precise() * Precise::Typed(0.1), 0},
      {"an exact 0 times a bound far above the value",
       Precise::Exactly(1e30) * left_over * Precise(), 0},
      {"and one of no bound", unbounded * Precise(), 0},
  };
  for (const auto& [what, value, sign] : cases) EXPECT_EQ(SignOf(value), sign) << what;
  // The sign alone would also fit a large finite number, so the value is checked as well.
  EXPECT_EQ((Precise(1) / Precise()).Rough(), infinity);
}

TEST(Precise, DecidesVerdictsOnTheTypedDecimals) {
  // Both exceed the range by exactly the tolerance, which lies on it.
  EXPECT_FALSE(IsAbove(Exact(6), Exact::Typed(5.9999999)));
  EXPECT_FALSE(IsAbove(Exact(3), Exact::Typed(2.9999999)));
  // The excess is 1e-7 + 1e-14, just past the allowance, and fractions can see that.
  EXPECT_TRUE(IsAbove(Exact(6), Exact::Typed(5.99999989999999)));
  // On the bound itself the difference from the allowance is 0, which typed values in
  // double-doubles cannot confirm, so the comparison has to throw. In the next line the excess is
  // 9e-8, far enough inside for them to decide.
  EXPECT_THROW(IsAbove(Precise(6), Precise::Typed(5.9999999)), Undecided);
  EXPECT_FALSE(IsAbove(Precise(6), Precise::Typed(5.99999991)));
}

}  // namespace
}  // namespace ferrowen::solver
