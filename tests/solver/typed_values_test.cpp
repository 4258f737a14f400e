// A value is the decimal that was typed, or it is refused: held against the typed digits in
// fractions, over texts of every length, on the field limits and on the edges between doubles.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "exact_numbers.h"
#include "model/component.h"
#include "model/numbers.h"
#include "support/seeds.h"

namespace ferrowen {
namespace {

// The fewest significant digits that read back to the same double, found by trying each count with
// the C library's own rounding.
std::string ShortestByPrintf(double value) {
  std::array<char, 64> buffer{};
  for (int digits = 1;; ++digits) {
    std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1, value);
    if (std::strtod(buffer.data(), nullptr) == value) return buffer.data();
  }
}

std::string RandomDigits(Dice& dice, int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + dice.Between(0, 9));
  return digits;
}

// A number as a pupil might type it: any count of digits, the point anywhere, sometimes leading or
// trailing zeros, sometimes an exponent.
std::string TypedText(Dice& dice) {
  std::string digits = std::to_string(dice.Between(1, 9)) + RandomDigits(dice, dice.Between(0, 24));
  if (dice.OneIn(4)) digits += std::string(dice.Between(1, 5), '0');
  const int point = dice.Between(0, static_cast<int>(digits.size()));
  std::string text = digits.substr(0, point) + "." + digits.substr(point);
  if (point == 0) text = (dice.OneIn(2) ? "0" : "") + text;
  if (point == static_cast<int>(digits.size()) && dice.OneIn(2)) text.pop_back();
  if (dice.OneIn(3)) text = std::string(dice.Between(1, 3), '0') + text;
  if (dice.OneIn(2)) text += (dice.OneIn(2) ? "e" : "E") + std::to_string(dice.Between(-14, 8));
  return text;
}

// Decimals that sit on the edge between two doubles, or a unit of the 17th digit beside one.
std::string EdgeText(Dice& dice) {
  const double value =
      std::ldexp(1.0 + dice.Between(0, 1 << 30) / double(1 << 30), dice.Between(-20, 30));
  std::array<char, 64> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.16e", value);
  std::string text = buffer.data();
  const std::size_t e = text.find('e');
  const std::string tails[] = {"5", "49999999", "50000001", "0", "1", "9"};
  switch (dice.Between(0, 2)) {
    case 0: return text.insert(e, dice.Pick(tails));
    case 1: {  // the next or the previous 17-digit decimal
      char& last = text[e - 1];
      if (last > '0' && last < '9') last = static_cast<char>(last + (dice.OneIn(2) ? 1 : -1));
      return text;
    }
    default: return ShortestByPrintf(value);
  }
}

