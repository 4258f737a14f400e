// The arithmetic behind the readings: what it takes a typed value to be, and which digits it is
// sure of.
#include <gmock/gmock.h>

#include "model/numbers.h"
#include "solver/precise.h"

namespace ferrowen::solver {
namespace {

Precise Typed(double value) { return Precise::Typed(value); }

TEST(Precise, ShowsOnlyTheDigitsThatItIsSureOf) {
  const struct {
    const char* what;
    Precise value;
    testing::Matcher<std::string> text;
  } cases[] = {
      {"rounding noise is 0", Typed(1) / Typed(3) * Typed(3) - Typed(1), "0"},
      {"a typed value is its decimal", Typed(10.00001) * Typed(20) - Typed(200.0002), "0"},
      {"the 13th digit rounds", Typed(2) / Typed(3), "0.6666666666667"},
      {"a half rounds away from zero", Typed(1.0000000000005), "1.000000000001"},
      {"and so does a negative one", -Typed(0.33130986328125), "-0.3313098632813"},
      {"digits that drown in rounding are dropped",
       Typed(1) / Typed(3) * Typed(3) - Typed(1) + Typed(1.234567e-28),
       testing::AnyOf("1e-028", "1.2e-028", "1.23e-028", "1.235e-028")},
      {"what the bound leaves certain stays", Typed(1) + Typed(1.234567890123e-20) - Typed(1),
       testing::StartsWith("1.23456789")},
      {"an infinite current stays so", Typed(-std::numeric_limits<double>::infinity()), "-inf"},
  };
  for (const auto& [what, value, text] : cases) {
    EXPECT_THAT(NumberText(value.TrueDigits(significant_digits)), text) << what;
  }
}

}  // namespace
}  // namespace ferrowen::solver
