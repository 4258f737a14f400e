// The solver runs on every mouse move of a drag, so it has to take microseconds.
#include <benchmark/benchmark.h>

#include <array>

#include "solver/solver.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

// Rails and rungs, which the rules can only take from the far end, one pair in each pass.
Experiment Ladder(int resistors) {
  Netlist netlist;
  netlist.Add(ComponentKind::Source, 1, 0);
  for (int node = 1; node <= resistors / 2; ++node) {
    netlist.Add(ComponentKind::Resistor, node, node + 1);
    netlist.Add(ComponentKind::Resistor, node + 1, 0);
  }
  return netlist.Build();
}

// A voltmeter across the source reads exactly a half of its last digit, which only fractions can
// tell, so the ladder is solved a second time in them.
Experiment LadderOnAHalf(int resistors) {
  Netlist netlist;
  netlist.Add(ComponentKind::Source, 1, 0).voltage = 1.0000000000005;
  for (int node = 1; node <= resistors / 2; ++node) {
    netlist.Add(ComponentKind::Resistor, node, node + 1).resistance = 3.3;
    netlist.Add(ComponentKind::Resistor, node + 1, 0).resistance = 4.7;
  }
  netlist.Add(ComponentKind::SingleVoltmeter, 1, 0).rated_voltage = 3;
  return netlist.Build();
}

// A rim and spokes, to which no rule applies.
Experiment Wheel(int resistors) {
  const int spokes = resistors / 2;
  Netlist netlist;
  netlist.Add(ComponentKind::Source, 1, 0);
  for (int node = 1; node <= spokes; ++node) {
    netlist.Add(ComponentKind::Resistor, node, node % spokes + 1);
    netlist.Add(ComponentKind::Resistor, node, 0);
  }
  return netlist.Build();
}

// Lamps side by side across the source, every one of them over its limit, and by how much
// depending on its rating.
Experiment OverloadedLamps(int lamps) {
  static constexpr std::array ratings = {2.5, 3.8, 6.0, 6.3, 3.0, 4.5};
  Netlist netlist;
  netlist.Add(ComponentKind::Source, 1, 0).voltage = 12;
  for (int lamp = 0; lamp < lamps; ++lamp) {
    netlist.Add(ComponentKind::Lamp, 1, 0).rated_voltage =
        ratings[static_cast<std::size_t>(lamp) % ratings.size()];
  }
  return netlist.Build();
}

// Until the last lamp has burnt out, from a fresh copy each time.
void BurnOut(benchmark::State& state, const Experiment& experiment) {
  for (auto _ : state) {
    state.PauseTiming();
    Experiment fresh = experiment;
    state.ResumeTiming();
    benchmark::DoNotOptimize(SolveCircuit(fresh, LampDamageMode::BurnsOut));
  }
}

void Solve(benchmark::State& state, Experiment experiment) {
  for (auto _ : state) benchmark::DoNotOptimize(SolveCircuit(experiment, LampDamageMode::BurnsOut));
}

BENCHMARK_CAPTURE(Solve, ladder_40, Ladder(40))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solve, wheel_40, Wheel(40))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solve, ladder_1000, Ladder(1000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, ladder_40_on_a_half, LadderOnAHalf(40))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BurnOut, lamps_100, OverloadedLamps(100))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BurnOut, lamps_1000, OverloadedLamps(1000))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrowen
