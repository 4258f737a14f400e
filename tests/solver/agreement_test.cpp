// Whatever the solver shows for a random circuit, nodal analysis must agree with.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "nodal_analysis.h"
#include "random_circuits.h"
#include "reports.h"
#include "solver/solver.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr double accuracy = NodalAnalysis::accuracy;

std::optional<double> ReadingIn(const std::string& report) {
  const std::string start = "测量值为：";
  if (!report.starts_with(start)) return std::nullopt;
  // std::stod stops at the first character that is not part of a number, so the unit after the
  // reading is ignored.
  return std::stod(report.substr(start.size()));
}

// Holds a report against the true value. At a bound, either side will do.
void ExpectReport(const ComponentRecord& meter, const std::string& report, double value) {
  const bool centre_zero = PrefixOf(meter.kind) == NamePrefix::Galvanometer;
  const double range = IsVoltmeter(meter.kind) ? meter.rated_voltage : meter.rated_current;
  // A centre-zero meter reads both ways, so only the size of the value counts against its range.
  // For other meters the sign stays: a current of -0.2 is below zero, which belongs in the last
  // branch and not among the readings.
  const double size = centre_zero ? std::abs(value) : value;
  if (const std::optional<double> reading = ReadingIn(report)) {
    // A dual galvanometer may still give a reading up to a sixtieth of its range beyond the end;
    // other meters stop at the range itself.
    const double half_division = meter.kind == ComponentKind::DualGalvanometer ? range / 60 : 0;
    EXPECT_NEAR(*reading, value, accuracy);
    EXPECT_GT(size, -accuracy);
    EXPECT_LT(size, range + half_division + accuracy);
    EXPECT_THAT(report, Not(AnyOf(HasSubstr("e-01"), HasSubstr("-0安"), HasSubstr("-0伏"))));
  } else if (report.ends_with("的测量范围！")) {
    EXPECT_GT(size, range - accuracy);
  } else {
    EXPECT_THAT(report, HasSubstr("真实结果！"));
    EXPECT_LT(size, accuracy);
  }
}

// How many of the bounds a value is above; where it is too close to tell, either count.
auto BandOf(double value, std::initializer_list<double> bounds) {
  // Counting just below and just above the value gives two answers only where a bound lies between
  // them. With bounds 1 and 2, a value of 1.5 must give 1, while 2 may give 1 or 2.
  const auto count = [&](double v) {
    return std::ranges::count_if(bounds, [v](double bound) { return v > bound; });
  };
  return AnyOf(count(value - accuracy), count(value + accuracy));
}

void ExpectMotor(const ComponentRecord& motor, MotorMotion motion, double voltage) {
  const double rating = motor.rated_voltage;
  // Turns a period back into a speed step, as a faster motor has a shorter period. At a rating of
  // 3 the bounds are 0, 1 and 2, so 1.5 volts is above two of them and needs the period 200. A
  // period outside the table makes `at` throw.
  const std::map<int, int> speed_of = {{0, 0}, {600, 1}, {200, 2}, {70, 3}};
  EXPECT_THAT(speed_of.at(motion.period), BandOf(std::abs(voltage), {0, rating / 3, rating / 1.5}));
  EXPECT_EQ(motion.forwards, motion.period > 0 && voltage > 0);
}

void ExpectAmmeter(const ComponentRecord& meter, const std::string& report,
                   const NodalAnalysis& truth) {
  const double current = truth.CurrentThroughMeter(meter.name);
  const bool claims_nothing = report.empty() || report.starts_with("某端空接");
  if (!truth.IsBypassed(meter.name)) {
    if (!claims_nothing || std::abs(current) > accuracy) ExpectReport(meter, report, current);
  } else if (std::abs(current) > accuracy) {
    // For a bypassed meter only a reading of 0 is wrong while current flows. A report without a
    // reading gives an empty optional, which is unequal to 0.0 and passes.
    EXPECT_NE(ReadingIn(report), 0.0);
  }
}

void ExpectComponent(const ComponentRecord& part, const Solution& solution,
                     const NodalAnalysis& truth) {
  SCOPED_TRACE(ToText(part.name));
  const bool flows = truth.HasLoop() && !truth.IsShorted();
  const std::optional<double> across = truth.VoltageAcross(part.name);
  // Without a loop, or with the source shorted, lamps and motors must show nothing, whatever nodal
  // analysis finds across them.
  const double voltage = flows ? across.value_or(0) : 0;
  const std::string report = ReportOf(part.name, solution.status_hint);

  if (part.kind == ComponentKind::Lamp && part.state == lamp_burnt_out) {
    EXPECT_EQ(solution.Glow(part.name), LampGlow::BurntOut);
  } else if (part.kind == ComponentKind::Lamp) {
    EXPECT_THAT(static_cast<int>(solution.Glow(part.name)),
                BandOf(std::abs(voltage), {part.rated_voltage / 3, part.rated_voltage / 1.5}));
  } else if (part.kind == ComponentKind::Motor) {
    ExpectMotor(part, solution.Motion(part.name), voltage);
  } else if (IsCurrentMeter(part.kind) && flows) {
    ExpectAmmeter(part, report, truth);
  } else if (IsVoltmeter(part.kind) && across && !truth.IsShorted() &&
             (flows || std::abs(*across) > accuracy)) {
    // A voltmeter can read without a closed loop, so it is held to `across` and not to `voltage`,
    // which is 0 then. If nothing flows and the value is too small to tell from 0, the last branch
    // applies.
    ExpectReport(part, report, *across);
  } else {
    EXPECT_THAT(report, AnyOf("", StartsWith("某端空接")));
  }
}

