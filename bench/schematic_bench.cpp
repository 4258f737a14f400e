// How long it takes to derive a circuit diagram and lay it out, without painting.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "schematic/derive/derive.h"
#include "schematic/draw/diagram.h"
#include "schematic/judge/random_circuits.h"

namespace ferrowen {
namespace {

constexpr int component_count = 40;

int CountThreeTerminalRheostats(const Schematic& schematic) {
  return static_cast<int>(std::ranges::count_if(schematic.rheostat_modes, [](const auto& entry) {
    return entry.second == RheostatMode::ThreeTerminals;
  }));
}

// Random circuits of the right size whose diagrams show every component and satisfy `is_wanted`.
template <typename Grow, typename Predicate>
std::vector<Experiment> PickCircuits(Grow grow, Predicate is_wanted) {
  constexpr std::size_t circuit_count = 20;
  std::vector<Experiment> circuits;
  for (int seed = 0; circuits.size() < circuit_count; ++seed) {
    Dice dice(seed);
    Experiment experiment = grow(dice);
    if (experiment.components.size() != component_count) continue;
    const auto result = DeriveSchematic(experiment);
    const Schematic* const schematic = std::get_if<Schematic>(&result);
    if (schematic && is_wanted(*schematic) &&
        LayOutDiagram(*schematic).symbols.size() == component_count) {
      circuits.push_back(std::move(experiment));
    }
  }
  return circuits;
}

// One iteration is one circuit.
void DeriveAndLayOut(benchmark::State& state, const std::vector<Experiment>& circuits) {
  std::size_t next = 0;
  for (auto _ : state) {
    const Experiment& experiment = circuits[next++ % circuits.size()];
    benchmark::DoNotOptimize(LayOutDiagram(std::get<Schematic>(DeriveSchematic(experiment))));
  }
}

// The aim is under 1 ms.
void FortyComponents(benchmark::State& state) {
  static const auto circuits = PickCircuits([](Dice& dice) { return RandomNest(dice, 4); },
                                            [](const Schematic&) { return true; });
  DeriveAndLayOut(state, circuits);
}
BENCHMARK(FortyComponents)->Unit(benchmark::kMicrosecond);

// Pair blocks alone have a three-terminal element as both their first and their last member, and
// other members between.
bool HasPairBlock(const Schematic& schematic) {
  return std::ranges::any_of(schematic.blocks, [](const BlockRecord& block) {
    const std::vector<TerminalId>& members = block.composition.members;
    return !HasOtherTerminal(members.back()) && std::ranges::any_of(members, HasOtherTerminal);
  });
}

// The aim is under 5 ms.
void FortyComponentsWithSixCoupledRheostats(benchmark::State& state) {
  static const auto circuits =
      PickCircuits([](Dice& dice) { return RandomTangle(dice, 4, 12, 3); },
                   [](const Schematic& schematic) {
                     return CountThreeTerminalRheostats(schematic) == 6 && HasPairBlock(schematic);
                   });
  DeriveAndLayOut(state, circuits);
}
BENCHMARK(FortyComponentsWithSixCoupledRheostats)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ferrowen
