// Schoolbook arithmetic on limbs of 32 bits, and division as Knuth gives it.
#include "exact_numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>

namespace ferrowen {
namespace {

using Limbs = std::vector<std::uint32_t>;
// Limbs stand least significant first, without zero limbs at the top, so 2^32 is {0, 1} and zero
// is the empty vector.
constexpr std::uint64_t base = std::uint64_t{1} << 32;

void Trim(Limbs& limbs) {
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

int CompareMagnitudes(const Limbs& a, const Limbs& b) {
  // The longer number is the larger only because both are trimmed.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

Limbs AddMagnitudes(const Limbs& a, const Limbs& b) {
  const Limbs& longer = a.size() >= b.size() ? a : b;
  const Limbs& shorter = a.size() >= b.size() ? b : a;
  // One limb more than the longer operand, for the last carry.
  Limbs sum(longer.size() + 1);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < longer.size(); ++i) {
    carry += longer[i];
    if (i < shorter.size()) carry += shorter[i];
    sum[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  sum.back() = static_cast<std::uint32_t>(carry);
  Trim(sum);
  return sum;
}

// The larger magnitude first.
Limbs SubtractMagnitudes(const Limbs& a, const Limbs& b) {
  Limbs difference(a.size());
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A negative digit wraps on the cast, which adds the borrowed 2^32. For {0, 1} minus {1} the
    // first digit is -1, stored as 0xffffffff, and the borrow then clears the upper limb. If b
    // were larger, the final borrow would be lost.
    const std::int64_t digit = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
    borrow = digit < 0;
    difference[i] = static_cast<std::uint32_t>(digit);
  }
  Trim(difference);
  return difference;
}

Limbs MultiplyMagnitudes(const Limbs& a, const Limbs& b) {
  if (a.empty() || b.empty()) return {};
  Limbs product(a.size() + b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.size(); ++j) {
      // Can't overflow: with every term at its largest, the sum is exactly 2^64 - 1.
      const std::uint64_t t = std::uint64_t{a[i]} * b[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    // Earlier rows have not reached this limb, so it is set rather than added to.
    product[i + b.size()] = static_cast<std::uint32_t>(carry);
  }
  Trim(product);
  return product;
}

// Into `size` limbs, by fewer than 32 bits.
Limbs ShiftLeft(const Limbs& limbs, int shift, std::size_t size) {
  Limbs shifted(size);
  for (std::size_t i = 0; i < limbs.size(); ++i) {
    shifted[i] |= limbs[i] << shift;
    // A shift by 32 - 0 would be undefined, hence the condition. For any other shift `size` must
    // exceed the number of limbs, as the top one also writes into the next.
    if (shift > 0) shifted[i + 1] |= limbs[i] >> (32 - shift);
  }
  return shifted;
}

std::pair<Limbs, Limbs> DivideByLimb(const Limbs& dividend, std::uint32_t divisor) {
  Limbs quotient(dividend.size());
  std::uint64_t remainder = 0;
  for (std::size_t i = dividend.size(); i-- > 0;) {
    // The remainder is below the divisor, so the quotient of this part fits in one limb.
    const std::uint64_t part = remainder << 32 | dividend[i];
    quotient[i] = static_cast<std::uint32_t>(part / divisor);
    remainder = part % divisor;
  }
  Trim(quotient);
  return {quotient, remainder == 0 ? Limbs{} : Limbs{static_cast<std::uint32_t>(remainder)}};
}

// Long division, each quotient limb guessed from the top two limbs of what is left and the top
// one of the divisor, which is first shifted so that its highest bit is set; the guess is then at
// most two too large.
std::pair<Limbs, Limbs> DivideMagnitudes(const Limbs& dividend, const Limbs& divisor) {
  assert(!divisor.empty());
  if (CompareMagnitudes(dividend, divisor) < 0) return {{}, dividend};
  // Past this line the divisor has at least two limbs, which v[n - 2] needs, and the dividend is
  // no shorter.
  if (divisor.size() == 1) return DivideByLimb(dividend, divisor[0]);

  const std::size_t n = divisor.size();
  const std::size_t m = dividend.size() - n;
  const int shift = std::countl_zero(divisor.back());
  const Limbs v = ShiftLeft(divisor, shift, n + 1);
  Limbs u = ShiftLeft(dividend, shift, dividend.size() + 1);
  Limbs quotient(m + 1);
  for (std::size_t j = m + 1; j-- > 0;) {
    const std::uint64_t top = std::uint64_t{u[j + n]} << 32 | u[j + n - 1];
    std::uint64_t guess = top / v[n - 1];
    std::uint64_t rest = top % v[n - 1];
    // Corrects the guess with the divisor's second limb. The test against `base` comes first so
    // that the product after it can't overflow.
    while (guess >= base || guess * v[n - 2] > (rest << 32 | u[j + n - 2])) {
      --guess;
      rest += v[n - 1];
      // Once `rest` needs more than 32 bits, the shift in the condition would overflow, and the
      // guess could no longer fail the test anyway.
      if (rest >= base) break;
    }

    std::int64_t borrow = 0;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t product = guess * v[i] + carry;
      carry = product >> 32;
      // Subtracts guess times divisor in place, with separate tallies for the product's carry and
      // the subtraction's borrow; the borrow is at most one.
      const std::int64_t digit =
          std::int64_t{u[i + j]} - borrow - static_cast<std::int64_t>(product & 0xffffffff);
      u[i + j] = static_cast<std::uint32_t>(digit);
      borrow = digit < 0;
    }
    const std::int64_t top_digit =
        std::int64_t{u[j + n]} - borrow - static_cast<std::int64_t>(carry);
    u[j + n] = static_cast<std::uint32_t>(top_digit);

    if (top_digit < 0) {  // one too many after all: add the divisor back
      --guess;
      std::uint64_t sum = 0;
      for (std::size_t i = 0; i < n; ++i) {
        sum += std::uint64_t{u[i + j]} + v[i];
        u[i + j] = static_cast<std::uint32_t>(sum);
        sum >>= 32;
      }
      // This carry cancels the borrow that made the top digit negative, by wrapping around 32
      // bits.
      u[j + n] += static_cast<std::uint32_t>(sum);
    }
    quotient[j] = static_cast<std::uint32_t>(guess);
  }

  // What is left in the low n limbs is still shifted like the divisor, so the shift is undone
  // here. The quotient is unaffected, as both operands were shifted alike.
  Limbs remainder(n);
  for (std::size_t i = 0; i < n; ++i) {
    remainder[i] = u[i] >> shift;
    if (shift > 0) remainder[i] |= u[i + 1] << (32 - shift);
  }
  Trim(quotient);
  Trim(remainder);
  return {quotient, remainder};
}

// The digits of a shown number and the power of ten of the first one.
struct Rounded {
  std::string digits;  // without trailing zeros
  int exponent = 0;
};

// Where the digits of a positive value begin: 10^exponent ≤ value < 10^(exponent + 1).
int DecimalExponent(const Rational& value) {
  // The bit lengths give only an estimate, which the loops settle. For 1000 the difference is 9
  // and the estimate 2; the second loop raises it to 3.
  const int bits = value.Numerator().BitLength() - value.Denominator().BitLength();
  int exponent = bits * 30103 / 100000;  // log10(2), close enough to start from
  while (TenTo(exponent) > value) --exponent;
  while (TenTo(exponent + 1) <= value) ++exponent;
  return exponent;
}

Rounded RoundPositive(const Rational& value, int significant_digits) {
  int exponent = DecimalExponent(value);
  // Scales the value so that its whole part has just the wanted digits. For 2/3 and three digits
  // the exponent is -1 and the scale 3: 2000/3 gives 666, remainder 2, which rounds up to 667.
  const int scale = significant_digits - 1 - exponent;
  const Integer numerator = value.Numerator() * Integer::PowerOfTen(std::max(scale, 0));
  const Integer denominator = value.Denominator() * Integer::PowerOfTen(std::max(-scale, 0));
  auto [digits, remainder] = DivideWithRemainder(numerator, denominator);
  if (remainder + remainder >= denominator) digits = digits + 1;
  std::string text = digits.ToText();
  if (std::ssize(text) > significant_digits) ++exponent;  // 9.99… went up to 10
  // The value is positive, so a nonzero digit remains.
  text.erase(text.find_last_not_of('0') + 1);
  return {text, exponent};
}

}  // namespace

Integer::Integer(std::int64_t value) : negative_(value < 0) {
  // Negated as unsigned, because the lowest std::int64_t has no positive counterpart.
  std::uint64_t magnitude =
      value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  for (; magnitude != 0; magnitude >>= 32) {
    limbs_.push_back(static_cast<std::uint32_t>(magnitude));
  }
}

Integer::Integer(bool negative, Limbs limbs) : negative_(negative), limbs_(std::move(limbs)) {
  Trim(limbs_);
  // Keeps zero without a sign, so that 5 - 5 and -0 give the same zero.
  if (limbs_.empty()) negative_ = false;
}

Integer Integer::PowerOfTen(int exponent) {
  Integer power = 1;
  // Steps of nine, since 10^9 is the largest power of ten that fits in one limb.
  for (; exponent >= 9; exponent -= 9) power = power * 1'000'000'000;
  for (; exponent > 0; --exponent) power = power * 10;
  return power;
}

int Integer::BitLength() const {
  if (limbs_.empty()) return 0;
  return static_cast<int>(32 * limbs_.size()) - std::countl_zero(limbs_.back());
}

std::string Integer::ToText() const {
  if (limbs_.empty()) return "0";
  std::string text;
  for (Limbs rest = limbs_; !rest.empty();) {
    auto [quotient, remainder] = DivideByLimb(rest, 1'000'000'000);
    std::uint32_t group = remainder.empty() ? 0 : remainder[0];
    // Digits come out last first, in groups of nine. Zeros at the head of a group are written only
    // while higher groups remain: 1000000005 gives 5 and eight zeros, then 1.
    for (int i = 0; i < 9 && (group != 0 || !quotient.empty()); ++i, group /= 10) {
      text += static_cast<char>('0' + group % 10);
    }
    rest = std::move(quotient);
  }
  if (negative_) text += '-';
  std::ranges::reverse(text);
  return text;
}

Integer Integer::operator-() const { return Integer(!negative_, limbs_); }

Integer operator+(const Integer& a, const Integer& b) {
  if (a.negative_ == b.negative_) return Integer(a.negative_, AddMagnitudes(a.limbs_, b.limbs_));
  // With opposite signs the larger magnitude decides the sign, and must come first in the
  // subtraction.
  if (CompareMagnitudes(a.limbs_, b.limbs_) >= 0) {
    return Integer(a.negative_, SubtractMagnitudes(a.limbs_, b.limbs_));
  }
  return Integer(b.negative_, SubtractMagnitudes(b.limbs_, a.limbs_));
}

Integer operator-(const Integer& a, const Integer& b) { return a + -b; }

Integer operator*(const Integer& a, const Integer& b) {
  return Integer(a.negative_ != b.negative_, MultiplyMagnitudes(a.limbs_, b.limbs_));
}

std::strong_ordering operator<=>(const Integer& a, const Integer& b) {
  if (a.Sign() != b.Sign()) return a.Sign() <=> b.Sign();
  const int by_magnitude = CompareMagnitudes(a.limbs_, b.limbs_);
  return (a.negative_ ? -by_magnitude : by_magnitude) <=> 0;
}

// The quotient is cut towards zero and the remainder takes the dividend's sign: -7 by 2 gives -3
// and -1.
std::pair<Integer, Integer> DivideWithRemainder(const Integer& dividend, const Integer& divisor) {
  auto [quotient, remainder] = DivideMagnitudes(dividend.limbs_, divisor.limbs_);
  return {Integer(dividend.negative_ != divisor.negative_, std::move(quotient)),
          Integer(dividend.negative_, std::move(remainder))};
}

Integer Gcd(Integer a, Integer b) {
  a.negative_ = b.negative_ = false;
  while (b.Sign() != 0) a = std::exchange(b, DivideWithRemainder(a, b).second);
  return a;
}

Rational::Rational(Integer numerator, Integer denominator)
    : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {
  assert(denominator_.Sign() != 0);
  if (denominator_.Sign() < 0) {
    numerator_ = -numerator_;
    denominator_ = -denominator_;
  }
  // Lowest terms keep the limbs few and each value's form unique. For a zero numerator the divisor
  // is the denominator itself, which makes it 0/1.
  const Integer divisor = Gcd(numerator_, denominator_);
  if (divisor != 1) {
    numerator_ = DivideWithRemainder(numerator_, divisor).first;
    denominator_ = DivideWithRemainder(denominator_, divisor).first;
  }
}

Rational Rational::operator-() const {
  Rational negated = *this;
  // A change of sign keeps the fraction in lowest terms, so the constructor's reduction is not
  // needed.
  negated.numerator_ = -numerator_;
  return negated;
}

Rational operator+(const Rational& a, const Rational& b) {
  // A shared denominator is kept instead of squared, which leaves less to reduce.
  if (a.denominator_ == b.denominator_) return {a.numerator_ + b.numerator_, a.denominator_};
  return {a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_,
          a.denominator_ * b.denominator_};
}

Rational operator-(const Rational& a, const Rational& b) { return a + -b; }

Rational operator*(const Rational& a, const Rational& b) {
  return {a.numerator_ * b.numerator_, a.denominator_ * b.denominator_};
}

Rational operator/(const Rational& a, const Rational& b) {
  // A zero divisor ends up as the denominator, where the constructor's assert stops it; a negative
  // one has its sign moved to the numerator there.
  return {a.numerator_ * b.denominator_, a.denominator_ * b.numerator_};
}

std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
  // Cross-multiplying keeps the direction of the comparison because denominators are positive.
  return a.numerator_ * b.denominator_ <=> b.numerator_ * a.denominator_;
}

Rational Abs(const Rational& value) { return value.Sign() < 0 ? -value : value; }

// Gathers all digits into one whole number and counts the places after the point. For -1.25e3 that
// is 125 with exponent -2, then 1 after adding the written 3, so -1250.
std::optional<Rational> ParseDecimal(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  Integer digits;
  int exponent = 0;
  bool seen_digit = false;
  bool seen_point = false;
  std::size_t at = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' && !seen_point) {
      seen_point = true;
    } else if (c >= '0' && c <= '9') {
      digits = digits * 10 + (c - '0');
      exponent -= seen_point;
      seen_digit = true;
    } else {
      break;
    }
  }
  if (!seen_digit) return std::nullopt;
  if (at < text.size()) {
    if (text[at] != 'e' && text[at] != 'E') return std::nullopt;
    std::string_view power = text.substr(at + 1);
    // std::from_chars does not accept a leading plus.
    if (power.starts_with('+')) power.remove_prefix(1);
    int written = 0;
    const auto [stop, error] = std::from_chars(power.data(), power.data() + power.size(), written);
    if (error != std::errc() || stop != power.data() + power.size()) return std::nullopt;
    exponent += written;
  }
  if (negative) digits = -digits;
  if (exponent >= 0) return Rational(digits * Integer::PowerOfTen(exponent));
  return Rational(digits, Integer::PowerOfTen(-exponent));
}

// std::to_chars writes the shortest decimal that reads back as the same double, so 0.1 becomes
// exactly 1/10 and not its binary neighbour. The value must be finite: infinity and NaN do not
// parse, and value() throws.
Rational ExactValueOf(double value) {
  // Without an exponent, a large whole number is written out to its last binary digit:
  // 1.2345678901234567e20 would be 123456789012345667584.
  std::array<char, 32> buffer;
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::scientific);
  return ParseDecimal(std::string_view(buffer.data(), written.ptr)).value();
}

