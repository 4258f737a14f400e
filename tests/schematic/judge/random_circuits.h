// Random circuits to draw diagrams of.
#pragma once

#include "support/circuits.h"

namespace ferrowen {

// Grows a circuit from the shapes that have a layout. `depth` is how many levels of blocks a piece
// may nest; at 0 it is one component.
class CircuitGrower {
 public:
  using Node = Netlist::Node;

  explicit CircuitGrower(Dice& dice) : dice_(dice) {}

  Node NewNode() { return netlist_.NewNode(); }

  // The source, with a switch on neither, either or both sides.
  void AddSupply(Node a, Node b);
  // Any kind but the source, either way round; a rheostat in any of its two-terminal modes.
  void AddComponent(Node a, Node b);
  void AddTwoTerminal(Node a, Node b, int depth);
  // A rheostat, several in parallel, or one with elements across it; either way round.
  void AddThreeTerminal(Node left_end, Node slider, Node right_end, int depth);
  // Something that is joined to the rest at this node only.
  void AddHanger(Node node, int depth);

  // In shuffled order.
  Experiment Build() { return netlist_.BuildShuffled(dice_); }

 private:
  int Shallower(int depth);
  Node Beyond(Node node, bool through_element, int depth);
  void AddEitherWay(ComponentKind kind, Node a, Node b);
  void AddRheostatAsResistor(Node a, Node b);
  void AddBridge(Node a, Node b, int depth);
  void AddAroundThreeTerminal(Node a, Node b, int depth);
  void AddParallelThreeTerminal(Node left_end, Node slider, Node right_end, int depth);

  Dice& dice_;
  Netlist netlist_;
};

// Nested shapes across the source; at times open or shorted, or with parts that dangle from it or
// lie apart. Every one of these has a diagram.
Experiment RandomNest(Dice& dice, int depth);

// Three-terminal elements and two-terminal ones, strewn over a few nodes with no plan. Many of
// these have no diagram.
Experiment RandomTangle(Dice& dice, int three_terminal_count, int two_terminal_count, int depth);

}  // namespace ferrowen
