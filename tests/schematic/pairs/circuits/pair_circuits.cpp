// Wiring a pair shape from its description, and filling it with members.
#include "schematic/pairs/circuits/pair_circuits.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "support/circuits.h"

namespace ferrowen {
namespace {

using pairs::Pattern;
using pairs::Post;
using Node = Netlist::Node;
using Nodes = std::vector<Node>;

// Puts a member on two nodes, or on three in the order ○ ◎ ●.
using AddMember = std::function<void(const Nodes&)>;

// Wires a pattern so that its block's ends are on the given nodes.
void AddPair(Netlist& netlist, const Pattern& pattern, const Nodes& ends, const AddMember& add) {
  std::map<Post, Node> tips;
  for (std::size_t i = 0; i < ends.size(); ++i) tips[pattern.Ends()[i]] = ends[i];
  Nodes bridged;
  for (const auto& [x, y, kind] : pattern.family.joins) {
    const Node node = tips.contains(x) ? tips[x] : tips.contains(y) ? tips[y] : netlist.NewNode();
    tips[x] = tips[y] = node;
    if (kind == pairs::JoinKind::Bridged) bridged.push_back(node);
  }

  std::array<Nodes, 2> elements{Nodes(3), Nodes(3)};
  std::vector<Nodes> neighbours;
  for (const auto& [post, tip] : tips) {
    Node& node = elements[pattern.turn.ElementOf(post)][pairs::PlaceOf(pattern.turn.MarkOf(post))];
    node = tip;
    if (!pattern.shape.neighbours.Has(post)) continue;
    node = netlist.NewNode();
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

// Random members, nested at most `depth` deep.
class RandomMembers {
 public:
  RandomMembers(Netlist& netlist, Dice& dice, bool nests_pairs)
      : netlist_(netlist), dice_(dice), nests_pairs_(nests_pairs) {}

  AddMember AtDepth(int depth) {
    return [this, depth](const Nodes& nodes) {
      if (nodes.size() == 3) {
        AddThreeTerminal(nodes[0], nodes[1], nodes[2], depth);
      } else {
        AddTwoTerminal(nodes[0], nodes[1], depth);
      }
    };
  }

  void AddAnyPair(Node a, Node b, int depth) {
    const Pattern pattern = dice_.Pick(pairs::PatternsInOrder());
    Nodes ends{a, b};
    if (pattern.Ends().size() == 3) {
      ends.push_back(netlist_.NewNode());
      AddTwoTerminal(ends.back(), dice_.OneIn(2) ? a : b, depth);
    }
    dice_.Shuffle(ends);
    AddPair(netlist_, pattern, ends, AtDepth(depth));
  }

 private:
  void AddTwoTerminal(Node a, Node b, int depth) {
    if (dice_.OneIn(2)) std::swap(a, b);
    if (depth == 0 || dice_.OneIn(2)) {
      using enum ComponentKind;
      netlist_.Add(dice_.Pick(std::array{Resistor, Lamp, SingleAmmeter}), a, b);
    } else if (nests_pairs_ && dice_.OneIn(3)) {
      AddAnyPair(a, b, depth - 1);
    } else {
      const bool is_chain = dice_.OneIn(2);
      for (int left = dice_.Between(2, 4); left > 0; --left) {
        const Node to = is_chain && left > 1 ? netlist_.NewNode() : b;
        AddTwoTerminal(a, to, depth - 1);
        if (is_chain) a = to;
      }
    }
  }

  void AddThreeTerminal(Node left, Node slider, Node right, int depth) {
    if (depth == 0 || !dice_.OneIn(3)) {
      netlist_.AddRheostat(left, slider, right);
      return;
    }
    AddThreeTerminal(left, slider, right, depth - 1);
    // A second element on the same nodes makes ≡, or 〓 if its slider is on another one.
    if (dice_.OneIn(2)) std::swap(slider, right);
    if (dice_.OneIn(2)) std::swap(left, right);
    AddThreeTerminal(left, slider, right, depth - 1);
  }

  Netlist& netlist_;
  Dice& dice_;
  bool nests_pairs_;
};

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
  std::ranges::stable_partition(experiment.wires, [](const WireRecord& wire) {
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
  Netlist netlist;
  RandomMembers members(netlist, dice, false);
  return AcrossSource(netlist, pattern, entry, members.AtDepth(2));
}

Experiment RandomNestOfPairs(Dice& dice) {
  Netlist netlist;
  netlist.Add(ComponentKind::Source, 1, 2);
  RandomMembers(netlist, dice, true).AddAnyPair(1, 2, dice.Between(0, 2));
  Experiment experiment = netlist.BuildShuffled(dice);
  for (int faults = dice.Between(-2, 3); faults > 0; --faults) Miswire(experiment, dice);
  return experiment;
}

Experiment RandomTangleOfRheostats(Dice& dice) {
  Netlist netlist;
  RandomMembers members(netlist, dice, false);
  Nodes nodes(dice.Between(3, 7));
  std::ranges::generate(nodes, [&] { return netlist.NewNode(); });
  const auto some_nodes = [&](int count) {
    dice.Shuffle(nodes);
    return Nodes(nodes.begin(), nodes.begin() + count);
  };
  netlist.Add(ComponentKind::Source, nodes[0], nodes[1]);
  for (int left = dice.Between(2, 3); left > 0; --left)
    members.AtDepth(dice.Between(0, 2))(some_nodes(3));
  for (int left = dice.Between(0, 5); left > 0; --left) members.AtDepth(1)(some_nodes(2));
  return netlist.BuildShuffled(dice);
}

}  // namespace ferrowen
