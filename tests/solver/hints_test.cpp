// The exact texts, thresholds and needle positions that a pupil sees.
#include <gmock/gmock.h>

#include "reports.h"
#include "solver/solver.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

using enum ComponentKind;

// Wires small circuits from text or a netlist, solves them, and holds the hint, needles, glow and
// motion against literal expected values. A Bench owns one experiment: a test alters its parts by
// name, then solves it and reads the result. A solve in the default BurnsOut mode can leave a lamp
// burnt out in that experiment, so the order of solves on one Bench matters. A name used as an
// index must belong to a part of the experiment, since the pointer found is dereferenced at once.
struct Bench {
  explicit Bench(std::string_view nodes) : experiment(Wired(nodes)) {}

  ComponentRecord& operator[](std::string_view name) {
    return *FindComponent(experiment, Name(name));
  }
  Solution Solve(LampDamageMode mode = LampDamageMode::BurnsOut) {
    return SolveCircuit(experiment, mode);
  }
  std::string Hint() { return Solve().status_hint; }

  Experiment experiment;
};

// The source gives 6 V, a lamp has 10 Ω, a resistor 100 Ω and a rheostat twice 25 Ω.
TEST(Hints, ForEachKindOfCircuit) {
  // The numbers follow from the values above. Galvanometer, lamp and resistor in series pass 6 V /
  // 110 Ω = 0.0545 A, and the lamp's share is 10/110 of 6 V = 0.545 V. The rheostat's two halves
  // divide 6 V into 3 V, and 电阻1 in the voltmeter's lead takes nothing off, as no current runs
  // there. Two ammeters side by side split the lamp's 0.6 A into 0.3 A each.
  const std::pair<const char*, std::string> cases[] = {
      {"电源1∧; 电灯1∧", ""},
      {"电灯1∧ 电阻1∧", " 提示：电源没有加入,没有形成电路。"},
      {"电源1∧ 电灯1∧", no_loop},
      {"电源1∧ 电源1∨", shorted},
      {"电源1∧ 电灯1∧; 电灯1∨ 电流表1∧; 电流表1∨ 电源1∨", complete + "   电流表1测量值为：0.6安培"},
      {"电源1∧ 电流计1∧; 电流计1∨ 电灯1∧ 电压表1∧; 电灯1∨ 电压表1∨ 电阻1∧; 电阻1∨ 电源1∨",
       complete +
           "   电压表1测量值为：0.5454545454545伏特   电流计1测量值为：0.05454545454545安培"},
      {"电源1∧ 变阻器1左∧; 变阻器1右∨ 电源1∨ 电压表1∨; 变阻器1左∨ 电阻1∧; 电阻1∨ 电压表1∧",
       complete + "   电压表1测量值为：3伏特"},
      {"电源1∧ 电灯1∧ 电压表1∧ 电流表1∧; 电灯1∨ 电源1∨",
       complete + "   电压表1某端空接或者与无效电路连接。   电流表1某端空接或者与无效电路连接。"},
      {"电源1∧ 开关1∧ 电压表1∧ 电压表2∨; 开关1∨ 电灯1∧ 电压表1∨ 电压表2∧; 电灯1∨ 电源1∨",
       no_loop + "   电压表1测量值为：6伏特   电压表2负极电势大于正极电势，无法测得真实结果！"},
      // Ammeters side by side share the current; in any other loop it is indefinite.
      {"电源1∧ 电流表1∧ 电流表2∧; 电流表1∨ 电流表2∨ 电灯1∧; 电灯1∨ 电源1∨",
       complete + "   电流表1测量值为：0.3安培   电流表2测量值为：0.3安培"},
      {"电源1∧ 电阻1∧; 电阻1∨ 电流表1∧ 电流表2∧; 电流表1∨ 电流表3∧ 电灯1∧;"
       "电流表2∨ 电流表3∨ 电灯2∧; 电灯1∨ 电灯2∨ 电源1∨",
       complete + "   电流表1某端空接或者与无效电路连接。   电流表2某端空接或者与无效电路连接。" +
           "   电流表3某端空接或者与无效电路连接。"},
      // A balanced bridge, without rounding noise.
      {"电源1∧ 电灯1∧ 电灯2∧; 电灯1∨ 电阻1∧ 电流计1∧; 电灯2∨ 电阻2∧ 电流计1∨; 电阻1∨ 电阻2∨ 电源1∨",
       complete + "   电流计1测量值为：0安培"},
  };
  for (const auto& [circuit, hint] : cases) EXPECT_EQ(Bench(circuit).Hint(), hint) << circuit;
}

