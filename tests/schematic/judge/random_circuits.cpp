// Growing random circuits.
#include "schematic/judge/random_circuits.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ferrowen {

void CircuitGrower::AddSupply(Node a, Node b) {
  // The loop works through pointers so that a switch can move its pole inwards: the switch spans
  // the old node and a new one, and the source below is attached to the new one.
  for (Node* const pole : {&a, &b}) {
    if (!dice_.OneIn(3)) continue;
    const Node outer = std::exchange(*pole, NewNode());
    AddEitherWay(ComponentKind::Switch, outer, *pole);
  }
  AddEitherWay(ComponentKind::Source, a, b);
}

void CircuitGrower::AddComponent(Node a, Node b) {
  // Starting at 1 leaves out the kind whose value is 0. A rheostat has three posts to place and so
  // takes its own path, before the check for room.
  const auto kind = static_cast<ComponentKind>(dice_.Between(1, kind_count - 1));
  if (kind == ComponentKind::Rheostat) return AddRheostatAsResistor(a, b);
  AddEitherWay(netlist_.HasRoomFor(kind) ? kind : ComponentKind::Lamp, a, b);
}

// The recursion ends because each nested piece gets its depth from Shallower, here or in the
// helper called. The test is for exactly 0, so a depth must not start out negative.
void CircuitGrower::AddTwoTerminal(Node a, Node b, int depth) {
  if (depth == 0) return AddComponent(a, b);
  switch (dice_.Between(1, 10)) {
    case 1:
    case 2:
      // Moving `a` to the far end of each new element builds a chain, which the last call closes
      // to `b`. With two steps, three parts stand in series.
      for (int i = dice_.Between(1, 2); i > 0; --i) a = Beyond(a, true, depth);
      return AddTwoTerminal(a, b, Shallower(depth));
    case 3:
    case 4:
      for (int i = dice_.Between(2, 3); i > 0; --i) AddTwoTerminal(a, b, Shallower(depth));
      return;
    case 5: return AddBridge(a, b, depth);
    case 6: {
      // The third terminal leads nowhere.
      std::array nodes = {a, b, NewNode()};
      const bool has_hanger = dice_.OneIn(2);
      // The hanger must be added before the shuffle, while nodes[2] is still sure to be the new
      // node. Without a hanger, two or more parallel elements meet at that node instead.
      if (has_hanger) AddHanger(nodes[2], Shallower(depth));
      dice_.Shuffle(nodes);
      return has_hanger ? AddThreeTerminal(nodes[0], nodes[1], nodes[2], Shallower(depth))
                        : AddParallelThreeTerminal(nodes[0], nodes[1], nodes[2], depth);
    }
    default: return AddAroundThreeTerminal(a, b, depth);
  }
}

// The swap mirrors the element but leaves the slider in place. At depth 0 this is one rheostat;
// otherwise it is a parallel group, or a smaller three-terminal piece with parts across its
// terminals.
void CircuitGrower::AddThreeTerminal(Node left_end, Node slider, Node right_end, int depth) {
  if (dice_.OneIn(2)) std::swap(left_end, right_end);
  if (depth == 0) {
    netlist_.AddRheostat(left_end, slider, right_end);
  } else if (dice_.OneIn(5)) {
    AddParallelThreeTerminal(left_end, slider, right_end, depth);
  } else {
    AddThreeTerminal(left_end, slider, right_end, Shallower(depth));
    // Each of the three bits stands for one pair of terminals. A 5, which is 1 + 4, bridges end to
    // end and slider to right end. Starting at 1 means that at least one pair is bridged.
    const int bridged_pairs = dice_.Between(1, 7);
    if (bridged_pairs & 1) AddTwoTerminal(left_end, right_end, Shallower(depth));
    if (bridged_pairs & 2) AddTwoTerminal(left_end, slider, Shallower(depth));
    if (bridged_pairs & 4) AddTwoTerminal(slider, right_end, Shallower(depth));
  }
}

// The new nodes made here are not handed back to the caller, so whatever is built on them meets
// the rest of the circuit at `node` alone.
void CircuitGrower::AddHanger(Node node, int depth) {
  if (depth == 0) return AddComponent(node, NewNode());
  std::array nodes = {node, NewNode(), NewNode()};
  switch (dice_.Between(1, 6)) {
    case 1: return AddTwoTerminal(node, nodes[1], depth);
    // Both terminals go to the same node, so this component is shorted.
    case 2: return AddTwoTerminal(node, node, 0);
    case 3:
      AddTwoTerminal(node, nodes[1], Shallower(depth));
      return AddHanger(nodes[1], Shallower(depth));
    case 4:
      for (int i = dice_.Between(2, 3); i > 0; --i) AddHanger(node, Shallower(depth));
      return;
    case 5:
      dice_.Shuffle(nodes);
      return AddParallelThreeTerminal(nodes[0], nodes[1], nodes[2], depth);
    default:
      // The new nodes get their hangers before the shuffle, after which `node` itself could be at
      // index 1 or 2.
      AddHanger(nodes[1], Shallower(depth));
      AddHanger(nodes[2], Shallower(depth));
      dice_.Shuffle(nodes);
      return AddThreeTerminal(nodes[0], nodes[1], nodes[2], Shallower(depth));
  }
}

// Most members are single components, or the circuits would grow too large to learn from.
int CircuitGrower::Shallower(int depth) { return dice_.OneIn(3) ? depth - 1 : 0; }