TEST(TypedValues, AreKeptExactlyAsTypedOrRefused) {
  Dice dice(18);
  int kept = 0;
  int refused = 0;
  for (int round = 0; round < Rounds(20'000); ++round) {
    const std::string text = round % 2 == 0 ? TypedText(dice) : EdgeText(dice);
    const std::optional<double> value = ParseNumber(text);
    if (!value) continue;  // past the doubles, which the field refuses as out of range
    const Rational typed = ParseDecimal(text).value();
    const std::string shortest = ShortestByPrintf(*value);
    const bool holds = typed == ParseDecimal(shortest).value();
    ASSERT_EQ(HoldsAsTyped(text, *value), holds) << text << " reads as " << shortest;
    if (!holds) {
      ++refused;
      continue;
    }
    ++kept;
    // What the solver takes, what the panel and the dialog show, and what a file keeps.
    ASSERT_EQ(ExactValueOf(*value), typed) << text;
    const std::string shown = ValueText(*value);
    ASSERT_EQ(ParseDecimal(shown).value(), typed) << text << " is shown as " << shown;
    ASSERT_EQ(ParseNumber(shown), value) << shown;
    ASSERT_TRUE(HoldsAsTyped(shown, *value)) << shown;
    ASSERT_EQ(ParseDecimal(ShortestText(*value)).value(), typed) << text;
    ASSERT_TRUE(HoldsAsTyped(ShortestText(*value), *value)) << text;
  }
  // Both sides are well represented.
  EXPECT_GT(kept, Rounds(5'000));
  EXPECT_GT(refused, Rounds(5'000));
}

TEST(TypedValues, AreShownWithEveryDigitAndOtherwiseAsReadingsAre) {
  const std::pair<const char*, const char*> cases[] = {
      {"6", "6"},
      {"0.6", "0.6"},
      {"1000000000", "1000000000"},
      {"0.000001", "1e-006"},
      {"0.0001", "0.0001"},
      {"1.2345678901234567", "1.2345678901234567"},
      {"1.2345678901234567e-6", "1.2345678901234567e-006"},
      {"0.00012345678901234567", "0.00012345678901234567"},
      {"123456789.01234567", "123456789.01234567"},
      {"12345678901234567", "12345678901234568"},  // read as the double's decimal, not as typed
      {"1.2345678901234567e20", "1.2345678901234567e+020"},
      {"1e25", "1e+025"},
  };
  for (const auto& [typed, shown] : cases) {
    EXPECT_EQ(ValueText(ParseNumber(typed).value()), shown) << typed;
  }
  // With 13 digits or fewer, a value looks as a reading of it does.
  Dice dice(13);
  for (int round = 0; round < Rounds(2'000); ++round) {
    const double value = std::stod(RandomDigits(dice, dice.Between(1, 13)) + "e" +
                                   std::to_string(dice.Between(-20, 20)));
    ASSERT_EQ(ValueText(value), NumberText(value)) << value;
  }
  // A file keeps the shortest form, and a large whole number with an exponent.
  EXPECT_EQ(ShortestText(100), "100");
  EXPECT_EQ(ShortestText(1.5e-5), "1.5e-05");
  EXPECT_EQ(ShortestText(1.2345678901234567e20), "1.2345678901234567e+20");
}

TEST(TypedValues, LieWithinTheFieldsLimitsExactly) {
  // Each text holds as typed; the range is judged on the decimal.
  const std::pair<const char*, bool> resistances[] = {
      {"0.000001", true},
      {"1e-6", true},
      {"0.0000010000000000000001", false},  // not kept: would read as 1e-6
      {"0.0000009999999999999999", false},
      {"9.999999999999999e-7", false},
      {"1.0000000000000002e-6", true},
      {"1000000000", true},
      {"999999999.99999994", false},  // not kept: would read as 999999999.9999999
      {"999999999.9999999", true},
      {"1000000000.0000001", false},
      {"9.999999999999997e-7", false},
  };
  ComponentRecord lamp = NewComponent(ComponentKind::Lamp, 1);
  for (const auto& [text, accepted] : resistances) {
    const double value = ParseNumber(text).value();
    lamp.resistance = value;
    const Rational typed = ParseDecimal(text).value();
    const bool in_range = typed >= ParseDecimal("1e-6").value() && typed <= Rational(1'000'000'000);
    EXPECT_EQ(HoldsAsTyped(text, value) && in_range, accepted) << text;
    if (HoldsAsTyped(text, value)) {
      EXPECT_EQ(!FindValueFault(lamp), in_range) << text;
    }
  }

  // A motor's resistance that a file gives is judged on its decimal, as its ratings are.
  ComponentRecord motor = NewComponent(ComponentKind::Motor, 1);
  const std::pair<double, bool> motor_resistances[] = {
      {1e-7, false},
      {1.0000000000000001e-7, true},
      {1e25, true},
      {1.0000000000000003e25, false},
  };
  for (const auto& [resistance, accepted] : motor_resistances) {
    motor.resistance = resistance;
    EXPECT_EQ(!FindValueFault(motor), accepted) << ShortestText(resistance);
  }
}

}  // namespace
}  // namespace ferrowen
