// What differs from one kind of component to the next, and the rule for their values.
#include "model/component.h"

#include <gmpxx.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/numbers.h"
#include "model/texts.h"

namespace ferrowen {
namespace {

// Two constant tables, one with a row per kind and one with a row per quantity, drive most of this
// code. NewComponent copies a kind's row into a record, and IsChosenByUser reads such a fresh
// record to learn which values the kind has. FindValueFault checks those values as doubles, then
// judges a motor's resistance in exact fractions. The tables are indexed by the enum's number, so
// a row out of order would give one kind the values of another.
struct KindRow {
  std::string_view text;
  NamePrefix prefix;
  // A new component's state and values. A value is above 0 exactly if the kind has it.
  int state = 0;
  double voltage = 0;
  double resistance = 0;
  double rated_current = 0;
  double rated_voltage = 0;
  double rated_power = 0;
};

// In the order of ComponentKind.
// clang-format off
constexpr std::array<KindRow, kind_count> kind_rows = {{
    //                               state  V    Ω  rated A    V   W
    {"电源",   NamePrefix::Source,       0, 6},
    {"开关",   NamePrefix::Switch,       0},
    {"电灯",   NamePrefix::Lamp,         0, 0,  10,       0,   6},
    {"电阻",   NamePrefix::Resistor,     0, 0, 100},
    {"变阻器", NamePrefix::Rheostat,     2, 0,  50},
    {"电动机", NamePrefix::Motor,        0, 0,  18,       0,   6,  2},
    {"单流表", NamePrefix::Ammeter,      0, 0,   0,       1},
    {"双流表", NamePrefix::Ammeter,      0, 0,   0,       3},
    {"单压表", NamePrefix::Voltmeter,    0, 0, 1e8,       0,  10},
    {"双压表", NamePrefix::Voltmeter,    0, 0, 1e8,       0,  15},
    {"单流计", NamePrefix::Galvanometer, 0, 0,   0,     0.6},
    {"双流计", NamePrefix::Galvanometer, 0, 0,   0,     0.6},
}};
// clang-format on

const KindRow& RowOf(ComponentKind kind) { return kind_rows[static_cast<std::size_t>(kind)]; }

// Ties the user's word for a quantity to its field, so that GetQuantity and SetQuantity reach any
// value through a member pointer instead of a switch.
struct QuantityRow {
  std::string_view text;
  double ComponentRecord::*field;
};

// In the order of Quantity.
constexpr std::array<QuantityRow, all_quantities.size()> quantity_rows = {{
    {"电压", &ComponentRecord::voltage},
    {"电阻值", &ComponentRecord::resistance},
    {"额定电流", &ComponentRecord::rated_current},
    {"额定电压", &ComponentRecord::rated_voltage},
    {"额定功率", &ComponentRecord::rated_power},
}};

const QuantityRow& RowOf(Quantity quantity) {
  return quantity_rows[static_cast<std::size_t>(quantity)];
}

// Both limits are themselves allowed. A NaN fails the comparisons in FindValueFault and so counts
// as out of range.
constexpr double min_value = 1e-6;
constexpr double max_value = 1e9;
// Ratings within the limits give at most 1e9 * 1e9 / 1e-6 = 1e24 Ω, so only a resistance set apart
// from the ratings can exceed this.
constexpr double max_motor_resistance = 1e25;  // more than any ratings give

// A motor's resistance is derived, and a voltmeter's stands for infinity.
bool IsChosenByUser(ComponentKind kind, Quantity quantity) {
  if (quantity == Quantity::Resistance && (kind == ComponentKind::Motor || IsVoltmeter(kind))) {
    return false;
  }
  // The new component serves as the list of what the kind has: a 0 in its table row exempts that
  // value from the range check. The number 1 only fills the name.
  return GetQuantity(NewComponent(kind, 1), quantity) > 0;
}

// A new motor's 6 V and 2 W give 36 / 2 = 18 Ω, which its table row repeats and must go on
// matching if either rating there is changed.
double ResistanceFromRatings(const ComponentRecord& motor) {
  return motor.rated_voltage * motor.rated_voltage / motor.rated_power;
}

// A value as the decimal that it was typed as.
mpq_class Typed(double value) {
  const auto [digits, exponent] = ShortestDecimal(value);
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
  mpq_class fraction(mpz_class(std::to_string(digits)));
  // The sign of the exponent picks the operation, since the power was built from its absolute
  // value. Digits 1 with exponent -2 give 1 / 100.
  if (exponent >= 0) {
    fraction *= power;
  } else {
    fraction /= power;
  }
  return fraction;
}

// What a motor's ratings give, on the decimals that were typed: in doubles 0.01 V and 1000 W give a
// hair more than 1e-7, which they give exactly.
mpq_class ResistanceOfRatings(const ComponentRecord& motor) {
  const mpq_class volts = Typed(motor.rated_voltage);
  // GMP stops the program on division by zero, so the power must be checked first. FindValueFault
  // does so in its loop over the quantities.
  return volts * volts / Typed(motor.rated_power);
}

}  // namespace

bool ResistanceFollowsRatings(const ComponentRecord& motor) {
  // The doubles are compared exactly, which works because SetQuantity stores the result of this
  // same formula. A resistance of 0.33 beside 1 V and 3 W does not match.
  return motor.kind == ComponentKind::Motor && motor.resistance == ResistanceFromRatings(motor);
}

std::string_view ToText(ComponentKind kind) { return RowOf(kind).text; }

std::optional<ComponentKind> ParseComponentKind(std::string_view text) {
  const auto row = std::ranges::find(kind_rows, text, &KindRow::text);
  if (row == kind_rows.end()) return std::nullopt;
  // The row's place is the enum value: 变阻器 stands at index 4, which is Rheostat.
  return static_cast<ComponentKind>(row - kind_rows.begin());
}

NamePrefix PrefixOf(ComponentKind kind) { return RowOf(kind).prefix; }

ComponentRecord NewComponent(ComponentKind kind, int number, Point position) {
  const KindRow& row = RowOf(kind);
  return {.name = {row.prefix, number},
          .kind = kind,
          .state = row.state,
          .position = position,
          .voltage = row.voltage,
          .resistance = row.resistance,
          .rated_current = row.rated_current,
          .rated_voltage = row.rated_voltage,
          .rated_power = row.rated_power};
}

bool IsPossibleState(ComponentKind kind, int state) {
  if (HasTwoRanges(kind)) return state >= no_range_wired && state <= high_range_wired;
  switch (kind) {
    case ComponentKind::Switch: return state == switch_open || state == switch_closed;
    // The two states are 0 and 3, so a check by range would wrongly admit 1 and 2.
    case ComponentKind::Lamp: return state == lamp_usable || state == lamp_burnt_out;
    case ComponentKind::Rheostat: return state >= 0 && state <= last_slider_position;
    // The dual meters have been answered above and are listed only to complete the switch, which
    // has no default so that a compiler can warn about a kind left out.
    case ComponentKind::Source:
    case ComponentKind::Resistor:
    case ComponentKind::Motor:
    case ComponentKind::SingleAmmeter:
    case ComponentKind::DualAmmeter:
    case ComponentKind::SingleVoltmeter:
    case ComponentKind::DualVoltmeter:
    case ComponentKind::SingleGalvanometer:
    case ComponentKind::DualGalvanometer: break;
  }
  return state == 0;
}

bool CanBeWired(const ComponentRecord& component, TerminalId terminal) {
  const ElementName name = component.name;
  // A rheostat's posts belong to its halves, so a terminal on the whole name is refused, and so is
  // 变阻器1右∧, the inner end of the right half.
  if (component.kind == ComponentKind::Rheostat) {
    return terminal == RheostatLeftEnd(name) || terminal == RheostatSlider(name) ||
           terminal == RheostatRightEnd(name);
  }
  return terminal == PosTerminal(name) || terminal == NegTerminal(name);
}

bool IsCurrentMeter(ComponentKind kind) {
  return PrefixOf(kind) == NamePrefix::Ammeter || PrefixOf(kind) == NamePrefix::Galvanometer;
}

bool IsVoltmeter(ComponentKind kind) { return PrefixOf(kind) == NamePrefix::Voltmeter; }

// The two forms of a meter share a prefix and no other kinds do, so the first different kind with
// the same prefix is the partner. A lamp finds none.
std::optional<ComponentKind> OtherMeterForm(ComponentKind kind) {
  for (int i = 0; i < kind_count; ++i) {
    const auto other = static_cast<ComponentKind>(i);
    if (other != kind && PrefixOf(other) == PrefixOf(kind)) return other;
  }
  return std::nullopt;
}

bool HasTwoRanges(ComponentKind kind) {
  // DualGalvanometer is left out: its table row has the same single range, 0.6 A, as the single
  // form.
  return kind == ComponentKind::DualAmmeter || kind == ComponentKind::DualVoltmeter;
}

void SetWiredRange(ComponentRecord& meter, int state) {
  // Every state but the low one gets the high range, so an unwired meter shows 3 A or 15 V, as a
  // new one does. The else branch below takes any other kind for a voltmeter, so callers must pass
  // only kinds with two ranges.
  const bool low = state == low_range_wired;
  meter.state = state;
  if (meter.kind == ComponentKind::DualAmmeter) {
    meter.rated_current = low ? 0.6 : 3;
  } else {
    meter.rated_voltage = low ? 3 : 15;
  }
}

std::string_view ToText(Quantity quantity) { return RowOf(quantity).text; }

double GetQuantity(const ComponentRecord& component, Quantity quantity) {
  return component.*RowOf(quantity).field;
}

void SetQuantity(ComponentRecord& component, Quantity quantity, double value) {
  component.*RowOf(quantity).field = value;
  // This runs after the write, so it sees the new rating: 6 V with the power changed to 4 W gives
  // 9 Ω. A resistance written to a motor is replaced at once.
  if (component.kind == ComponentKind::Motor) {
    component.resistance = ResistanceFromRatings(component);
  }
}

std::optional<ValueFault> FindValueFault(const ComponentRecord& component) {
  for (const Quantity quantity : all_quantities) {
    const double value = GetQuantity(component, quantity);
    const bool in_range = value >= min_value && value <= max_value;
    if (!in_range && IsChosenByUser(component.kind, quantity)) {
      return ValueFault{quantity, texts::OutOfRange(ToText(quantity), min_value, max_value)};
    }
  }
  // A file may give a motor another resistance than its ratings.
  if (component.kind == ComponentKind::Motor) {
    // Both are judged alike, on their decimals.
    const mpq_class from_ratings = ResistanceOfRatings(component);
    // The stored double is a rounded quotient, so its own digits could pass a limit that the exact
    // quotient only equals. If the ratings explain it, their fraction is used instead.
    const mpq_class resistance =
        ResistanceFollowsRatings(component) ? from_ratings : Typed(component.resistance);
    const mpq_class least = Typed(tolerance);
    // The ratings are judged even if the motor has another resistance, because the next
    // SetQuantity would bring their quotient back.
    if (from_ratings <= least || resistance <= least) {
      return ValueFault{Quantity::Resistance, texts::MotorResistanceNotAbove(tolerance)};
    }
    if (resistance > Typed(max_motor_resistance)) {
      return ValueFault{Quantity::Resistance, std::string(texts::motor_resistance_too_large)};
    }
  }
  return std::nullopt;
}

}  // namespace ferrowen