TEST(Hints, BeyondTheRulesEverythingIsAtRest) {
  Bench bench(
      "电源1∧ 电灯1∧ 电灯2∧ 电动机1∧ 电压表1∧; 电灯1∨ 电阻1∧ 电阻3∧; 电灯2∨ 电阻2∧ 电阻3∨;"
      "电阻1∨ 电阻2∨ 电动机1∨ 电压表1∨ 电源1∨");
  // The motor and the voltmeter lie straight across the source, so their 6 V would be plain
  // without solving the bridge beside them. Period 0 and needle 0 show that the refusal covers the
  // whole circuit and not just the bridge.
  const Solution solution = bench.Solve();
  EXPECT_EQ(solution.status_hint, too_complex);
  EXPECT_EQ(solution.Motion(Name("电动机1")).period, 0);
  EXPECT_EQ(solution.Needle(Name("电压表1")), 0);
}

TEST(Meters, TextsAndNeedles) {
  struct Case {
    ComponentKind kind;
    double range;
    double value;
    // The dual kinds count divisions: 0.3 of 0.6 A is 30 of 60, and a dual galvanometer has 30 to
    // each side. The single kinds know a few positions: 0 at rest, 1 up to half the range, 2
    // beyond half, 3 at the full range and 4 past it, with the sign reversed on a galvanometer.
    // Ammeters and voltmeters show -1 for any reversed value here.
    int needle;
    std::string report;
  };
  const std::string too_many_amperes = "电流超出了电流表1的测量范围！";
  const std::string off_the_galvanometer = "电流超出了电流计1的测量范围！";
  const std::string too_many_volts = "两端电压超出了电压表1的测量范围！";
  const std::string current_reversed = "的电流方向与默认方向相反，无法测出真实结果！";
  const std::string voltage_reversed = "负极电势大于正极电势，无法测出真实结果！";
  // Several rows sit within 1e-7 of a bound, which still counts as on it: 1.50000005 is in the
  // lower half of 3, 2.99999995 is full scale, but 3.0000002 is off it. A division rounds to the
  // nearest, a half upwards: 0.125 of 15 V is 0.5 of 60 divisions and gives 1. The dual
  // galvanometer is not symmetric: -1.01 A is still read, 1.01 A is not.
  const Case cases[] = {
      {SingleAmmeter, 3, 5e-8, 0, "测量值为：5e-008安培"},
      {SingleAmmeter, 3, 1.50000005, 1, "测量值为：1.50000005安培"},
      {SingleAmmeter, 3, 2.9, 2, "测量值为：2.9安培"},
      {SingleAmmeter, 3, 2.99999995, 3, "测量值为：2.99999995安培"},
      {SingleAmmeter, 3, 3.0000002, 4, too_many_amperes},
      {SingleAmmeter, 3, -0.2, -1, current_reversed},
      {DualAmmeter, 0.6, 0.0025, 0, "测量值为：0.0025安培"},
      {DualAmmeter, 0.6, 0.3, 30, "测量值为：0.3安培"},
      {DualAmmeter, 0.6, 0.61, 61, too_many_amperes},
      {DualAmmeter, 0.6, -0.1, -1, current_reversed},
      {SingleGalvanometer, 1, -0.3, -1, "测量值为：-0.3安培"},
      {SingleGalvanometer, 1, -0.7, -2, "测量值为：-0.7安培"},
      {SingleGalvanometer, 1, -1, -3, "测量值为：-1安培"},
      {SingleGalvanometer, 1, -1.5, -4, off_the_galvanometer},
      {DualGalvanometer, 1, -0.5, -15, "测量值为：-0.5安培"},
      {DualGalvanometer, 1, -1.01, -30, "测量值为：-1.01安培"},
      {DualGalvanometer, 1, -1.02, -31, off_the_galvanometer},
      {DualGalvanometer, 1, 1.01, 31, off_the_galvanometer},
      {DualGalvanometer, 1e-6, 1.09e-6, 30, "测量值为：1.09e-006安培"},
      {SingleVoltmeter, 10, 5, 1, "测量值为：5伏特"},
      {SingleVoltmeter, 10, 10, 3, "测量值为：10伏特"},
      {SingleVoltmeter, 10, 10.5, 4, too_many_volts},
      {SingleVoltmeter, 10, -1, -1, voltage_reversed},
      {DualVoltmeter, 15, 0.125, 1, "测量值为：0.125伏特"},
      {DualVoltmeter, 3, 3.1, 61, too_many_volts},
  };
  for (const Case& c : cases) {
    // The meter is across or in series with 1 Ω, or 100 Ω for the smallest currents.
    const double ohms = std::abs(c.value) < 1e-6 ? 100 : 1;
    Netlist netlist;
    // Scaling by the resistance makes the current equal to the wanted value: 5e-8 A through 100 Ω
    // takes 5e-6 V.
    netlist.Add(Source, 1, 0).voltage = std::abs(c.value) * ohms;
    const Netlist::Node far_end = IsVoltmeter(c.kind) ? 0 : 2;
    netlist.Add(Resistor, IsVoltmeter(c.kind) ? 1 : 2, 0).resistance = ohms;
    // A negative value comes from turning the meter round, so the source's voltage stays positive.
    ComponentRecord& meter =
        c.value < 0 ? netlist.Add(c.kind, far_end, 1) : netlist.Add(c.kind, 1, far_end);
    // Both ratings get the range, so a row need not say which of them its kind of meter goes by.
    meter.rated_current = meter.rated_voltage = c.range;

    Experiment experiment = netlist.Build();
    const Solution solution = SolveCircuit(experiment, LampDamageMode::BurnsOut);
    EXPECT_EQ(solution.status_hint, complete + "   " + ToText(meter.name) + c.report);
    EXPECT_EQ(solution.Needle(meter.name), c.needle) << solution.status_hint;
  }
}

