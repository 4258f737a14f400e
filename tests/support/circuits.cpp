// Building experiments for tests and benchmarks.
#include "support/circuits.h"

#include <sstream>

namespace ferrowen {
namespace {

// The single form of a meter comes before the dual one.
ComponentKind FirstKindWith(NamePrefix prefix) {
  // Tries the kinds in numeric order from 0. Nothing stops the search at the last kind, so the
  // prefix must belong to one of them.
  int kind = 0;
  while (PrefixOf(static_cast<ComponentKind>(kind)) != prefix) ++kind;
  return static_cast<ComponentKind>(kind);
}

// The path is the same two points for every wire, so wires made here differ only in their ends.
WireRecord Wire(TerminalId from, TerminalId to) { return {from, to, {{0, 0}, {1, 1}}, black}; }

}  // namespace

// Text that does not parse makes value() throw, so a slip in a test's spelling stops the test at
// once.
ElementName Name(std::string_view text) { return ParseElementName(text).value(); }

TerminalId Terminal(std::string_view text) { return ParseTerminalId(text).value(); }

Experiment Wired(std::string_view nodes) {
  Experiment experiment;
  std::istringstream all{std::string(nodes)};
  for (std::string node; std::getline(all, node, ';');) {
    std::istringstream words(node);
    // Starts afresh for each node, so "a b; c d" wires a to b and c to d, but never b to c.
    std::optional<TerminalId> previous;
    for (std::string word; words >> word;) {
      const TerminalId terminal = Terminal(word);
      const ElementName name = TerminalComponent(terminal);
      // A component is named once for each of its terminals in use, but must be added only the
      // first time.
      if (!FindComponent(experiment, name)) {
        AddComponent(experiment, NewComponent(FirstKindWith(name.Prefix()), name.Number()));
      }
      if (previous) experiment.wires.push_back(Wire(*previous, terminal));
      previous = terminal;
    }
  }
  return experiment;
}

std::string WiringText(const Experiment& experiment) {
  std::string text;
  // Each wire becomes a node of two terminals, so Wired gives the same wires back in the same
  // order. The blank after the last semicolon reads as a node without words and adds nothing.
  // Components without a wire are lost.
  for (const WireRecord& wire : experiment.wires) {
    text += ToText(wire.from) + " " + ToText(wire.to) + "; ";
  }
  return text;
}

ComponentRecord& Netlist::Add(ComponentKind kind, Node pos, Node neg) {
  ComponentRecord& component = Place(kind);
  terminals_on_[pos].push_back(PosTerminal(component.name));
  terminals_on_[neg].push_back(NegTerminal(component.name));
  return component;
}

ComponentRecord& Netlist::AddRheostat(Node left_end, Node slider, Node right_end) {
  ComponentRecord& rheostat = Place(ComponentKind::Rheostat);
  terminals_on_[left_end].push_back(RheostatLeftEnd(rheostat.name));
  terminals_on_[slider].push_back(RheostatSlider(rheostat.name));
  terminals_on_[right_end].push_back(RheostatRightEnd(rheostat.name));
  return rheostat;
}

Experiment Netlist::Build() const {
  Experiment experiment = unwired_;
  // The map goes through the nodes in ascending order, so the same calls give the same wires in
  // the same order.
  for (const auto& [node, terminals] : terminals_on_) {
    for (std::size_t i = 1; i < terminals.size(); ++i) {
      experiment.wires.push_back(Wire(terminals[i - 1], terminals[i]));
    }
  }
  return experiment;
}

Experiment Netlist::BuildShuffled(Dice& dice) const {
  std::vector<ComponentRecord> components = unwired_.components;
  dice.Shuffle(components);
  Experiment experiment;
  for (const ComponentRecord& component : components) AddComponent(experiment, component);

  // Each entry is taken by value, so the shuffle leaves the netlist as it was and it can be built
  // again.
  for (auto [node, terminals] : terminals_on_) {
    dice.Shuffle(terminals);
    for (int i = 1; i < std::ssize(terminals); ++i) {
      // Joining each terminal to one before it keeps the node connected without a loop: four
      // terminals get three wires, and the last (i = 3) joins any of terminals 0 to 2.
      WireRecord wire = Wire(terminals[dice.Between(0, i - 1)], terminals[i]);
      if (dice.OneIn(2)) std::swap(wire.from, wire.to);
      experiment.wires.push_back(wire);
    }
  }
  dice.Shuffle(experiment.wires);
  return experiment;
}

ComponentRecord& Netlist::Place(ComponentKind kind) {
  return AddComponent(unwired_, NewComponent(kind, NextNumber(unwired_, kind)));
}

void PrintTo(ElementName name, std::ostream* out) { *out << ToText(name); }

void PrintTo(TerminalId terminal, std::ostream* out) { *out << ToText(terminal); }

}  // namespace ferrowen
