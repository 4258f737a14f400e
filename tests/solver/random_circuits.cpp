// Growing random circuits.
#include "random_circuits.h"

#include "support/circuits.h"

namespace ferrowen {
namespace {

using Node = Netlist::Node;
using enum ComponentKind;

// Grows a netlist around one source: first the circuit of the wanted shape, then idle parts, then
// voltmeters, and last a shuffled build. Every node is recorded in nodes_, from which later steps
// pick their places. All choices come from one seeded dice, so adding or moving a draw changes
// everything grown after it. A Grower is good for one circuit, since nothing clears its netlist
// and nodes.
class Grower {
 public:
  explicit Grower(int seed) : dice_(seed) {}

  Experiment Grow(Topology topology) {
    const Node plus = NewNode();
    const Node minus = NewNode();
    // Drawn in whole tenths, as Ohms does, so that values are short decimals: 65 gives 6.5 V.
    netlist_.Add(Source, plus, minus).voltage = dice_.Between(10, 120) / 10.0;
    switch (topology) {
      case Topology::SeriesParallel: AddNest(plus, minus, 4); break;
      case Topology::SingleBridge: AddBridge(plus, minus); break;
      case Topology::Tangle: AddTangle(); break;
    }
    for (int i = dice_.Between(0, 3); i > 0; --i) AddIdlePart();
    // Voltmeters come last so that they can tap any node grown so far, those of idle parts
    // included. Both ends may fall on the same node.
    for (int i = dice_.Between(0, 3); i > 0; --i) {
      netlist_.Add(dice_.OneIn(2) ? SingleVoltmeter : DualVoltmeter, AnyNode(), AnyNode());
    }
    return netlist_.BuildShuffled(dice_);
  }

 private:
  Node NewNode() { return nodes_.emplace_back(netlist_.NewNode()); }
  Node AnyNode() { return dice_.Pick(nodes_); }
  double Ohms() { return dice_.Between(10, 1000) / 10.0; }

  void AddRheostat(Node left_end, Node slider, Node right_end) {
    ComponentRecord& rheostat = netlist_.AddRheostat(left_end, slider, right_end);
    rheostat.state = dice_.Between(0, last_slider_position);
    rheostat.resistance = Ohms();
  }

  // Every way to use a rheostat between two nodes.
  void AddRheostatBetween(Node a, Node b) {
    const Node spare = NewNode();
    // In order: the left part alone, the right part alone, the whole with a free slider, the left
    // part shorted, the right part shorted, and both parts side by side. The spare node exists
    // even when unused, so a voltmeter may later hang on it.
    const std::array<Node, 3> uses[] = {{a, b, spare}, {spare, a, b}, {a, spare, b},
                                        {a, a, b},     {a, b, b},     {a, b, a}};
    const auto [left_end, slider, right_end] = dice_.Pick(uses);
    AddRheostat(left_end, slider, right_end);
  }

  void AddElement(Node a, Node b) {
    // Repeats are weights: a resistor is drawn 4 times in 13, a lamp twice.
    static constexpr ComponentKind kinds[] = {
        Lamp,  Lamp,   Resistor,      Resistor,    Resistor,           Resistor,        Rheostat,
        Motor, Switch, SingleAmmeter, DualAmmeter, SingleGalvanometer, DualGalvanometer};
    // Turns some parts round, so that meters and motors also meet reversed currents.
    if (dice_.OneIn(3)) std::swap(a, b);
    const ComponentKind kind = dice_.Pick(kinds);
    // A rheostat also stands in for any kind that the netlist has no more room for.
    if (kind == Rheostat || !netlist_.HasRoomFor(kind)) return AddRheostatBetween(a, b);

    ComponentRecord& part = netlist_.Add(kind, a, b);
    if (kind == Switch) part.state = dice_.OneIn(3) ? switch_open : switch_closed;
    if (kind == Lamp && dice_.OneIn(10)) part.state = lamp_burnt_out;
    if (kind == Lamp || kind == Resistor) part.resistance = Ohms();
    if (kind == Motor) SetQuantity(part, Quantity::RatedPower, dice_.Between(1, 10));
  }

  void AddNest(Node a, Node b, int depth) {
    if (depth == 0 || dice_.OneIn(4)) return AddElement(a, b);
    const bool in_series = !dice_.OneIn(3);
    // In parallel the middle is b itself, so both halves below run from a to b. Each level at most
    // doubles the parts: depth 4 gives up to 16.
    const Node middle = in_series ? NewNode() : b;
    AddNest(a, middle, depth - 1);
    AddNest(in_series ? middle : a, b, depth - 1);
  }

  void AddBridge(Node plus, Node q) {
    // With p apart from plus, a load lies in series before the bridge. The pair {m, n} below is
    // the crossing arm.
    const Node p = dice_.OneIn(2) ? plus : NewNode();
    const Node m = NewNode();
    const Node n = NewNode();
    if (p != plus) AddNest(plus, p, 1);
    for (const auto& [a, b] : {std::pair{p, m}, {m, q}, {m, n}, {p, n}, {n, q}}) AddNest(a, b, 1);
  }

  void AddTangle() {
    for (int i = dice_.Between(1, 5); i > 0; --i) NewNode();
    // A copy, because rheostats add spare nodes to nodes_ while the tangle grows. Its parts are
    // thus tied only to the source's ends and the new hubs.
    const std::vector<Node> hubs = nodes_;
    const auto hub = [&] { return dice_.Pick(hubs); };
    for (int i = dice_.Between(3, 12); i > 0; --i) {
      // The same hub may come up twice, which leaves a part shorted on itself.
      const std::array<Node, 3> ends = {hub(), hub(), hub()};
      if (dice_.OneIn(8)) {
        AddRheostat(ends[0], ends[1], ends[2]);
      } else {
        AddElement(ends[0], ends[1]);
      }
    }
  }

  // Hangs on one node by one end or by both, or floats.
  void AddIdlePart() {
    const Node a = dice_.OneIn(3) ? NewNode() : AnyNode();
    // Two different new nodes make a part that floats, with no path to the source. With b equal to
    // a, the part closes on itself.
    const Node b = dice_.OneIn(3) ? a : NewNode();
    AddNest(a, b, 2);
  }

  Dice dice_;
  Netlist netlist_;
  std::vector<Node> nodes_;
};

}  // namespace

Experiment RandomCircuit(Topology topology, int seed) { return Grower(seed).Grow(topology); }

}  // namespace ferrowen
