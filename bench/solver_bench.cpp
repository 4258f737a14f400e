// The solver runs on every mouse move of a drag, so it has to take microseconds.
#include <benchmark/benchmark.h>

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

void Solve(benchmark::State& state, Experiment experiment) {
  for (auto _ : state) benchmark::DoNotOptimize(SolveCircuit(experiment, LampDamageMode::BurnsOut));
}

BENCHMARK_CAPTURE(Solve, ladder_40, Ladder(40))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solve, wheel_40, Wheel(40))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solve, ladder_1000, Ladder(1000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, ladder_40_on_a_half, LadderOnAHalf(40))->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ferrowen