Rational TenTo(int exponent) {
  return exponent >= 0 ? Rational(Integer::PowerOfTen(exponent))
                       : Rational(1, Integer::PowerOfTen(-exponent));
}

// Computes (2n ± d) / 2d, cut towards zero: 5/2 gives 12/4 = 3, -5/2 gives -3, and 7/3 gives 17/6,
// cut to 2.
Integer RoundHalfAway(const Rational& value) {
  const Integer& denominator = value.Denominator();
  const Integer twice = value.Numerator() + value.Numerator();
  // Towards zero from half a unit further out.
  return DivideWithRemainder(twice + (value.Sign() < 0 ? -denominator : denominator),
                             denominator + denominator)
      .first;
}

std::string ShownText(const Rational& value, int significant_digits) {
  if (value.Sign() == 0) return "0";
  const auto [digits, exponent] = RoundPositive(Abs(value), significant_digits);
  std::string text = value.Sign() < 0 ? "-" : "";
  // Scientific form when the whole part would need more digits than are significant, or for values
  // below 0.0001. 12345 to three digits becomes 1.23e+004.
  if (exponent >= significant_digits || exponent < -4) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    const std::string power = std::to_string(std::abs(exponent));
    // Pads the power to three digits; the minimum keeps the unsigned subtraction from wrapping for
    // longer powers.
    return text + (exponent < 0 ? "e-" : "e+") +
           std::string(3 - std::min<std::size_t>(3, power.size()), '0') + power;
  }
  if (exponent < 0) return text + "0." + std::string(-exponent - 1, '0') + digits;
  const std::size_t whole = exponent + 1;
  // Puts back the trailing zeros that rounding removed: 1200 arrives as 12 with exponent 3 and
  // needs two.
  if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
  return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

// Seventeen significant digits tell any two doubles apart. std::stod throws if the value lies
// beyond the range of a double.
double ToDouble(const Rational& value) { return std::stod(ShownText(value, 17)); }

}  // namespace ferrowen
