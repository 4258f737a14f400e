// Wiring a pair shape from its description, and filling it with members.
#include "schematic/pairs/circuits/pair_circuits.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "schematic/judge/random_circuits.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

using pairs::Pattern;
using pairs::Post;
using Node = Netlist::Node;
using Nodes = std::vector<Node>;

// Puts a member on two nodes, or on three in the order ○ ◎ ●.
using AddMember = std::function<void(const Nodes&)>;

// Wires a pattern so that its block's ends are on the given nodes. New ones come from `circuit`.
void AddPair(auto& circuit, const Pattern& pattern, const Nodes& ends, const AddMember& add) {
  std::map<Post, Node> tips;
  for (std::size_t i = 0; i < ends.size(); ++i) tips[pattern.Ends()[i]] = ends[i];
  Nodes bridged;
  for (const auto& [x, y, kind] : pattern.family.joins) {
    const Node node = tips.contains(x) ? tips[x] : tips.contains(y) ? tips[y] : circuit.NewNode();
    tips[x] = tips[y] = node;
    if (kind == pairs::JoinKind::Bridged) bridged.push_back(node);
  }

  std::array<Nodes, 2> elements{Nodes(3), Nodes(3)};
  std::vector<Nodes> neighbours;
  for (const auto& [post, tip] : tips) {
    Node& node = elements[pattern.turn.ElementOf(post)][pairs::PlaceOf(pattern.turn.MarkOf(post))];
    node = tip;
    if (!pattern.shape.neighbours.Has(post)) continue;
    node = circuit.NewNode();
    neighbours.push_back({node, tip});
  }
  for (const Nodes& element : elements) add(element);
  for (const Nodes& neighbour : neighbours) add(neighbour);
  if (!bridged.empty()) add(bridged);
}

void AddComponent(Netlist& netlist, const Nodes& nodes) {
  if (nodes.size() == 3) {
    netlist.AddRheostat(nodes[0], nodes[1], nodes[2]);
  } else {
    netlist.Add(ComponentKind::Resistor, nodes[0], nodes[1]);
  }
}

// The nodes of a second element that makes a block with one on `nodes`, the same way round: 〓 if
// its slider is on the other's ●, else ≡.
Nodes Coupled(Nodes nodes, Dice& dice) {
  if (dice.OneIn(2)) std::swap(nodes[1], nodes[2]);
  if (dice.OneIn(2)) std::swap(nodes[0], nodes[2]);
  return nodes;
}

// A member up to four resistors wide and three high.
void AddChains(Netlist& netlist, const Nodes& nodes, Dice& dice) {
  const int length = dice.Between(1, 4);
  for (int chains = dice.Between(1, 3); chains > 0; --chains) {
    Node from = nodes[0];
    for (int left = length; left > 0; --left) {
      const Node to = left > 1 ? netlist.NewNode() : nodes[1];
      AddComponent(netlist, {std::exchange(from, to), to});
    }
  }
}

void GrowPair(CircuitGrower& grower, Nodes ends, int depth, Dice& dice);

void GrowMember(CircuitGrower& grower, const Nodes& nodes, int depth, Dice& dice) {
  if (depth > 0 && dice.OneIn(6)) {
    if (nodes.size() == 2) return GrowPair(grower, nodes, depth - 1, dice);
    GrowMember(grower, nodes, depth - 1, dice);
    return GrowMember(grower, Coupled(nodes, dice), depth - 1, dice);
  }
  const int own_depth = dice.OneIn(4) ? depth : 0;
  if (nodes.size() == 2) return grower.AddTwoTerminal(nodes[0], nodes[1], own_depth);
  grower.AddThreeTerminal(nodes[0], nodes[1], nodes[2], own_depth);
}

void GrowPair(CircuitGrower& grower, Nodes ends, int depth, Dice& dice) {
  const AddMember add = [&](const Nodes& nodes) { GrowMember(grower, nodes, depth, dice); };
  const Pattern pattern = dice.Pick(pairs::PatternsInOrder());
  if (pattern.Ends().size() == 3) {
    ends.push_back(grower.NewNode());
    add({ends[1], ends[2]});
  }
  dice.Shuffle(ends);
  AddPair(grower, pattern, ends, add);
}

Experiment AcrossSource(Netlist& netlist, const Pattern& pattern, Mark entry,
                        const AddMember& add) {
  constexpr Node first = 1, last = 2, middle = 3;
  const bool has_slider = pattern.Ends().size() == 3;
  AddPair(netlist, pattern, has_slider ? Nodes{first, middle, last} : Nodes{first, last}, add);
  if (has_slider) netlist.Add(ComponentKind::Lamp, middle, last);
  const bool forward = entry == Mark::Pos;
  netlist.Add(ComponentKind::Source, forward ? first : last, forward ? last : first);

  // The first of the pair is the element that is met first on the nodes.
  Experiment experiment = netlist.Build();
  std::stable_partition(
      experiment.wires.begin(), experiment.wires.end(), [](const WireRecord& wire) {
        return TerminalComponent(wire.from) == ElementName(NamePrefix::Rheostat, 1);
      });
  return experiment;
}

// Adds a wire between two wired terminals, or takes one away.
void Miswire(Experiment& experiment, Dice& dice) {
  std::vector<WireRecord>& wires = experiment.wires;
  if (dice.OneIn(2)) {
    WireRecord wire = dice.Pick(wires);
    wire.to = dice.Pick(wires).to;
    if (wire.from != wire.to) wires.push_back(wire);
  } else {
    wires.erase(wires.begin() + dice.Between(0, static_cast<int>(wires.size()) - 1));
  }
}

}  // namespace

Experiment SmallestPairCircuit(const Pattern& pattern, Mark entry) {
  Netlist netlist;
  return AcrossSource(netlist, pattern, entry,
                      [&](const Nodes& nodes) { AddComponent(netlist, nodes); });
}

Experiment LargePairCircuit(const Pattern& pattern, Mark entry, Dice& dice) {
  // Where X and Y share all three nodes, a 〓 partner of one would pair with the other instead.
  const bool may_cross =
      pattern.family.joins.size() < 3 || pattern.shape.neighbours != pairs::PostSet{};
  Netlist netlist;
  return AcrossSource(netlist, pattern, entry, [&](const Nodes& nodes) {
    if (nodes.size() == 2) return AddChains(netlist, nodes, dice);
    AddComponent(netlist, nodes);
    if (dice.OneIn(2)) AddComponent(netlist, may_cross ? Coupled(nodes, dice) : nodes);
  });
}

Experiment RandomNestOfPairs(Dice& dice) {
  CircuitGrower grower(dice);
  const Nodes poles{grower.NewNode(), grower.NewNode()};
  grower.AddSupply(poles[0], poles[1]);
  GrowPair(grower, poles, dice.Between(0, 2), dice);
  Experiment experiment = grower.Build();
  for (int faults = dice.Between(-2, 3); faults > 0; --faults) Miswire(experiment, dice);
  return experiment;
}

}  // namespace ferrowen