// Lets lamps burn out until the circuit is at peace: the one furthest over its limit first, and
// then the circuit is solved again. Gives up if a lamp is too close to its limit to tell, or two
// are too close to each other.
std::optional<NodalAnalysis> Settle(Experiment& experiment) {
  // Each pass either returns or burns out one more lamp, and burnt lamps are skipped, so the loop
  // ends. The analysis is built anew each time because a lost lamp changes the voltage across the
  // others.
  for (;;) {
    const NodalAnalysis truth(experiment);
    if (truth.IsShorted()) return truth;
    ComponentRecord* furthest = nullptr;
    std::vector<double> overloads;  // volts / rated volts of every lamp above its limit
    for (ComponentRecord& lamp : experiment.components) {
      if (lamp.kind != ComponentKind::Lamp || lamp.state == lamp_burnt_out) continue;
      const double volts = std::abs(truth.VoltageAcross(lamp.name).value_or(0));
      const double excess = volts - 1.1 * lamp.rated_voltage;
      if (std::abs(excess) < accuracy) return std::nullopt;
      if (excess < 0) continue;
      const double overload = volts / lamp.rated_voltage;
      // The front of `overloads` is always the ratio of `furthest`. At 3.6 volts a lamp rated 3 is
      // over its limit of 3.3 and has the ratio 1.2; one rated 6 at 6.9 has 1.15 and goes behind
      // it.
      if (!furthest || overload > overloads.front()) {
        furthest = &lamp;
        overloads.insert(overloads.begin(), overload);
      } else {
        overloads.push_back(overload);
      }
    }
    if (!furthest) return truth;
    const auto close = [&](double overload) {
      return std::abs(overload - overloads.front()) < accuracy * overloads.front();
    };
    // The return above for a missing `furthest` also ensures that the list is not empty, without
    // which begin() + 1 would be invalid.
    if (std::any_of(overloads.begin() + 1, overloads.end(), close)) return std::nullopt;
    furthest->state = lamp_burnt_out;
  }
}

void ExpectAgreement(Topology topology) {
  const int rounds = Rounds(2000);
  int carrying = 0;
  for (int seed = 0; seed < rounds && !testing::Test::HasFailure(); ++seed) {
    Experiment expected = RandomCircuit(topology, seed);
    // Two copies of one circuit: the solver burns lamps out in this one and Settle does so in
    // `expected`, so that comparing them afterwards shows whether the same lamps went.
    Experiment solved = expected;
    const Solution solution = SolveCircuit(solved, LampDamageMode::BurnsOut);
    const std::string& hint = solution.status_hint;
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + WiringText(solved) + hint);

    const std::optional<NodalAnalysis> truth = Settle(expected);
    // Only a tangle may be turned down as too complex. For the other topologies that hint runs
    // into the check of the opening words and fails.
    const bool may_give_up = topology == Topology::Tangle;
    if (!truth || solved.wires.empty() ||
        (may_give_up && hint.starts_with(" 提示：电路结构超出"))) {
      continue;
    }
    EXPECT_THAT(hint, StartsWith(truth->IsShorted() ? " 错误：电源正负极短接！"
                                 : truth->HasLoop() ? " 提示：电路畅通。"
                                                    : " 提示：电源没有形成回路。"));
    EXPECT_TRUE(solved == expected) << "other lamps burnt out";
    for (const ComponentRecord& part : expected.components) ExpectComponent(part, solution, *truth);
    carrying += hint.starts_with(complete);
  }
  // Skipped seeds still count as rounds, so a solver that gives up too often fails here even if
  // all it does show is right.
  EXPECT_GT(carrying, rounds / 4) << "too few circuits carry current to prove anything";
}

TEST(Agreement, SeriesParallelCircuits) { ExpectAgreement(Topology::SeriesParallel); }
TEST(Agreement, SingleBridges) { ExpectAgreement(Topology::SingleBridge); }
TEST(Agreement, TanglesThatAreWithinTheRules) { ExpectAgreement(Topology::Tangle); }

}  // namespace
}  // namespace ferrowen