TEST(Meters, StayTrueBesideATinyResistance) {
  // 6 V over 0.1 + 999.9 Ω is exactly 0.006 A. In the second row the tiny resistance makes the
  // current smaller than 1 A by about 1e-15, which is beyond the 13 digits of a reading, so it
  // shows as 1.
  const std::tuple<double, double, double, const char*> cases[] = {{6, 0.1, 999.9, "0.006"},
                                                                   {1e9, 1e-6, 1e9, "1"}};
  for (const auto& [volts, tiny, large, amperes] : cases) {
    Bench bench("电源1∧ 电流表1∧; 电流表1∨ 电阻1∧; 电阻1∨ 电阻2∧; 电阻2∨ 电源1∨");
    bench["电源1"].voltage = volts;
    bench["电阻1"].resistance = tiny;
    bench["电阻2"].resistance = large;
    EXPECT_EQ(bench.Hint(), complete + "   电流表1测量值为：" + amperes + "安培");
  }
}

TEST(Meters, ShowOnlyTrueDigitsWhateverTheOrderOfTheWires) {
  const char* const divider = "电源1∧ 电阻1∧ 电压表1∧; 电阻1∨ 电压表1∨ 电阻2∧; 电阻2∨ 电源1∨";
  // In the bridge at 1e9 V both arms divide by 1 to 10, so the reading is exactly 0, though 0.1
  // and 0.7 have no exact double and the high voltage would magnify any error. In the last circuit
  // 6.000003 V is chosen by the sums: 3.000003 A through the first 1 Ω leaves exactly 3 V for the
  // other two resistors.
  const struct {
    const char* circuit;
    double volts;
    std::vector<double> ohms;
    const char* report;
  } cases[] = {
      {divider, 6, {1, 9999}, "电压表1测量值为：0.0006伏特"},
      // 3/67 and 1.5/221, from potentials near the source's voltage.
      {divider, 3, {5, 330}, "电压表1测量值为：0.04477611940299伏特"},
      {divider, 1.5, {1, 220}, "电压表1测量值为：0.006787330316742伏特"},
      // Nearly balanced: the current comes from potentials near 4 V, and 10.00001 Ω is the
      // decimal that was typed, not the nearest double.
      {"电源1∧ 电阻1∧ 电阻3∧; 电阻1∨ 电阻2∧ 电流计1∧; 电流计1∨ 电阻5∧; 电阻5∨ 电阻3∨ 电阻4∧; "
       "电阻2∨ 电阻4∨ 电源1∨",
       6,
       {10, 20, 10.00001, 20, 5},
       "电流计1测量值为：7.272723085402e-008安培"},
      // Rounded twice, 2/13 would end in 1.
      {divider, 6, {1, 38}, "电压表1测量值为：0.1538461538462伏特"},
      {"电源1∧ 电阻1∧ 电阻3∧; 电阻1∨ 电阻2∧ 电压表1∧; 电阻3∨ 电阻4∧ 电压表1∨; 电阻2∨ 电阻4∨ 电源1∨",
       1e9,
       {0.1, 1, 0.7, 7},
       "电压表1测量值为：0伏特"},
      // 3 V over 1 MΩ, beside 3 A.
      {"电源1∧ 电阻1∧; 电阻1∨ 电阻2∧ 电流表1∧; 电流表1∨ 电阻3∧; 电阻2∨ 电阻3∨ 电源1∨",
       6.000003,
       {1, 1, 1e6},
       "电流表1测量值为：3e-006安培"},
  };
  Dice dice(1);
  for (const auto& [circuit, volts, ohms, report] : cases) {
    Bench bench(circuit);
    bench["电源1"].voltage = volts;
    // The values go to 电阻1, 电阻2 and so on in the order listed.
    for (int number = 0; const double value : ohms) {
      bench["电阻" + std::to_string(++number)].resistance = value;
    }
    // Each round shuffles the wires that the round before left, and the first order that changes
    // the text ends the test with its wiring printed.
    for (int round = 0; round < 20; ++round) {
      dice.Shuffle(bench.experiment.wires);
      ASSERT_EQ(bench.Hint(), complete + "   " + report) << WiringText(bench.experiment);
    }
  }
}

