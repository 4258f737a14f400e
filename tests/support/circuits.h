// Two short ways to put a circuit on the bench.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/experiment.h"
#include "support/seeds.h"

namespace ferrowen {

ElementName Name(std::string_view text);
TerminalId Terminal(std::string_view text);

// An experiment from its nodes: "电源1∧ 电灯1∧ 电灯2∧; 电灯1∨ 电灯2∨ 电源1∨". Each terminal is
// wired to the next one on its node. Components are made as they are first named, with the values
// of new ones; a node of one terminal only places its component.
Experiment Wired(std::string_view nodes);

// The wires of an experiment in the form that Wired reads, to show with a failure.
std::string WiringText(const Experiment& experiment);

// Builds an experiment from components between numbered nodes.
class Netlist {
 public:
  using Node = int;

  Node NewNode() { return next_node_++; }

  // The record may be changed until the next component is added. A terminal that is alone on its
  // node gets no wire.
  ComponentRecord& Add(ComponentKind kind, Node pos, Node neg);
  ComponentRecord& AddRheostat(Node left_end, Node slider, Node right_end);

  bool HasRoomFor(ComponentKind kind) const { return ferrowen::HasRoomFor(unwired_, kind); }

  // Wires each node's terminals one to the next.
  Experiment Build() const;
  // Wires each node as a random tree, and shuffles the wires and the components.
  Experiment BuildShuffled(Dice& dice) const;

 private:
  ComponentRecord& Place(ComponentKind kind);

  Experiment unwired_;
  std::map<Node, std::vector<TerminalId>> terminals_on_;
  Node next_node_ = 1000;  // clear of the numbers that a test writes by hand
};

// For the messages of failed tests.
void PrintTo(ElementName name, std::ostream* out);
void PrintTo(TerminalId terminal, std::ostream* out);

}  // namespace ferrowen
