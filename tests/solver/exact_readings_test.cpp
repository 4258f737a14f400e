// Pupils believe every digit that a meter shows, so each one is held against nodal analysis in
// fractions.
#include <gmock/gmock.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <set>

#include "exact_analysis.h"
#include "model/numbers.h"
#include "nodal_analysis.h"
#include "random_circuits.h"
#include "reports.h"
#include "solver/solver.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

using enum ComponentKind;

const std::string reads = "测量值为：";

constexpr int wire_orders = 4;

// The meters' own allowance at a bound: a value within it counts as lying on the bound.
const Rational tolerance = ExactValueOf(1e-7);

// Decimal digits times a power of ten, read as the parameter dialog reads what is typed.
double Typed(int digits, int exponent) {
  return ParseNumber(std::to_string(digits) + "e" + std::to_string(exponent)).value();
}

std::string Shortest(double value) {
  std::array<char, 32> buffer;
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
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

enum class Rule {
  AllThirteenDigits,  // every reading is the true value rounded to 13 significant digits
  NoFalseDigit,       // fewer digits will do, and 0 for what is tiny beside the circuit's scale
};

// What was checked and what was found wrong, with the first few faults in full.
struct Tally {
  int circuits = 0;
  int readings = 0;
  int false_readings = 0;
  int wrong_reports = 0;  // a verdict, a silence or a reading where the truth wants another
  int differing_orders = 0;
  std::vector<std::string> faults;
  std::set<std::string> faulty_circuits;

  // Shows the first few circuits in full, each once.
  void Note(int& count, const std::string& circuit, const std::string& fault) {
    ++count;
    if (faults.size() < 6 && faulty_circuits.insert(circuit).second) faults.push_back(fault);
  }
  std::string Summary() const {
    std::string text = std::to_string(readings) + " readings in " + std::to_string(circuits) +
                       " circuits, each in " + std::to_string(wire_orders) +
                       " wire orders: " + std::to_string(false_readings) + " false, " +
                       std::to_string(wrong_reports) + " wrong reports, " +
                       std::to_string(differing_orders) +
                       " circuits read differently by wire order";
    for (const std::string& fault : faults) text += "\n\n" + fault;
    return text;
  }
  void Expect() const {
    EXPECT_EQ(false_readings + wrong_reports + differing_orders, 0) << Summary();
  }
};

// The readings that the meters allow, and beyond which a verdict is warranted.
struct Scale {
  Rational lowest;
  Rational highest;
};

Scale ScaleOf(const ComponentRecord& meter) {
  if (IsVoltmeter(meter.kind)) return {Rational(0), ExactValueOf(meter.rated_voltage)};
  const Rational range = ExactValueOf(meter.rated_current);
  // The dual galvanometer's needle goes over the stop only past half a division to the left.
  if (meter.kind == DualGalvanometer) return {-range * Rational(61, 60), range};
  if (meter.kind == SingleGalvanometer) return {-range, range};
  return {Rational(0), range};
}

// Holds one meter's report against its true value. Gives what is wrong, or nothing.
std::optional<std::string> FaultIn(const ComponentRecord& meter, const std::string& report,
                                   const Rational& value, const Rational& circuit_scale, Rule rule,
                                   int& readings) {
  const bool is_galvanometer = PrefixOf(meter.kind) == NamePrefix::Galvanometer;
  const auto [lowest, highest] = ScaleOf(meter);
  if (report.starts_with(reads)) {
    ++readings;
    const std::string unit = IsVoltmeter(meter.kind) ? "伏特" : "安培";
    const std::string shown =
        report.substr(reads.size(), report.size() - reads.size() - unit.size());
    if (value < lowest - tolerance - tolerance || value > highest + tolerance + tolerance) {
      return "a reading where a verdict is due";
    }
    if (rule == Rule::AllThirteenDigits) {
      if (shown != ShownText(value, 13)) return "a false reading";
      return std::nullopt;
    }
    // Below a millionth of a millionth of the source's voltage, or of the current that leaves the
    // source, 0 is as true as a pupil can tell.
    if (shown == "0" && Abs(value) < circuit_scale * ExactValueOf(1e-12)) return std::nullopt;
    for (int digits = 13; digits >= 1; --digits) {
      if (shown == ShownText(value, digits)) return std::nullopt;
    }
    return "a false reading";
  }
  if (report.ends_with("的测量范围！")) {
    if (value > highest || value < lowest) return std::nullopt;
    return "an over-range verdict that is not due";
  }
  if (report.find("相反") != std::string::npos ||
      report.find("负极电势大于正极电势") != std::string::npos) {
    if (!is_galvanometer && value.Sign() < 0) return std::nullopt;
    return "a reversed verdict that is not due";
  }
  // A current meter on a branch that carries nothing may be told to hang in no circuit.
  if (IsCurrentMeter(meter.kind) && value.Sign() == 0) return std::nullopt;
  return "no reading";
}

// Lets lamps burn out as they should, until the circuit is at peace. None where a lamp is too
// close to its threshold to tell.
std::optional<ExactAnalysis> Settle(Experiment& experiment) {
  ExactAnalysis truth(experiment);
  if (truth.IsShorted()) return truth;
  bool burnt = false;
  for (ComponentRecord& lamp : experiment.components) {
    if (lamp.kind != Lamp || lamp.state == lamp_burnt_out) continue;
    const Rational limit = ExactValueOf(lamp.rated_voltage) * Rational(11, 10);
    const Rational excess =
        Abs(truth.VoltageAcross(lamp.name).value_or(Rational(0))) - limit - tolerance;
    if (Abs(excess) < tolerance) return std::nullopt;
    if (excess.Sign() > 0) {
      lamp.state = lamp_burnt_out;
      burnt = true;
    }
  }
  return burnt ? Settle(experiment) : truth;
}

// Solves the circuit in several wire orders and holds every reading against the truth.
void CheckReadings(const Experiment& circuit, Rule rule, Dice& dice, const std::string& label,
                   Tally& tally) {
  Experiment settled = circuit;
  const std::optional<ExactAnalysis> truth = Settle(settled);
  if (!truth || circuit.wires.empty()) return;
  const std::string status = truth->IsShorted() ? shorted : truth->HasLoop() ? complete : no_loop;

  std::string first_hint;
  bool differs = false;
  for (int order = 0; order < wire_orders; ++order) {
    Experiment solved = circuit;
    if (order > 0) Rewire(solved, dice);
    const std::string hint = SolveCircuit(solved, LampDamageMode::BurnsOut).status_hint;
    if (order == 0 && hint.starts_with(too_complex)) return;
    const auto where = [&] {
      return label + "\nwires: " + WiringText(solved) + "\nvalues: " + ValuesText(solved) +
             "\nhint:" + hint;
    };
    if (order == 0) {
      ++tally.circuits;
      first_hint = hint;
    } else if (hint != first_hint && !differs) {
      differs = true;
      tally.Note(
          tally.differing_orders, label,
          "read differently by wire order: " + where() + "\nin the first order:" + first_hint);
    }
    if (!hint.starts_with(status) || solved.components != settled.components) {
      tally.Note(tally.wrong_reports, label, "a wrong status or other lamps burnt out: " + where());
      continue;
    }
    if (truth->IsShorted()) continue;

    for (const ComponentRecord& meter : settled.components) {
      std::optional<Rational> value;
      Rational circuit_scale = truth->SourceVoltage();
      if (IsVoltmeter(meter.kind)) {
        value = truth->VoltageAcross(meter.name);
        // Without a loop, a voltmeter whose ends are both on one side of the source is not read.
        if (!truth->HasLoop() && value && value->Sign() == 0) value.reset();
      } else if (IsCurrentMeter(meter.kind) && truth->HasLoop()) {
        value = truth->CurrentThroughMeter(meter.name);
        circuit_scale = truth->SourceCurrent();
      }
      if (!value) continue;
      const std::string report = ReportOf(meter.name, hint);
      const std::optional<std::string> fault =
          FaultIn(meter, report, *value, circuit_scale, rule, tally.readings);
      if (!fault) continue;
      tally.Note(*fault == "a false reading" ? tally.false_readings : tally.wrong_reports, label,
                 *fault + " of " + ToText(meter.name) + ": shown \"" + report + "\", true " +
                     ShownText(*value, 13) + " (" + ShownText(*value, 20) + ")\n" + where());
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
  };
  for (const auto& [value, digits, text] : cases) EXPECT_EQ(ShownText(value, digits), text);
}

// Readings worked out by hand: both the judge and the meter must give these texts.
TEST(ExactJudge, ReadsWhatIsWorkedOutByHand) {
  const char* const divider = "电源1∧ 电阻1∧ 电压表1∧; 电阻1∨ 电压表1∨ 电阻2∧; 电阻2∨ 电源1∨";
  const struct {
    const char* circuit;
    double volts;
    std::vector<double> ohms;
    const char* meter;
    const char* reading;
  } cases[] = {
      {divider, 3, {5, 330}, "电压表1", "0.04477611940299"},  // 3/67
      {divider, 1.5, {1, 220}, "电压表1", "0.006787330316742"},
      // A bridge all but balanced, the galvanometer and a resistor across it.
      {"电源1∧ 电阻1∧ 电阻3∧; 电阻1∨ 电阻2∧ 电流计1∧; 电流计1∨ 电阻5∧; 电阻3∨ 电阻4∧ 电阻5∨;"
       "电阻2∨ 电阻4∨ 电源1∨",
       6,
       {10, 20, 10.00001, 20, 5},
       "电流计1",
       "7.272723085402e-008"},
  };
  Dice dice(5);
  for (const auto& [circuit, volts, ohms, meter, reading] : cases) {
    Experiment experiment = Wired(circuit);
    FindComponent(experiment, source_name)->voltage = volts;
    for (int number = 0; const double value : ohms) {
      FindComponent(experiment, Name("电阻" + std::to_string(++number)))->resistance = value;
    }
    for (ComponentRecord& part : experiment.components) {
      if (IsCurrentMeter(part.kind)) part.rated_current = 1;
    }

    const ExactAnalysis truth(experiment);
    const ElementName name = Name(meter);
    const bool is_voltmeter = IsVoltmeter(FindComponent(experiment, name)->kind);
    const std::optional<Rational> value =
        is_voltmeter ? truth.VoltageAcross(name) : truth.CurrentThroughMeter(name);
    ASSERT_TRUE(value) << circuit;
    EXPECT_EQ(ShownText(*value, 13), reading) << circuit;
    std::set<std::string> reports;
    for (int order = 0; order < 20; ++order) {
      Rewire(experiment, dice);
      reports.insert(
          ReportOf(name, SolveCircuit(experiment, LampDamageMode::BurnsOut).status_hint));
    }
    EXPECT_THAT(reports, testing::ElementsAre(reads + reading + (is_voltmeter ? "伏特" : "安培")))
        << circuit;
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

// A value as a teacher types it: mostly a round or a standard one, now and then more decimals.
double OhmsAsTyped(Dice& dice) {
  static constexpr std::array standard = {1.0,   2.2,   3.3,   4.7,   5.0,   6.8,   10.0, 12.0,
                                          15.0,  20.0,  22.0,  33.0,  47.0,  50.0,  68.0, 100.0,
                                          150.0, 220.0, 330.0, 470.0, 680.0, 1000.0};
  switch (dice.Between(0, 3)) {
    case 0: return dice.Pick(standard);
    case 1: return Typed(dice.Between(10, 10'000), -1);
    case 2: return Typed(dice.Between(100, 1000), -dice.Between(0, 2));
    default: return Typed(dice.Between(100'000, 999'999), -dice.Between(3, 5));  // 3.14159
  }
}

double VoltsAsTyped(Dice& dice) {
  static constexpr std::array usual = {1.5, 3.0, 4.5, 6.0, 9.0, 12.0};
  switch (dice.Between(0, 2)) {
    case 0: return dice.Pick(usual);
    case 1: return Typed(dice.Between(15, 120), -1);
    default: return Typed(dice.Between(15'000, 120'000), -4);
  }
}

double WattsAsTyped(Dice& dice) {
  static constexpr std::array usual = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 5.0};
  switch (dice.Between(0, 2)) {
    case 0: return dice.Pick(usual);
    case 1: return Typed(dice.Between(1, 50), -1);
    default: return Typed(dice.Between(100, 5000), -3);
  }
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
    switch (part.kind) {
      case Source: part.voltage = VoltsAsTyped(dice); break;
      case Lamp:
        part.rated_voltage = dice.Pick(lamp_ratings);
        part.resistance = OhmsAsTyped(dice);
        break;
      case Resistor: part.resistance = OhmsAsTyped(dice); break;
      case Rheostat: part.resistance = dice.OneIn(2) ? dice.Pick(coils) : OhmsAsTyped(dice); break;
      case Motor:
        SetQuantity(part, Quantity::RatedVoltage, VoltsAsTyped(dice));
        SetQuantity(part, Quantity::RatedPower, WattsAsTyped(dice));
        break;
      case SingleAmmeter: part.rated_current = dice.Pick(ammeter_ranges); break;
      case SingleGalvanometer:
      case DualGalvanometer: part.rated_current = dice.Pick(galvanometer_ranges); break;
      case SingleVoltmeter: part.rated_voltage = dice.Pick(voltmeter_ranges); break;
      default: break;
    }
  }
  return experiment;
}

// Ranges from the tiny to the boundless, so that both readings and verdicts are seen.
void PlaceMeter(Netlist& netlist, Dice& dice, bool measures_current, Netlist::Node a,
                Netlist::Node b) {
  static constexpr std::array current_meters = {SingleAmmeter, DualAmmeter, SingleGalvanometer,
                                                DualGalvanometer};
  static constexpr std::array voltmeters = {SingleVoltmeter, DualVoltmeter};
  static constexpr std::array ranges = {1e9, 1e9, 1.0, 1e-3};
  const ComponentKind kind = measures_current ? dice.Pick(current_meters) : dice.Pick(voltmeters);
  if (dice.OneIn(4)) std::swap(a, b);
  ComponentRecord& meter = netlist.Add(kind, a, b);
  if (HasTwoRanges(kind)) return;
  (measures_current ? meter.rated_current : meter.rated_voltage) = dice.Pick(ranges);
}

double SourceVolts(Dice& dice) { return dice.OneIn(3) ? VoltsAsTyped(dice) : Spread(dice, 0, 8); }

// R3 = R1·R4/R2·(1 + ε), with ε from 1e-3 down to 1e-12, and typed with 15 digits.
Experiment NearlyBalancedBridge(Dice& dice) {
  double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
  do {
    r1 = Spread(dice, -4, 6);
    r2 = Spread(dice, -4, 6);
    r4 = Spread(dice, -4, 6);
    const double epsilon = Typed(dice.Between(1, 9), -dice.Between(4, 12));
    std::array<char, 32> typed;
    std::snprintf(typed.data(), typed.size(), "%.15g",
                  r1 * r4 / r2 * (1 + (dice.OneIn(2) ? epsilon : -epsilon)));
    r3 = ParseNumber(typed.data()).value();
  } while (r3 < 1e-6 || r3 > 1e9);

  Netlist netlist;
  const Netlist::Node plus = netlist.NewNode();
  const Netlist::Node minus = netlist.NewNode();
  const Netlist::Node m = netlist.NewNode();
  const Netlist::Node n = netlist.NewNode();
  netlist.Add(Source, plus, minus).voltage = SourceVolts(dice);
  for (const auto& [a, b, ohms] :
       {std::tuple{plus, m, r1}, {m, minus, r2}, {plus, n, r3}, {n, minus, r4}}) {
    Netlist::Node start = a;
    if (dice.OneIn(3)) {
      start = netlist.NewNode();
      PlaceMeter(netlist, dice, true, a, start);
    }
    netlist.Add(Resistor, start, b).resistance = ohms;
    if (dice.OneIn(3)) PlaceMeter(netlist, dice, false, start, b);
  }
  const Netlist::Node middle = dice.OneIn(3) ? n : netlist.NewNode();
  PlaceMeter(netlist, dice, true, m, middle);
  if (middle != n) netlist.Add(Resistor, middle, n).resistance = Spread(dice, -4, 6);
  if (dice.OneIn(2)) PlaceMeter(netlist, dice, false, m, n);
  return netlist.BuildShuffled(dice);
}

// Two to four stages in series, a stage being a resistor or two side by side, whose values lie up
// to fifteen powers of ten apart, with the meters across and between them.
Experiment SteepDivider(Dice& dice) {
  Netlist netlist;
  std::vector<Netlist::Node> nodes = {netlist.NewNode()};
  const Netlist::Node minus = netlist.NewNode();
  for (int stage = dice.Between(2, 4); stage > 0; --stage) {
    const Netlist::Node from = nodes.back();
    const Netlist::Node to = stage == 1 ? minus : netlist.NewNode();
    for (int side = dice.OneIn(3) ? 2 : 1; side > 0; --side) {
      Netlist::Node start = from;
      if (dice.OneIn(3)) {
        start = netlist.NewNode();
        PlaceMeter(netlist, dice, true, from, start);
      }
      netlist.Add(Resistor, start, to).resistance = Spread(dice, -6, 8);
    }
    nodes.push_back(to);
  }
  netlist.Add(Source, nodes.front(), minus).voltage = SourceVolts(dice);
  for (int i = dice.Between(1, 3); i > 0; --i) {
    const Netlist::Node a = dice.Pick(nodes);
    const Netlist::Node b = dice.Pick(nodes);
    if (a != b) PlaceMeter(netlist, dice, false, a, b);
  }
  return netlist.BuildShuffled(dice);
}

TEST(ExactReadings, SchoolCircuitsShowThirteenTrueDigits) {
  Tally tally;
  for (const Topology topology : {Topology::SeriesParallel, Topology::SingleBridge}) {
    for (int seed = 0; seed < Rounds(500); ++seed) {
      Dice dice(seed);
      const Experiment circuit = SchoolCircuit(topology, seed, dice);
      CheckReadings(circuit, Rule::AllThirteenDigits, dice,
                    "topology " + std::to_string(static_cast<int>(topology)) + ", seed " +
                        std::to_string(seed),
                    tally);
    }
  }
  EXPECT_GT(tally.readings, Rounds(300)) << "too few readings to prove anything";
  tally.Expect();
}

TEST(ExactReadings, NearlyBalancedBridgesShowNoFalseDigit) {
  Tally tally;
  for (int seed = 0; seed < Rounds(300); ++seed) {
    Dice dice(seed);
    CheckReadings(NearlyBalancedBridge(dice), Rule::NoFalseDigit, dice,
                  "seed " + std::to_string(seed), tally);
  }
  EXPECT_GT(tally.readings, Rounds(300)) << "too few readings to prove anything";
  tally.Expect();
}

TEST(ExactReadings, SteepDividersShowNoFalseDigit) {
  Tally tally;
  for (int seed = 0; seed < Rounds(300); ++seed) {
    Dice dice(seed);
    CheckReadings(SteepDivider(dice), Rule::NoFalseDigit, dice, "seed " + std::to_string(seed),
                  tally);
  }
  EXPECT_GT(tally.readings, Rounds(300)) << "too few readings to prove anything";
  tally.Expect();
}

}  // namespace
}  // namespace ferrowen