TEST(Meters, AShortCircuitPegsOnlyTheMetersThatItPassesThrough) {
  const std::string meters =
      "电源1∧ 电流表1∧ 电流表2∧; 电流表1∨ 电流计1∨ 电灯1∧; 电流计1∧ 电源1∨ 电阻1∨; 电流表2∨ 电阻1∧";
  Solution solution = Bench(meters).Solve();
  EXPECT_EQ(solution.status_hint, shorted);
  // The short runs through 电流表1 from ∧ to ∨ and then through 电流计1 from ∨ to ∧, hence 4 and -4.
  // 电流表2 has 100 Ω behind it, so it lies outside the short and gets no entry at all.
  EXPECT_EQ(solution.needles,
            (std::map<ElementName, int>{{Name("电流表1"), 4}, {Name("电流计1"), -4}}));

  // A bare wire across the source now carries the short past both meters.
  solution = Bench(meters + "; 电源1∧ 电源1∨").Solve();
  EXPECT_THAT(solution.needles, testing::IsEmpty());
}

TEST(LampsAndMotors, AVoltageOnAThresholdIsInTheLowerBand) {
  // Each second value passes its threshold by 2e-7, twice the allowance. The lamp is wired
  // backwards, which must not change its glow, and it lies beside the motor, so the motor keeps
  // its 70 even when the lamp burns out.
  const std::tuple<double, LampGlow, int> cases[] = {
      {2, LampGlow::Off, 600},     {2.0000002, LampGlow::Dim, 200},
      {4, LampGlow::Dim, 200},     {4.0000002, LampGlow::Bright, 70},
      {6.6, LampGlow::Bright, 70}, {6.6000002, LampGlow::BurntOut, 70}};
  for (const auto& [voltage, glow, period] : cases) {
    Bench bench("电源1∧ 电灯1∨ 电动机1∧; 电源1∨ 电灯1∧ 电动机1∨");
    bench["电源1"].voltage = voltage;
    const Solution solution = bench.Solve();
    EXPECT_EQ(solution.Glow(Name("电灯1")), glow) << voltage;
    EXPECT_EQ(solution.Motion(Name("电动机1")), (MotorMotion{period, true})) << voltage;
  }
}

TEST(LampsAndMotors, AnOverloadedLampOpensTheCircuitUnlessDamageIsOnlyShown) {
  Bench bench("电源1∧ 电灯1∧; 电灯1∨ 电源1∨");
  bench["电源1"].voltage = 10;

  const Solution only_shown = bench.Solve(LampDamageMode::PictureOnly);
  EXPECT_EQ(only_shown.status_hint, complete);
  EXPECT_EQ(only_shown.Glow(Name("电灯1")), LampGlow::BurntOut);
  // PictureOnly shows the damage without writing it to the lamp, so the next solve still starts
  // from a usable one.
  EXPECT_EQ(bench["电灯1"].state, lamp_usable);

  EXPECT_EQ(bench.Hint(), no_loop);
  bench["电源1"].voltage = 6;
  // At 6 V a sound lamp would be bright, so this result comes from the state that the solve at 10
  // V left behind. PictureOnly goes by the voltage alone and shows it bright again.
  EXPECT_EQ(bench.Solve().Glow(Name("电灯1")), LampGlow::BurntOut);
  EXPECT_EQ(bench.Solve(LampDamageMode::PictureOnly).Glow(Name("电灯1")), LampGlow::Bright);
}

}  // namespace
}  // namespace ferrowen
