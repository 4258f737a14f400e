// Hundreds of coupled rheostats, far beyond any lesson, must not freeze the program either.
#include <benchmark/benchmark.h>

#include <array>

#include "schematic/derive/derive.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

using Node = Netlist::Node;

// Two rheostats with crossed sliders, a lamp across the joins and three resistors in the leads:
// among the last shapes to be tried.
void AddCrossedPair(Netlist& netlist, Node from, Node to) {
  const Node near_join = netlist.NewNode();
  const Node far_join = netlist.NewNode();
  const auto through_resistor = [&](Node join) {
    const Node post = netlist.NewNode();
    netlist.Add(ComponentKind::Resistor, post, join);
    return post;
  };
  const std::array posts{through_resistor(near_join), through_resistor(far_join),
                         through_resistor(far_join)};
  netlist.AddRheostat(from, posts[0], posts[1]);
  netlist.AddRheostat(near_join, posts[2], to);
  netlist.Add(ComponentKind::Lamp, near_join, far_join);
}

void AddChainOfPairs(Netlist& netlist, Node from, Node to, int pairs) {
  for (int left = pairs; left > 0; --left) {
    const Node next = left > 1 ? netlist.NewNode() : to;
    AddCrossedPair(netlist, from, next);
    from = next;
  }
}

void Derive(benchmark::State& state, Netlist& netlist, bool reduces) {
  netlist.Add(ComponentKind::Source, 0, 1);
  const Experiment circuit = netlist.Build();
  if (std::holds_alternative<Schematic>(DeriveSchematic(circuit)) != reduces) {
    return state.SkipWithError("not the outcome that is to be timed");
  }
  state.counters["components"] = static_cast<double>(circuit.components.size());
  for (auto _ : state) benchmark::DoNotOptimize(DeriveSchematic(circuit));
}

void ThreeHundredRheostats(benchmark::State& state) {
  Netlist netlist;
  AddChainOfPairs(netlist, 0, 1, 150);
  Derive(state, netlist, true);
}
BENCHMARK(ThreeHundredRheostats)->Unit(benchmark::kMillisecond);

// The worst case: a mesh of rheostats that fit no shape comes first on the nodes, and is searched
// again after each of the pairs behind it.
void PairsBehindAMesh(benchmark::State& state) {
  constexpr int mesh_size = 300;
  Netlist netlist;
  for (Node node = 0; node < mesh_size; ++node) {
    netlist.AddRheostat(node, (node + 1) % mesh_size, (node + 3) % mesh_size);
  }
  AddChainOfPairs(netlist, netlist.NewNode(), netlist.NewNode(), 100);
  Derive(state, netlist, false);
}
BENCHMARK(PairsBehindAMesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrowen
