// Pupils believe every digit that a meter shows, so each one is held against nodal analysis in
// fractions, and so is every verdict, needle, glow and speed.
#include <gmock/gmock.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numeric>
#include <set>

#include "exact_analysis.h"
#include "exact_verdicts.h"
#include "model/numbers.h"
#include "nodal_analysis.h"
#include "random_circuits.h"
#include "reports.h"
#include "solver/solver.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

using enum ComponentKind;
using Node = Netlist::Node;

const std::string reads = "测量值为：";
const std::string not_in_circuit = "某端空接或者与无效电路连接。";

constexpr int wire_orders = 4;

// What the parameter dialog accepts, and what a file may give a motor.
constexpr double least_value = 1e-6;
constexpr double greatest_value = 1e9;
constexpr double greatest_motor_ohms = 1e25;

// Decimal digits times a power of ten, read as the parameter dialog reads what is typed.
double Typed(int digits, int exponent) {
  return ParseNumber(std::to_string(digits) + "e" + std::to_string(exponent)).value();
}

std::string Shortest(double value) {
  std::array<char, 32> buffer;
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

// The double that is typed as exactly this decimal; none where no double's shortest form is it.
std::optional<double> TypedAs(const Rational& value) {
  const std::optional<double> typed = ParseNumber(ShownText(value, 40));
  if (!typed || ExactValueOf(*typed) != value) return std::nullopt;
  return typed;
}

// A value as it may be typed: 1 to 17 significant digits, each count as likely and each one
// needed, from `lowest` to `highest`, now and then exactly an end.
double AnyTyped(Dice& dice, double lowest = least_value, double highest = greatest_value) {
  if (dice.OneIn(25)) return dice.OneIn(2) ? lowest : highest;
  const int low = static_cast<int>(std::floor(std::log10(lowest)));
  const int high = static_cast<int>(std::floor(std::log10(highest)));
  const int digits = dice.Between(1, 17);
  for (;;) {
    std::string text(1, static_cast<char>('1' + dice.Between(0, 8)));
    for (int i = 1; i < digits; ++i) text += static_cast<char>('0' + dice.Between(0, 9));
    if (digits > 1) text.back() = static_cast<char>('1' + dice.Between(0, 8));
    text += "e" + std::to_string(dice.Between(low, high) - digits + 1);
    // Of 16 or 17 digits, most decimals are no double's shortest form.
    const std::optional<double> value = TypedAs(ParseDecimal(text).value());
    if (value && *value >= lowest && *value <= highest) return *value;
  }
}

// The values of every component, to show with a failure.
std::string ValuesText(const Experiment& experiment) {
  std::string text;
  for (const ComponentRecord& part : experiment.components) {
    text += ToText(part.name);
    if (part.state != 0) text += " state " + std::to_string(part.state);
    const std::pair<double, const char*> values[] = {{part.voltage, "V"},
                                                     {part.resistance, "Ω"},
                                                     {part.rated_current, "A rated"},
                                                     {part.rated_voltage, "V rated"},
                                                     {part.rated_power, "W rated"}};
    for (const auto& [value, unit] : values) {
      if (value != 0) text += " " + Shortest(value) + " " + unit;
    }
    text += "; ";
  }
  return text;
}

// Another wire order for the same circuit, some wires drawn from the other end.
void Rewire(Experiment& experiment, Dice& dice) {
  dice.Shuffle(experiment.wires);
  for (WireRecord& wire : experiment.wires) {
    if (!dice.OneIn(2)) continue;
    std::swap(wire.from, wire.to);
    std::ranges::reverse(wire.points);
  }
}

enum class Fault {
  FalseReading,     // other digits than the true value's
  WrongVerdict,     // a verdict, a silence or a reading where the truth wants another
  WrongNeedle,      // the right report with the needle elsewhere
  WrongGlow,        // a lamp's glow or a motor's speed
  WrongStatus,      // the hint's status, or other lamps burnt out
  DifferingOrders,  // a circuit whose hint depends on the wire order
};
constexpr int fault_kinds = 6;
constexpr std::array<const char*, fault_kinds> fault_names = {
    "false readings",        "wrong verdicts",     "wrong needles",
    "wrong glows or speeds", "wrong status hints", "circuits read differently by wire order"};

// How the lamps of a circuit burnt out on the way to peace.
struct Burning {
  int burnt = 0;   // lamps that burnt out
  int spared = 0;  // lamps above their limit at some time that did not burn out in the end
  int ties = 0;    // times when the lamps furthest over their limits were equally far
};

// What was checked and what was found wrong, with the first fault of each kind in full.
struct Tally {
  int circuits = 0;
  int readings = 0;
  int verdicts = 0;
  int states = 0;  // of lamps and motors
  Burning lamps;
  std::array<int, fault_kinds> faults{};
  std::array<std::string, fault_kinds> first{};
  std::vector<std::string> more;

  void Note(Fault kind, const std::string& fault) {
    const auto at = static_cast<std::size_t>(kind);
    if (faults[at]++ == 0) {
      first[at] = fault;
    } else if (more.size() < 3) {
      more.push_back(fault);
    }
  }
  int Faults() const { return std::accumulate(faults.begin(), faults.end(), 0); }
  std::string Summary() const {
    std::string text =
        std::to_string(readings) + " readings, " + std::to_string(verdicts) + " verdicts and " +
        std::to_string(states) + " lamps and motors in " + std::to_string(circuits) +
        " circuits, each in " + std::to_string(wire_orders) + " wire orders, where " +
        std::to_string(lamps.burnt) + " lamps burnt out in turn, " + std::to_string(lamps.spared) +
        " were spared and " + std::to_string(lamps.ties) + " times the furthest over were tied:";
    for (int kind = 0; kind < fault_kinds; ++kind) {
      text += " " + std::to_string(faults[kind]) + " " + fault_names[kind] + ",";
    }
    for (const std::string& fault : first) {
      if (!fault.empty()) text += "\n\n" + fault;
    }
    for (const std::string& fault : more) text += "\n\n" + fault;
    return text;
  }
  // Fails where anything is wrong, or where too little was seen to prove anything.
  void Expect(int least_readings, int least_verdicts = 0) const {
    EXPECT_GE(readings, least_readings) << "too few readings to prove anything\n" << Summary();
    EXPECT_GE(verdicts, least_verdicts) << "too few verdicts to prove anything\n" << Summary();
    EXPECT_EQ(Faults(), 0) << Summary();
  }
};

// Lets lamps burn out as they should, until the circuit is at peace: of the lamps above their
// limit, the one furthest over it burns out, the first in the table among equals, which may take
// the overload off the others; then the circuit is solved again.
ExactAnalysis Settle(Experiment& experiment, Burning& burning) {
  std::set<ElementName> overloaded;
  for (int burnt = 0;; ++burnt) {
    ExactAnalysis truth(experiment);
    ComponentRecord* furthest = nullptr;
    Rational furthest_volts;
    bool tied = false;
    for (ComponentRecord& lamp : experiment.components) {
      if (truth.IsShorted() || lamp.kind != Lamp || lamp.state == lamp_burnt_out) continue;
      const Rational volts = Abs(truth.VoltageAcross(lamp.name).value_or(Rational(0)));
      if (GlowAt(lamp, volts) != LampGlow::BurntOut) continue;
      overloaded.insert(lamp.name);
      // How far over its rating, as volts / rated volts, beside the furthest so far.
      const int ahead = furthest ? (volts * ExactValueOf(furthest->rated_voltage) -
                                    furthest_volts * ExactValueOf(lamp.rated_voltage))
                                       .Sign()
                                 : 1;
      if (ahead > 0) {
        furthest = &lamp;
        furthest_volts = volts;
      }
      tied = ahead == 0 || (tied && ahead < 0);
    }
    if (!furthest) {
      burning.burnt += burnt;
      burning.spared += static_cast<int>(overloaded.size()) - burnt;
      return truth;
    }
    furthest->state = lamp_burnt_out;
    burning.ties += tied;
  }
}

// The meter's true value and the scale of its reading; none for a meter that the truth does not
// read.
std::optional<std::pair<Rational, Rational>> TrueValueOf(const ComponentRecord& meter,
                                                         const ExactAnalysis& truth) {
  if (IsVoltmeter(meter.kind)) {
    const std::optional<Rational> value = truth.VoltageAcross(meter.name);
    // Without a loop, a voltmeter whose ends are both on one side of the source is not read.
    if (!value || (!truth.HasLoop() && value->Sign() == 0)) return std::nullopt;
    return std::pair{*value, truth.SourceVoltage()};
  }
  if (!IsCurrentMeter(meter.kind) || !truth.HasLoop()) return std::nullopt;
  const std::optional<Rational> value = truth.CurrentThroughMeter(meter.name);
  if (!value) return std::nullopt;
  return std::pair{*value, Abs(truth.SourceCurrent())};
}

// Solves the circuit in several wire orders and holds every reading, verdict, needle, glow and
// speed against the truth.
void CheckReadings(const Experiment& circuit, Dice& dice, const std::string& label, Tally& tally) {
  Experiment settled = circuit;
  Burning burning;
  const ExactAnalysis truth = Settle(settled, burning);
  if (circuit.wires.empty()) return;
  const std::string status = truth.IsShorted() ? shorted : truth.HasLoop() ? complete : no_loop;

  std::string first_hint;
  bool differs = false;
  for (int order = 0; order < wire_orders; ++order) {
    Experiment solved = circuit;
    if (order > 0) Rewire(solved, dice);
    const Solution solution = SolveCircuit(solved, LampDamageMode::BurnsOut);
    const std::string& hint = solution.status_hint;
    if (order == 0 && hint.starts_with(too_complex)) return;
    const auto where = [&] {
      return label + "\nwires: " + WiringText(solved) + "\nvalues: " + ValuesText(solved) +
             "\nhint:" + hint;
    };
    if (order == 0) {
      ++tally.circuits;
      tally.lamps.burnt += burning.burnt;
      tally.lamps.spared += burning.spared;
      tally.lamps.ties += burning.ties;
      first_hint = hint;
    } else if (hint != first_hint && !differs) {
      differs = true;
      tally.Note(Fault::DifferingOrders, "read differently by wire order: " + where() +
                                             "\nin the first order:" + first_hint);
    }
    if (!hint.starts_with(status) || solved.components != settled.components) {
      tally.Note(Fault::WrongStatus, "a wrong status or other lamps burnt out: " + where());
      continue;
    }

    for (const ComponentRecord& part : settled.components) {
      if (part.kind != Lamp && part.kind != Motor) continue;
      ++tally.states;
      const Rational volts =
          truth.IsShorted() ? Rational(0) : truth.VoltageAcross(part.name).value_or(Rational(0));
      const bool right = part.kind == Motor ? solution.Motion(part.name) == MotionAt(part, volts)
                         : part.state == lamp_burnt_out
                             ? solution.Glow(part.name) == LampGlow::BurntOut
                             : solution.Glow(part.name) == GlowAt(part, volts);
      if (!right) {
        tally.Note(Fault::WrongGlow, "a wrong glow or speed of " + ToText(part.name) + " at " +
                                         ShownText(volts, 25) + " V\n" + where());
      }
    }
    if (truth.IsShorted()) continue;

    for (const ComponentRecord& meter : settled.components) {
      const auto value_and_scale = TrueValueOf(meter, truth);
      if (!value_and_scale) continue;
      const auto& [value, scale] = *value_and_scale;
      const MeterShows due = WhatMeterShows(meter, value, scale, truth.HasLoop());
      ++(due.is_reading ? tally.readings : tally.verdicts);
      const std::string report = ReportOf(meter.name, hint);
      const std::string truth_text =
          "true " + ShownText(value, 40) + " beside a scale of " + ShownText(scale, 40) + ", " +
          std::to_string(DigitsShown(value, scale)) + " digits\n" + where();
      // A current meter on a branch that carries nothing may be told to hang in no circuit.
      const bool idle = IsCurrentMeter(meter.kind) && value.Sign() == 0 && report == not_in_circuit;
      if (report != due.report && !idle) {
        const bool false_reading = due.is_reading && report.starts_with(reads);
        tally.Note(false_reading ? Fault::FalseReading : Fault::WrongVerdict,
                   (false_reading ? "a false reading of " : "a wrong verdict of ") +
                       ToText(meter.name) + ": shown \"" + report + "\", due \"" + due.report +
                       "\", " + truth_text);
      } else if (solution.Needle(meter.name) != due.needle) {
        tally.Note(Fault::WrongNeedle, "a wrong needle of " + ToText(meter.name) + ": at " +
                                           std::to_string(solution.Needle(meter.name)) +
                                           ", due at " + std::to_string(due.needle) + ", " +
                                           truth_text);
      }
    }
  }
}

TEST(ExactNumbers, DivideWithRemainderAndWriteInDecimal) {
  // Limbs at the edges are where a quotient digit is guessed wrong.
  const auto limb = [](Dice& dice) -> std::int64_t {
    const std::int64_t edges[] = {0, 1, 0x7fffffff, 0x80000000, 0xfffffffe, 0xffffffff};
    if (!dice.OneIn(3)) return dice.Pick(edges);
    return std::int64_t{dice.Between(0, 0xffff)} << 16 | dice.Between(0, 0xffff);
  };
  const auto number = [&](Dice& dice) {
    Integer value;
    for (int i = dice.Between(1, 6); i > 0; --i) {
      value = value * (std::int64_t{1} << 32) + limb(dice);
    }
    return dice.OneIn(2) ? -value : value;
  };
  Dice dice(7);
  for (int round = 0; round < Rounds(3000); ++round) {
    const Integer dividend = number(dice);
    const Integer divisor = number(dice);
    if (divisor.Sign() == 0) continue;
    const auto [quotient, remainder] = DivideWithRemainder(dividend, divisor);
    SCOPED_TRACE(dividend.ToText() + " / " + divisor.ToText());
    EXPECT_EQ(quotient * divisor + remainder, dividend);
    EXPECT_LT(remainder.Sign() < 0 ? -remainder : remainder,
              divisor.Sign() < 0 ? -divisor : divisor);
    EXPECT_GE(remainder.Sign() * dividend.Sign(), 0);
    EXPECT_EQ(ParseDecimal(dividend.ToText()), Rational(dividend));

    const Integer common = Gcd(dividend, divisor);
    EXPECT_EQ(DivideWithRemainder(dividend, common).second, 0);
    EXPECT_EQ(DivideWithRemainder(divisor, common).second, 0);
  }
  // And against the built-in numbers where they are wide enough.
  for (int round = 0; round < Rounds(3000); ++round) {
    const std::int64_t a = (std::int64_t{dice.Between(-0x7fff, 0x7fff)} << 32) + limb(dice);
    const std::int64_t b = dice.OneIn(2) ? dice.Between(-9, 9) : limb(dice) - 0x7fffffff;
    if (b == 0) continue;
    const auto [quotient, remainder] = DivideWithRemainder(a, b);
    EXPECT_EQ(quotient.ToText(), std::to_string(a / b)) << a << " / " << b;
    EXPECT_EQ(remainder.ToText(), std::to_string(a % b)) << a << " / " << b;
  }
}

// Where a number has no more digits than are shown, the two printers must write the same text.
TEST(ExactNumbers, AreWrittenAsTheMetersWriteThem) {
  Dice dice(3);
  for (int round = 0; round < Rounds(3000); ++round) {
    const int digits = dice.Between(1, 999'999'999) / dice.Pick(std::array{1, 10, 1000, 100'000});
    const double value = Typed(dice.OneIn(4) ? -digits : digits, dice.Between(-22, 12));
    EXPECT_EQ(ShownText(ExactValueOf(value), 13), NumberText(value));
  }
  // Rounding, halves away from zero, also where it carries into a new first digit.
  const std::tuple<Rational, int, const char*> cases[] = {
      {Rational(2, 3), 13, "0.6666666666667"},
      {Rational(-1, 8), 2, "-0.13"},
      {Rational(99'999'999'999'999, 100'000'000'000'000), 13, "1"},
      {Rational(9'999'995, 1000), 6, "10000"},
      {Rational(9'999'999'999'999'999), 13, "1e+016"},
      {Rational(1, 300'000), 13, "3.333333333333e-006"},
      {Rational(1, 30'000), 1, "3e-005"},
      // Fewer digits than the whole part has take an exponent, as "%.3g" gives one.
      {Rational(123'456), 3, "1.23e+005"},
      {Rational(-95, 10), 1, "-1e+001"},
  };
  for (const auto& [value, digits, text] : cases) EXPECT_EQ(ShownText(value, digits), text);
}

// Readings worked out by hand: both the judge and the meter must give these texts.
TEST(ExactJudge, ReadsWhatIsWorkedOutByHand) {
  const char* const divider = "电源1∧ 电阻1∧ 电压表1∧; 电阻1∨ 电压表1∨ 电阻2∧; 电阻2∨ 电源1∨";
  const char* const lower_divider = "电源1∧ 电阻1∧; 电阻1∨ 电阻2∧ 电压表1∧; 电阻2∨ 电压表1∨ 电源1∨";
  const char* const load = "电源1∧ 电压表1∧ 电流表1∧; 电流表1∨ 电阻1∧; 电阻1∨ 电压表1∨ 电源1∨";
  const char* const motor = "电源1∧ 电流表1∧; 电流表1∨ 电动机1∧; 电动机1∨ 电源1∨";
  // Motors whose resistances a file gives, in series with 电阻1 and its voltmeter.
  const char* const two_motors =
      "电源1∧ 电动机1∧; 电动机1∨ 电动机2∧; 电动机2∨ 电阻1∧ 电压表1∧; 电阻1∨ 电压表1∨ 电源1∨";
  const char* const two_lamps = "电源1∧ 电灯1∧ 电压表1∧; 电灯1∨ 电压表1∨ 电灯2∧; 电灯2∨ 电源1∨";
  const char* const three_motors =
      "电源1∧ 电动机1∧; 电动机1∨ 电动机2∧; 电动机2∨ 电动机3∧; 电动机3∨ 电阻1∧ 电压表1∧;"
      "电阻1∨ 电压表1∨ 电源1∨";
  const struct {
    const char* circuit;
    double volts;
    std::vector<double> ohms;  // of 电阻1, 电阻2, … in turn
    std::vector<const char*> meters;
    const char* reading;                                // what each of them shows, without the unit
    std::vector<double> motor_ohms = {};                // of 电动机1, … in turn
    double range = 1e9;                                 // of every meter
    std::vector<std::pair<double, double>> lamps = {};  // ohms and rated volts of 电灯1, …
    std::set<std::string> burnt = {};                   // the lamps that burn out
  } cases[] = {
      {divider, 3, {5, 330}, {"电压表1"}, "0.04477611940299"},  // 3/67
      {divider, 1.5, {1, 220}, {"电压表1"}, "0.006787330316742"},
      // A bridge all but balanced, the galvanometer and a resistor across it.
      {"电源1∧ 电阻1∧ 电阻3∧; 电阻1∨ 电阻2∧ 电流计1∧; 电流计1∨ 电阻5∧; 电阻3∨ 电阻4∧ 电阻5∨;"
       "电阻2∨ 电阻4∨ 电源1∨",
       6,
       {10, 20, 10.00001, 20, 5},
       {"电流计1"},
       "7.272723085402e-008"},
      // Seventeen digits, of which the last four round off.
      {load, 227844.36632484998, {1}, {"电压表1", "电流表1"}, "227844.3663248"},
      // The arms of a bridge in balance but for the rounding of what was typed: 4.3017650348705e-11
      // of 5e6 is 8.6e-18 of the source's voltage, which leaves four digits.
      {"电源1∧ 电阻1∧ 电阻3∧; 电阻1∨ 电阻2∧ 电压表1∨; 电阻3∨ 电阻4∧ 电压表1∧; 电阻2∨ 电阻4∨ 电源1∨",
       5e6,
       {76.6, 4.7, 229.79999999999998, 14.100000000000001},
       {"电压表1"},
       "4.302e-011"},
      // Resistances past the largest whole number of 64 bits.
      {motor, 1e9, {}, {"电流表1"}, "1.025156249729e-010", {9.754610580231674e+18}},
      {motor, 1e9, {}, {"电流表1"}, "8.1000000729e-012", {1.2345678901234567e20}},
      {lower_divider, 283136682.394357, {631701700.925027, 1}, {"电压表1"}, "0.4482126318981"},
      {load, 4.020807848275094, {5.285290836976517}, {"电流表1"}, "0.7607543221926"},
      // Over the range by the tolerance exactly, which is still in range.
      {load, 6, {1}, {"电流表1"}, "6", {}, 5.9999999},
      {load, 3, {1}, {"电流表1"}, "3", {}, 2.9999999},
      // 1e4 Ω beside 2e25 Ω and 1e25 Ω: below 1e-21 of the source's voltage a reading is 0, and
      // at 1e-21 it has one digit.
      {three_motors, 1, {1e4}, {"电压表1"}, "0", {1e25, 9.99999999999999e24, 9999990000}},
      {two_motors, 1, {1e4}, {"电压表1"}, "1e-021", {9.99999999999999e24, 9999990000}},
      // In series the first lamp to burn out opens the circuit and spares the others, so a
      // voltmeter across it reads the source's voltage. Equally far over, the first in the table
      // goes.
      {two_lamps, 12, {}, {"电压表1"}, "12", {}, 1e9, {{10, 3.8}, {10, 3.8}}, {"电灯1"}},
      // 4.233 V is 1.114 times 3.8 V, and 2.767 V only 1.107 times 2.5 V.
      {"电源1∧ 电灯1∧; 电灯1∨ 电灯2∧ 电压表1∧; 电灯2∨ 电压表1∨ 电源1∨",
       7,
       {},
       {"电压表1"},
       "7",
       {},
       1e9,
       {{8.3, 2.5}, {12.7, 3.8}},
       {"电灯2"}},
      // 10 V across the one, 5 V across each of the pair.
      {"电源1∧ 电灯1∧ 电压表1∧; 电灯1∨ 电压表1∨ 电灯2∧ 电灯3∧; 电灯2∨ 电灯3∨ 电源1∨",
       15,
       {},
       {"电压表1"},
       "15",
       {},
       1e9,
       {{10, 3.8}, {10, 3.8}, {10, 3.8}},
       {"电灯1"}},
  };
  Dice dice(5);
  for (const auto& [circuit, volts, ohms, meters, reading, motor_ohms, range, lamps, burnt] :
       cases) {
    Experiment experiment = Wired(circuit);
    FindComponent(experiment, source_name)->voltage = volts;
    for (int number = 0; const double value : ohms) {
      FindComponent(experiment, Name("电阻" + std::to_string(++number)))->resistance = value;
    }
    for (int number = 0; const double value : motor_ohms) {
      FindComponent(experiment, Name("电动机" + std::to_string(++number)))->resistance = value;
    }
    for (int number = 0; const auto& [lamp_ohms, rated] : lamps) {
      ComponentRecord& lamp = *FindComponent(experiment, Name("电灯" + std::to_string(++number)));
      lamp.resistance = lamp_ohms;
      lamp.rated_voltage = rated;
    }
    for (ComponentRecord& part : experiment.components) {
      if (IsCurrentMeter(part.kind)) part.rated_current = range;
      if (IsVoltmeter(part.kind)) part.rated_voltage = range;
    }
    const auto burnt_lamps = [](const Experiment& lesson) {
      std::set<std::string> names;
      for (const ComponentRecord& part : lesson.components) {
        if (part.kind == Lamp && part.state == lamp_burnt_out) names.insert(ToText(part.name));
      }
      return names;
    };

    Experiment settled = experiment;
    Burning burning;
    const ExactAnalysis truth = Settle(settled, burning);
    EXPECT_EQ(burnt_lamps(settled), burnt) << circuit;
    for (const char* const meter : meters) {
      SCOPED_TRACE(std::string(circuit) + ", " + meter);
      const ComponentRecord& part = *FindComponent(experiment, Name(meter));
      const std::string due = reads + reading + (IsVoltmeter(part.kind) ? "伏特" : "安培");
      const auto value_and_scale = TrueValueOf(part, truth);
      ASSERT_TRUE(value_and_scale);
      EXPECT_EQ(WhatMeterShows(part, value_and_scale->first, value_and_scale->second, true).report,
                due);
      std::set<std::string> reports;
      for (int order = 0; order < 20; ++order) {
        Rewire(experiment, dice);
        Experiment solved = experiment;
        reports.insert(
            ReportOf(part.name, SolveCircuit(solved, LampDamageMode::BurnsOut).status_hint));
        EXPECT_EQ(burnt_lamps(solved), burnt);
      }
      EXPECT_THAT(reports, testing::ElementsAre(due));
    }
  }
}

// Where the judge in floating point is sure enough of its digits, the two agree.
TEST(ExactJudge, AgreesWithNodalAnalysisInFloatingPoint) {
  int meters = 0;
  for (const Topology topology : {Topology::SeriesParallel, Topology::SingleBridge}) {
    for (int seed = 0; seed < Rounds(300); ++seed) {
      const Experiment experiment = RandomCircuit(topology, seed);
      const NodalAnalysis rough(experiment);
      const ExactAnalysis exact(experiment);
      SCOPED_TRACE("seed " + std::to_string(seed) + ": " + WiringText(experiment));
      ASSERT_EQ(exact.IsShorted(), rough.IsShorted());
      if (exact.IsShorted()) continue;
      EXPECT_EQ(exact.HasLoop(), rough.HasLoop());
      // The tiny resistances of ideal parts cost the other judge a part in 1e10 of the voltages.
      // It finds a meter's current from the potentials across 1e-10 Ω, each to 1e-19 of the
      // source's voltage, so that the current is good to some 1e-9 A for each volt.
      const double volts = ToDouble(exact.SourceVoltage());
      const double agreement = 1e-9 * volts;
      const double current_agreement = 1e-8 * volts;
      for (const ComponentRecord& part : experiment.components) {
        SCOPED_TRACE(ToText(part.name));
        const std::optional<double> across = rough.VoltageAcross(part.name);
        const std::optional<Rational> exactly = exact.VoltageAcross(part.name);
        ASSERT_EQ(exactly.has_value(), across.has_value());
        if (across) {
          EXPECT_NEAR(ToDouble(*exactly), *across, agreement);
        }
        if (!IsCurrentMeter(part.kind) || !exact.HasLoop()) continue;
        const std::optional<Rational> current = exact.CurrentThroughMeter(part.name);
        ASSERT_EQ(current.has_value(), across && !rough.IsBypassed(part.name));
        if (current) {
          EXPECT_NEAR(ToDouble(*current), rough.CurrentThroughMeter(part.name), current_agreement);
        }
        meters += current.has_value();
      }
    }
  }
  EXPECT_GT(meters, Rounds(300)) << "too few meters carry a current to prove anything";
}

// A value as a teacher types it: mostly a round or a standard one, now and then more decimals, up
// to as many as a double keeps, or anything that the dialog takes.
double OhmsAsTyped(Dice& dice) {
  static constexpr std::array standard = {1.0,   2.2,   3.3,   4.7,   5.0,   6.8,   10.0, 12.0,
                                          15.0,  20.0,  22.0,  33.0,  47.0,  50.0,  68.0, 100.0,
                                          150.0, 220.0, 330.0, 470.0, 680.0, 1000.0};
  switch (dice.Between(0, 5)) {
    case 0: return dice.Pick(standard);
    case 1: return Typed(dice.Between(10, 10'000), -1);
    case 2: return Typed(dice.Between(100, 1000), -dice.Between(0, 2));
    case 3: return Typed(dice.Between(100'000, 999'999), -dice.Between(3, 5));  // 3.14159
    case 4: return AnyTyped(dice, 1, 1000);
    default: return AnyTyped(dice);
  }
}

double VoltsAsTyped(Dice& dice) {
  static constexpr std::array usual = {1.5, 3.0, 4.5, 6.0, 9.0, 12.0};
  switch (dice.Between(0, 4)) {
    case 0: return dice.Pick(usual);
    case 1: return Typed(dice.Between(15, 120), -1);
    case 2: return Typed(dice.Between(15'000, 120'000), -4);
    case 3: return AnyTyped(dice, 1, 20);
    default: return AnyTyped(dice);
  }
}

double WattsAsTyped(Dice& dice) {
  static constexpr std::array usual = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 5.0};
  switch (dice.Between(0, 3)) {
    case 0: return dice.Pick(usual);
    case 1: return Typed(dice.Between(1, 50), -1);
    case 2: return Typed(dice.Between(100, 5000), -3);
    default: return AnyTyped(dice, 0.1, 10);
  }
}

// A motor's resistance as a file may give it, apart from its ratings; often one whose whole part
// runs past 64 bits.
double MotorOhmsAsGiven(Dice& dice) {
  return dice.OneIn(2) ? AnyTyped(dice, least_value, greatest_motor_ohms)
                       : AnyTyped(dice, 9.2e18, 1e22);
}

// A meter's range as it is typed. A galvanometer's range keeps the allowance at a bound below a
// tenth of a division.
double RangeAsTyped(Dice& dice, ComponentKind kind) {
  return AnyTyped(dice, kind == DualGalvanometer ? 1e-4 : least_value);
}

// From 10^lowest to just below 10^(highest + 1), three digits as typed.
double Spread(Dice& dice, int lowest, int highest) {
  return Typed(dice.Between(100, 999), dice.Between(lowest, highest) - 2);
}

// The circuits of random_circuits.cpp with what a class has on its bench.
Experiment SchoolCircuit(Topology topology, int seed, Dice& dice) {
  static constexpr std::array lamp_ratings = {2.5, 3.8, 6.0, 6.3, 12.0};
  static constexpr std::array coils = {10.0, 20.0, 50.0, 100.0, 200.0, 1000.0};
  static constexpr std::array ammeter_ranges = {0.6, 1.0, 3.0, 10.0};
  static constexpr std::array galvanometer_ranges = {0.01, 0.1, 1.0, 3.0};
  static constexpr std::array voltmeter_ranges = {3.0, 10.0, 15.0, 30.0};
  Experiment experiment = RandomCircuit(topology, seed);
  for (ComponentRecord& part : experiment.components) {
    const bool unusual = dice.OneIn(4);
    switch (part.kind) {
      case Source: part.voltage = VoltsAsTyped(dice); break;
      case Lamp:
        part.rated_voltage = unusual ? AnyTyped(dice, 1, 20) : dice.Pick(lamp_ratings);
        part.resistance = OhmsAsTyped(dice);
        break;
      case Resistor: part.resistance = OhmsAsTyped(dice); break;
      case Rheostat: part.resistance = dice.OneIn(2) ? dice.Pick(coils) : OhmsAsTyped(dice); break;
      case Motor:
        SetQuantity(part, Quantity::RatedVoltage, VoltsAsTyped(dice));
        SetQuantity(part, Quantity::RatedPower, WattsAsTyped(dice));
        if (unusual) part.resistance = MotorOhmsAsGiven(dice);
        break;
      case SingleAmmeter:
        part.rated_current = unusual ? RangeAsTyped(dice, part.kind) : dice.Pick(ammeter_ranges);
        break;
      case SingleGalvanometer:
      case DualGalvanometer:
        part.rated_current =
            unusual ? RangeAsTyped(dice, part.kind) : dice.Pick(galvanometer_ranges);
        break;
      case SingleVoltmeter:
        part.rated_voltage = unusual ? RangeAsTyped(dice, part.kind) : dice.Pick(voltmeter_ranges);
        break;
      default: break;
    }
  }
  return experiment;
}

// Ranges from the tiny to the boundless, so that both readings and verdicts are seen.
void PlaceMeter(Netlist& netlist, Dice& dice, bool measures_current, Node a, Node b) {
  static constexpr std::array current_meters = {SingleAmmeter, DualAmmeter, SingleGalvanometer,
                                                DualGalvanometer};
  static constexpr std::array voltmeters = {SingleVoltmeter, DualVoltmeter};
  static constexpr std::array ranges = {1e9, 1e9, 1.0, 1e-3};
  const ComponentKind kind = measures_current ? dice.Pick(current_meters) : dice.Pick(voltmeters);
  if (dice.OneIn(4)) std::swap(a, b);
  ComponentRecord& meter = netlist.Add(kind, a, b);
  if (HasTwoRanges(kind)) return;
  (measures_current ? meter.rated_current : meter.rated_voltage) =
      dice.OneIn(4) ? RangeAsTyped(dice, kind) : dice.Pick(ranges);
}

double SourceVolts(Dice& dice) {
  switch (dice.Between(0, 2)) {
    case 0: return VoltsAsTyped(dice);
    case 1: return Spread(dice, 0, 8);
    default: return AnyTyped(dice);
  }
}

// R3 = R1·R4/R2·(1 + ε), with ε from 1e-3 down to 1e-12, and typed with 15 to 17 digits.
Experiment NearlyBalancedBridge(Dice& dice) {
  double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
  do {
    const bool long_typed = dice.OneIn(2);
    r1 = long_typed ? AnyTyped(dice) : Spread(dice, -4, 6);
    r2 = long_typed ? AnyTyped(dice) : Spread(dice, -4, 6);
    r4 = long_typed ? AnyTyped(dice) : Spread(dice, -4, 6);
    const double epsilon = Typed(dice.Between(1, 9), -dice.Between(4, 12));
    std::array<char, 32> typed;
    std::snprintf(typed.data(), typed.size(), "%.*g", dice.Between(15, 17),
                  r1 * r4 / r2 * (1 + (dice.OneIn(2) ? epsilon : -epsilon)));
    r3 = ParseNumber(typed.data()).value();
  } while (r3 < least_value || r3 > greatest_value);

  Netlist netlist;
  const Node plus = netlist.NewNode();
  const Node minus = netlist.NewNode();
  const Node m = netlist.NewNode();
  const Node n = netlist.NewNode();
  netlist.Add(Source, plus, minus).voltage = SourceVolts(dice);
  for (const auto& [a, b, ohms] :
       {std::tuple{plus, m, r1}, {m, minus, r2}, {plus, n, r3}, {n, minus, r4}}) {
    Node start = a;
    if (dice.OneIn(3)) {
      start = netlist.NewNode();
      PlaceMeter(netlist, dice, true, a, start);
    }
    netlist.Add(Resistor, start, b).resistance = ohms;
    if (dice.OneIn(3)) PlaceMeter(netlist, dice, false, start, b);
  }
  const Node middle = dice.OneIn(3) ? n : netlist.NewNode();
  PlaceMeter(netlist, dice, true, m, middle);
  if (middle != n) {
    netlist.Add(Resistor, middle, n).resistance =
        dice.OneIn(2) ? AnyTyped(dice) : Spread(dice, -4, 6);
  }
  if (dice.OneIn(2)) PlaceMeter(netlist, dice, false, m, n);
  return netlist.BuildShuffled(dice);
}

// Two to four stages in series, a stage being a resistor or two side by side, whose values lie up
// to fifteen powers of ten apart, or a motor whose resistance a file gives, up to 1e25, with the
// meters across and between them.
Experiment SteepDivider(Dice& dice) {
  Netlist netlist;
  std::vector<Node> nodes = {netlist.NewNode()};
  const Node minus = netlist.NewNode();
  for (int stage = dice.Between(2, 4); stage > 0; --stage) {
    const Node from = nodes.back();
    const Node to = stage == 1 ? minus : netlist.NewNode();
    for (int side = dice.OneIn(3) ? 2 : 1; side > 0; --side) {
      Node start = from;
      if (dice.OneIn(3)) {
        start = netlist.NewNode();
        PlaceMeter(netlist, dice, true, from, start);
      }
      if (dice.OneIn(5) && netlist.HasRoomFor(Motor)) {
        netlist.Add(Motor, start, to).resistance = MotorOhmsAsGiven(dice);
      } else {
        netlist.Add(Resistor, start, to).resistance =
            dice.OneIn(2) ? AnyTyped(dice) : Spread(dice, -6, 8);
      }
    }
    nodes.push_back(to);
  }
  netlist.Add(Source, nodes.front(), minus).voltage = SourceVolts(dice);
  for (int i = dice.Between(1, 3); i > 0; --i) {
    const Node a = dice.Pick(nodes);
    const Node b = dice.Pick(nodes);
    if (a != b) PlaceMeter(netlist, dice, false, a, b);
  }
  return netlist.BuildShuffled(dice);
}

// Lamps in series and side by side, nested, now and then with a resistor or a current meter among
// them, voltmeters across some of them, and a source that overloads many. Resistances and ratings
// come from a few values, scaled together by powers of two or a double apart, so that lamps are
// often equally far over their ratings by different sums, or all but equally far.
Experiment LampNest(Dice& dice) {
  static constexpr std::array ratings = {3.8, 3.8, 2.5, 6.0};
  static constexpr std::array ohms = {10.0, 10.0, 8.3, 12.7};
  static constexpr std::array scales = {1.0, 1.0, 2.0, 0.5, 4.0};
  static constexpr std::array volts = {12.0, 15.0, 24.0, 36.0};
  const auto nearly = [&dice](double value) {
    if (!dice.OneIn(6)) return value;
    return std::nextafter(value, dice.OneIn(2) ? 0.0 : std::numeric_limits<double>::infinity());
  };
  Netlist netlist;
  std::vector<std::pair<Node, Node>> lamps;
  std::vector<std::pair<double, double>> values;  // rated volts and ohms of each lamp
  const auto add_lamp = [&](Node a, Node b) {
    if (dice.OneIn(3)) std::swap(a, b);
    ComponentRecord& lamp = netlist.Add(Lamp, a, b);
    const double scale = dice.Pick(scales);
    if (!values.empty() && dice.OneIn(2)) {
      // The twin of an earlier lamp, or one scaled from it.
      const auto [rated, resistance] = dice.Pick(values);
      const double by = dice.OneIn(2) ? 1 : scale;
      lamp.rated_voltage = nearly(rated * by);
      lamp.resistance = nearly(resistance * by);
    } else {
      lamp.rated_voltage =
          dice.OneIn(8) ? AnyTyped(dice, 1, 20) : nearly(dice.Pick(ratings) * scale);
      lamp.resistance = dice.OneIn(8) ? OhmsAsTyped(dice) : nearly(dice.Pick(ohms) * scale);
    }
    if (dice.OneIn(12)) lamp.state = lamp_burnt_out;
    values.emplace_back(lamp.rated_voltage, lamp.resistance);
    lamps.emplace_back(a, b);
  };
  const std::function<void(Node, Node, int)> nest = [&](Node a, Node b, int depth) {
    if (depth == 0 || dice.OneIn(5)) {
      if (dice.OneIn(8)) {
        netlist.Add(Resistor, a, b).resistance = nearly(dice.Pick(ohms));
      } else if (dice.OneIn(8)) {
        const Node between = netlist.NewNode();
        PlaceMeter(netlist, dice, true, a, between);
        add_lamp(between, b);
      } else {
        add_lamp(a, b);
      }
      return;
    }
    const bool in_series = dice.OneIn(2);
    const Node middle = in_series ? netlist.NewNode() : b;
    nest(a, middle, depth - 1);
    nest(in_series ? middle : a, b, depth - 1);
  };
  const Node plus = netlist.NewNode();
  const Node minus = netlist.NewNode();
  netlist.Add(Source, plus, minus).voltage =
      dice.OneIn(4) ? AnyTyped(dice, 1, 60) : nearly(dice.Pick(volts));
  nest(plus, minus, 4);
  for (int i = lamps.empty() ? 0 : dice.Between(1, 3); i > 0; --i) {
    const auto [a, b] = dice.Pick(lamps);
    PlaceMeter(netlist, dice, false, a, b);
  }
  return netlist.BuildShuffled(dice);
}

// In series the first lamp that burns out opens the circuit, and the others go out undamaged.
TEST(ExactReadings, LampsBurnOutOneAtATime) {
  Tally tally;
  for (int seed = 0; seed < Rounds(400); ++seed) {
    Dice dice(seed);
    CheckReadings(LampNest(dice), dice, "seed " + std::to_string(seed), tally);
  }
  EXPECT_GE(tally.lamps.burnt, Rounds(400)) << tally.Summary();
  EXPECT_GE(tally.lamps.spared, Rounds(200)) << tally.Summary();
  EXPECT_GE(tally.lamps.ties, Rounds(40)) << tally.Summary();
  tally.Expect(Rounds(1000), Rounds(1000));
}

TEST(ExactReadings, SchoolCircuitsShowThirteenTrueDigits) {
  Tally tally;
  for (const Topology topology : {Topology::SeriesParallel, Topology::SingleBridge}) {
    for (int seed = 0; seed < Rounds(500); ++seed) {
      Dice dice(seed);
      const Experiment circuit = SchoolCircuit(topology, seed, dice);
      CheckReadings(circuit, dice,
                    "topology " + std::to_string(static_cast<int>(topology)) + ", seed " +
                        std::to_string(seed),
                    tally);
    }
  }
  tally.Expect(Rounds(6000), Rounds(2000));
}

TEST(ExactReadings, NearlyBalancedBridgesShowNoFalseDigit) {
  Tally tally;
  for (int seed = 0; seed < Rounds(300); ++seed) {
    Dice dice(seed);
    CheckReadings(NearlyBalancedBridge(dice), dice, "seed " + std::to_string(seed), tally);
  }
  tally.Expect(Rounds(2500), Rounds(1000));
}

TEST(ExactReadings, SteepDividersShowNoFalseDigit) {
  Tally tally;
  for (int seed = 0; seed < Rounds(600); ++seed) {
    Dice dice(seed);
    CheckReadings(SteepDivider(dice), dice, "seed " + std::to_string(seed), tally);
  }
  tally.Expect(Rounds(3000), Rounds(1800));
}

// A piece of a chain from the source's ∧ to its ∨. A voltmeter is not in the chain but across
// the piece before it.
struct Piece {
  ComponentKind kind;
  double value = 0;       // ohms of a resistor; range of a meter; rated volts of a lamp or motor
  double ohms = 0;        // of a lamp, or of a motor as a file gives it (0: from its ratings)
  bool reversed = false;  // ∧ towards the source's ∨
};

// Chains side by side across the source.
Experiment Chains(double volts, const std::vector<std::vector<Piece>>& chains) {
  Netlist netlist;
  const Node plus = netlist.NewNode();
  const Node minus = netlist.NewNode();
  netlist.Add(Source, plus, minus).voltage = volts;
  for (const std::vector<Piece>& chain : chains) {
    std::size_t left =
        std::ranges::count_if(chain, [](const Piece& piece) { return !IsVoltmeter(piece.kind); });
    Node at = plus;
    std::pair<Node, Node> last = {plus, minus};
    for (const Piece& piece : chain) {
      auto [a, b] =
          IsVoltmeter(piece.kind) ? last : std::pair{at, --left == 0 ? minus : netlist.NewNode()};
      if (!IsVoltmeter(piece.kind)) last = {a, b}, at = b;
      if (piece.reversed) std::swap(a, b);
      ComponentRecord& part = netlist.Add(piece.kind, a, b);
      if (IsVoltmeter(piece.kind)) part.rated_voltage = piece.value;
      if (IsCurrentMeter(piece.kind)) part.rated_current = piece.value;
      if (piece.kind == Resistor) part.resistance = piece.value;
      if (piece.kind == Lamp) part.rated_voltage = piece.value, part.resistance = piece.ohms;
      if (piece.kind == Switch) part.state = switch_open;
      if (piece.kind == Motor) {
        SetQuantity(part, Quantity::RatedVoltage, piece.value);
        if (piece.ohms != 0) part.resistance = piece.ohms;
      }
    }
  }
  return netlist.Build();
}

Experiment Chain(double volts, const std::vector<Piece>& pieces) { return Chains(volts, {pieces}); }

// A whole number of so many digits, the first and the last not 0.
Integer AnyDigits(Dice& dice, int digits) {
  Integer number = dice.Between(1, 9);
  for (int i = 2; i < digits; ++i) number = number * 10 + dice.Between(0, 9);
  return digits > 1 ? number * 10 + dice.Between(1, 9) : number;
}

// A power of ten that puts the whole number within what the dialog takes.
Rational AnyPlace(Dice& dice, const Integer& whole) {
  const int length = static_cast<int>(whole.ToText().size());
  return Rational(whole) * TenTo(dice.Between(-5 - length, 9 - length));
}

// The inverse of `a` modulo `m`, for a and m without a common factor: Euclid's algorithm, keeping
// count of the multiples of `a`.
Integer InverseModulo(const Integer& a, const Integer& m) {
  Integer remainder = a, next_remainder = m, factor = 1, next_factor = 0;
  while (next_remainder.Sign() != 0) {
    const auto [quotient, rest] = DivideWithRemainder(remainder, next_remainder);
    remainder = std::exchange(next_remainder, rest);
    factor = std::exchange(next_factor, factor - quotient * next_factor);
  }
  const Integer inverse = DivideWithRemainder(factor, m).second;
  return inverse.Sign() < 0 ? inverse + m : inverse;
}

// A current meter that reads either way: the galvanometers turned round read the negative
// halves.
Piece AnyCurrentMeter(Dice& dice) {
  static constexpr std::array kinds = {SingleAmmeter, DualAmmeter, SingleGalvanometer,
                                       DualGalvanometer};
  const ComponentKind kind = dice.Pick(kinds);
  const bool galvanometer = kind == SingleGalvanometer || kind == DualGalvanometer;
  return {kind, 1e9, 0, galvanometer && dice.OneIn(2)};
}

// Readings that lie on a half of their 13th digit, or nearer to it than 1e-25 of their value,
// through a current meter and through a voltmeter on a divider.
TEST(ExactReadings, HalvesOfTheLastDigitRoundAwayFromZero) {
  Tally tally;
  int halves = 0;
  int near_halves = 0;
  const Integer modulus = Integer(2) * Integer::PowerOfTen(15);
  for (int round = 0; round < Rounds(200); ++round) {
    Dice dice(round);
    const Piece meter = AnyCurrentMeter(dice);
    const Piece voltmeter = {dice.OneIn(2) ? SingleVoltmeter : DualVoltmeter, 1e9};
    const std::string label = "round " + std::to_string(round);

    // 14 digits ending in 5: V / R with R a power of two times a power of ten.
    const Integer half = AnyDigits(dice, 13) * 10 + 5;
    const Integer two_to = std::int64_t{1} << dice.Between(0, 9);
    const Rational volts = AnyPlace(dice, half * two_to);
    const Rational ohms = AnyPlace(dice, two_to);
    if (const auto v = TypedAs(volts), r = TypedAs(ohms); v && r) {
      ++halves;
      CheckReadings(Chain(*v, {meter, {Resistor, *r}, voltmeter}), dice, label, tally);
    }
    // Half of 14 digits ending in 5 across one of two equal resistors.
    if (const auto v = TypedAs(AnyPlace(dice, half * 2))) {
      const double r = AnyTyped(dice);
      ++halves;
      CheckReadings(Chain(*v, {meter, {Resistor, r}, {Resistor, r}, voltmeter}), dice, label,
                    tally);
    }

    // With p = 2W + 1 and r·p ≡ ∓1 modulo q, s = (r·p ± 1)/q is whole and s/r = p/q ± 1/(q·r):
    // W and a half to within 1e-28 of it, from a voltage of 14 digits and a resistance of 16.
    const Integer odd = AnyDigits(dice, 13) * 2 + 1;
    if (DivideWithRemainder(odd, 5).second.Sign() == 0) continue;
    const bool above = dice.OneIn(2);
    const Integer inverse = InverseModulo(odd, modulus);
    const Integer r = above ? modulus - inverse : inverse;
    if (r < Integer::PowerOfTen(14)) continue;
    const Integer s = DivideWithRemainder(r * odd + (above ? 1 : -1), modulus).first;
    const Rational total = AnyPlace(dice, r);
    const Rational source = AnyPlace(dice, s);
    const Rational current = source / total;
    const Rational nearest_half =
        Rational(odd, modulus) * (source / Rational(s)) / (total / Rational(r));
    const Rational distance = current - nearest_half;
    EXPECT_EQ(distance.Sign(), above ? 1 : -1);
    EXPECT_LT(Abs(distance) * TenTo(25), current);
    const auto v = TypedAs(source);
    if (!v) continue;
    if (const auto t = TypedAs(total)) {
      ++near_halves;
      CheckReadings(Chain(*v, {meter, {Resistor, *t}, voltmeter}), dice, label, tally);
    }
    // Across a power of ten at the bottom of the chain, no less than 1e-9 of the whole.
    const int lowest = std::max(-6, static_cast<int>(std::ceil(std::log10(ToDouble(total)))) - 9);
    const Rational bottom = TenTo(dice.Between(lowest, lowest + 3));
    const auto top = TypedAs(total - bottom);
    if (bottom < total && top && *top >= least_value && *top <= greatest_value) {
      ++near_halves;
      CheckReadings(Chain(*v, {meter, {Resistor, *top}, {Resistor, ToDouble(bottom)}, voltmeter}),
                    dice, label, tally);
    }
  }
  EXPECT_GE(halves, Rounds(200)) << tally.Summary();
  EXPECT_GE(near_halves, Rounds(150)) << tally.Summary();
  tally.Expect(Rounds(4000));
}

// Each verdict, needle, glow and speed where the value passes its bound by the tolerance exactly,
// and where it passes it by one double more or less.
TEST(ExactReadings, VerdictsFallAtTheirBoundsExactly) {
  Tally tally;
  const Rational t = exact_tolerance;
  static constexpr std::array current_meters = {SingleAmmeter, DualAmmeter, SingleGalvanometer,
                                                DualGalvanometer};
  static constexpr std::array voltmeters = {SingleVoltmeter, DualVoltmeter};
  static constexpr std::array single_meters = {SingleAmmeter, SingleGalvanometer, SingleVoltmeter};
  int edges = 0;
  for (int round = 0; round < Rounds(60); ++round) {
    Dice dice(round);
    // A value whose bound, the tolerance away, has few enough digits to be typed.
    const Rational x = ExactValueOf(Typed(dice.Between(1, 99'999), -dice.Between(0, 4)));
    const double ohms = AnyTyped(dice);
    const auto meter = [&](ComponentKind kind, double range, bool reversed = false) {
      return Piece{kind, range, 0, reversed};
    };
    // What reads x from a source of `volts`.
    const auto reader = [&](ComponentKind kind, bool reversed) {
      return [=](double volts, double bound) {
        if (IsVoltmeter(kind)) {
          return Chain(volts, {{Resistor, ohms}, meter(kind, bound, reversed)});
        }
        return Chain(volts, {meter(kind, bound, reversed), {Resistor, 1}});
      };
    };
    struct Edge {
      std::function<Experiment(double, double)> circuit;
      Rational volts;
      Rational bound;
    };
    std::vector<Edge> all;
    for (const ComponentKind kind : current_meters) {
      all.push_back({reader(kind, false), x, x - t});  // over the range
    }
    for (const ComponentKind kind : voltmeters) {
      all.push_back({reader(kind, false), x, x - t});
      // Without a loop, across an open switch.
      all.push_back({[=](double volts, double bound) {
                       return Chain(volts, {{Resistor, ohms}, {Switch}, meter(kind, bound)});
                     },
                     x, x - t});
    }
    all.push_back({reader(SingleGalvanometer, true), x, x - t});  // over the range to the left
    for (const ComponentKind kind : single_meters) {
      all.push_back({reader(kind, false), x, x + t});                  // 2 or 3
      all.push_back({reader(kind, false), x, (x - t) * Rational(2)});  // 1 or 2
    }
    // The dual galvanometer's left stop lies half a division past -30.
    all.push_back({reader(DualGalvanometer, true), x * Rational(61), x * Rational(60)});
    // Halves of a division of the dual meters.
    for (const ComponentKind kind : {DualAmmeter, DualVoltmeter}) {
      const Rational range = kind == DualAmmeter ? Rational(3, 5) : Rational(3);
      const Rational at = range * Rational(2 * dice.Between(0, 59) + 1, 120);
      all.push_back({reader(kind, false), at, range});
    }
    // Readings of the tolerance itself: not reversed, and no needle.
    for (const ComponentKind kind : {SingleAmmeter, DualAmmeter, SingleGalvanometer}) {
      const bool reversed = kind != SingleGalvanometer && dice.OneIn(2);
      all.push_back({[=](double volts, double bound) {
                       return Chain(volts, {meter(kind, bound, reversed), {Resistor, 10}});
                     },
                     Rational(1, 1'000'000), Rational(1)});
    }
    for (const ComponentKind kind : voltmeters) {
      all.push_back(
          {[=](double volts, double bound) {
             return Chain(volts, {{Resistor, 9}, {Resistor, 1}, meter(kind, bound, true)});
           },
           Rational(1, 1'000'000), Rational(1)});
    }
    // A lamp at a third of its rating, at two thirds, and at 1.1 of it.
    const Rational lamp_x = x * Rational(11);
    for (const Rational& rated :
         {lamp_x * Rational(3), lamp_x * Rational(3, 2), lamp_x * Rational(10, 11)}) {
      all.push_back({[=](double volts, double bound) {
                       return Chain(volts, {{Lamp, bound, ohms}, meter(SingleVoltmeter, 1e9)});
                     },
                     lamp_x + t, rated});
    }
    // A motor at a third of its rating and at two thirds, either way round.
    for (const Rational& rated : {x * Rational(3), x * Rational(3, 2)}) {
      const bool reversed = dice.OneIn(2);
      all.push_back({[=](double volts, double bound) {
                       return Chain(volts, {{Motor, bound, 0, reversed}});
                     },
                     x + t, rated});
    }
    // And at the tolerance, below 162 Ω: 6 V and 2 W make 18 Ω.
    all.push_back({[=, reversed = dice.OneIn(2)](double volts, double bound) {
                     return Chain(volts, {{Resistor, 162}, {Motor, bound, 0, reversed}});
                   },
                   Rational(1, 1'000'000), Rational(6)});

    for (const Edge& edge : all) {
      const auto volts = TypedAs(edge.volts);
      const auto bound = TypedAs(edge.bound);
      if (!volts || !bound || *volts > greatest_value || *bound < least_value) continue;
      ++edges;
      constexpr double up = std::numeric_limits<double>::infinity();
      const std::pair<double, double> variants[] = {
          {*volts, *bound},
          {std::nextafter(*volts, up), *bound},
          {std::nextafter(*volts, 0.0), *bound},
          {*volts, std::nextafter(*bound, up)},
          {*volts, std::nextafter(*bound, 0.0)},
      };
      for (const auto& [v, b] : variants) {
        CheckReadings(edge.circuit(v, b), dice, "round " + std::to_string(round), tally);
      }
    }
  }
  EXPECT_GE(edges, Rounds(60) * 20) << tally.Summary();
  tally.Expect(Rounds(20000), Rounds(4000));
}

// Readings at 1e-9 of their scale, below which a digit goes for each tenfold, down to the cut at
// 1e-21: on a power of ten exactly, and a double below it.
TEST(ExactReadings, DigitsGoWhereTheScaleSays) {
  Tally tally;
  int cuts = 0;
  for (int round = 0; round < Rounds(150); ++round) {
    Dice dice(round);
    const int tenfolds = dice.Between(9, 22);
    const int place = dice.Between(-6, std::min(9, 25 - tenfolds));
    const Rational ohms = TenTo(place);
    // The rest of the chain is (10^tenfolds - 1)·ohms, in two parts of few digits.
    const int split = tenfolds / 2;
    const Rational first = (TenTo(tenfolds - split) - Rational(1)) * TenTo(split) * ohms;
    const Rational second = (TenTo(split) - Rational(1)) * ohms;
    const double volts = dice.OneIn(2) ? AnyTyped(dice) : AnyTyped(dice, 1, 1e9);
    const auto a = TypedAs(first);
    const auto b = TypedAs(second);
    ASSERT_TRUE(a && b) << tenfolds << " " << place;
    const double r = ToDouble(ohms);
    const bool by_current = dice.OneIn(2);
    const auto piece = [](double value) {
      return value <= greatest_value && value >= least_value ? Piece{Resistor, value}
                                                             : Piece{Motor, 6, value};
    };
    for (const double last : {*b, std::nextafter(*b, std::numeric_limits<double>::infinity()),
                              std::nextafter(*b, 0.0)}) {
      const Experiment circuit =
          by_current
              ? Chains(volts, {{{Resistor, r}}, {AnyCurrentMeter(dice), piece(*a), piece(last)}})
              : Chain(volts, {piece(*a),
                              piece(last),
                              {Resistor, r},
                              {dice.OneIn(2) ? SingleVoltmeter : DualVoltmeter, 1e9}});
      if (last == *b) {
        EXPECT_EQ(ExactValueOf(*a) + ExactValueOf(last), (TenTo(tenfolds) - Rational(1)) * ohms);
        ++cuts;
      }
      CheckReadings(circuit, dice, "round " + std::to_string(round), tally);
    }
  }
  EXPECT_GE(cuts, Rounds(150));
  tally.Expect(Rounds(1500));
}

}  // namespace
}  // namespace ferrowen