// The node itself, or a new one at the far end of an element. Now and then a part hangs there.
CircuitGrower::Node CircuitGrower::Beyond(Node node, bool through_element, int depth) {
  if (!through_element) return node;
  const Node far = NewNode();
  AddTwoTerminal(node, far, Shallower(depth));
  if (dice_.OneIn(12)) AddHanger(far, Shallower(depth));
  return far;
}

void CircuitGrower::AddEitherWay(ComponentKind kind, Node a, Node b) {
  if (dice_.OneIn(2)) std::swap(a, b);
  ComponentRecord& component = netlist_.Add(kind, a, b);
  // A switch that misses this roll keeps the state that Add gave it.
  if (kind == ComponentKind::Switch && dice_.OneIn(2)) component.state = switch_closed;
  if (HasTwoRanges(kind)) SetWiredRange(component, low_range_wired);
}

void CircuitGrower::AddRheostatAsResistor(Node a, Node b) {
  // The third post is either tied to `a` or left alone on a new node, and the shuffle decides
  // which post that is. For example, a, b, a ties both ends together with the slider on `b`, while
  // a, new, b leaves the slider loose.
  std::array posts = {a, b, dice_.OneIn(2) ? a : NewNode()};
  dice_.Shuffle(posts);
  netlist_.AddRheostat(posts[0], posts[1], posts[2]);
}

void CircuitGrower::AddBridge(Node a, Node b, int depth) {
  // Two separate new nodes, each reached from `a` through an element, make the halves of the
  // bridge. The next call is the arm between them, and the last two lead on to `b`.
  const Node upper = Beyond(a, true, depth);
  const Node lower = Beyond(a, true, depth);
  AddTwoTerminal(upper, lower, Shallower(depth));
  AddTwoTerminal(upper, b, Shallower(depth));
  AddTwoTerminal(lower, b, Shallower(depth));
}

// The element reaches `a`, `b` and a third node, each directly or through a neighbour. The third
// node is `b` again, or a hub with an arm to each of the two.
void CircuitGrower::AddAroundThreeTerminal(Node a, Node b, int depth) {
  const bool has_hub = !dice_.OneIn(4);
  const Node third = has_hub ? Beyond(a, true, depth) : b;
  if (has_hub) AddTwoTerminal(third, b, Shallower(depth));
  std::array<Node, 3> nodes;
  // Without a hub, `third` is `b`. The third node is then always reached through an element, which
  // keeps it distinct from nodes[1], and `a` is used directly.
  nodes[0] = Beyond(a, has_hub && dice_.OneIn(2), depth);
  nodes[1] = Beyond(b, dice_.OneIn(2), depth);
  nodes[2] = Beyond(third, !has_hub || dice_.OneIn(2), depth);
  dice_.Shuffle(nodes);
  AddThreeTerminal(nodes[0], nodes[1], nodes[2], Shallower(depth));
}

void CircuitGrower::AddParallelThreeTerminal(Node left_end, Node slider, Node right_end,
                                             int depth) {
  for (int i = dice_.Between(2, 3); i > 0; --i) {
    AddThreeTerminal(left_end, slider, right_end, Shallower(depth));
  }
}

Experiment RandomNest(Dice& dice, int depth) {
  CircuitGrower grower(dice);
  const Netlist::Node left = grower.NewNode();
  // Sharing one node shorts the source, unless AddSupply puts a switch in between. No elements are
  // then laid across it.
  const Netlist::Node right = dice.OneIn(20) ? left : grower.NewNode();
  grower.AddSupply(left, right);
  if (left != right && !dice.OneIn(12)) grower.AddTwoTerminal(left, right, depth);
  // The third node is joined to nothing so far, so a hanger there becomes a part that lies apart.
  for (const Netlist::Node node : {left, right, grower.NewNode()}) {
    if (dice.OneIn(6)) grower.AddHanger(node, depth);
  }
  return grower.Build();
}

Experiment RandomTangle(Dice& dice, int three_terminal_count, int two_terminal_count, int depth) {
  CircuitGrower grower(dice);
  // The last 2 are for the supply. With three three-terminal and two two-terminal elements this
  // gives 9 + 4 + 2 = 15 terminals, spread over 5 to 8 nodes.
  const int terminal_count = 3 * three_terminal_count + 2 * two_terminal_count + 2;
  const int node_count = std::max(3, dice.Between(terminal_count / 3, terminal_count / 2 + 1));
  // Dealt out evenly, so that most nodes hold the two or three terminals that patterns ask for.
  std::vector<Netlist::Node> nodes(terminal_count);
  for (int i = 0; i < terminal_count; ++i) {
    nodes[i] = dice.OneIn(8) ? dice.Between(0, node_count - 1) : i % node_count;
  }
  // Dealing in turn puts consecutive nodes side by side; without the shuffle, most elements would
  // join neighbours in that sequence.
  dice.Shuffle(nodes);

  const auto some_depth = [&] { return dice.OneIn(4) ? depth : 0; };
  grower.AddSupply(nodes[0], nodes[1]);
  auto node = nodes.begin() + 2;
  for (int i = 0; i < three_terminal_count; ++i, node += 3) {
    grower.AddThreeTerminal(node[0], node[1], node[2], some_depth());
  }
  // After the supply and the three-terminal elements, exactly 2 * two_terminal_count entries
  // remain, so steps of two land on the end.
  for (; node != nodes.end(); node += 2) grower.AddTwoTerminal(node[0], node[1], some_depth());
  return grower.Build();
}

}  // namespace ferrowen
