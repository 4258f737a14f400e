// Finding the potential on each terminal of a voltmeter.
#include "solver/voltmeters.h"

#include "solver/indicators.h"
#include "solver/texts.h"

namespace ferrowen::solver {
namespace {

// An element that carries no current has no voltage across it, so a voltmeter sees through it.
NodeLists ShortComponents(const Circuit& circuit, std::span<const ElementName> without_current) {
  NodeLists nodes = circuit.FullNodeLists();
  for (const ElementName element : without_current) {
    nodes.Connect(PosTerminal(element), NegTerminal(element));
  }
  return nodes;
}

class NodePotentials {
 public:
  explicit NodePotentials(const NodeLists& nodes) : nodes_(nodes), potentials_(nodes.size()) {}

  // The first terminal to tell a node's potential decides it, so that two terminals on one node
  // never differ by rounding.
  void Learn(TerminalId terminal, const Precise& potential) {
    std::optional<Precise>& known = potentials_[*nodes_.NodeOf(terminal)];
    if (!known) known = potential;
  }

  std::optional<Precise> At(TerminalId terminal) const {
    const std::optional<NodeIndex> node = nodes_.NodeOf(terminal);
    return node ? potentials_[*node] : std::nullopt;
  }

 private:
  const NodeLists& nodes_;
  std::vector<std::optional<Precise>> potentials_;
};

}  // namespace

void ShowVoltmeters(const Circuit& circuit, const Reduction& reduction,
                    const ElementResults& element_results, Solution& solution) {
  if (!circuit.Has(IsVoltmeter)) return;
  const NodeLists nodes =
      ShortComponents(circuit, reduction.ExpandPseudoNames(reduction.DeadElements()));
  NodePotentials potentials(nodes);
  for (const ElementResultRecord& result : element_results) {
    potentials.Learn(PosTerminal(result.name), result.potential_pos);
    potentials.Learn(NegTerminal(result.name), result.potential_neg);
  }

  for (const ComponentRecord& meter : circuit.Components()) {
    if (!IsVoltmeter(meter.kind)) continue;
    const std::optional<Precise> pos = potentials.At(PosTerminal(meter.name));
    const std::optional<Precise> neg = potentials.At(NegTerminal(meter.name));
    if (pos && neg) {
      ShowVoltmeterReading(meter, *pos - *neg, circuit.SourceVoltage(), texts::voltage_reversed,
                           solution);
    } else if (pos || neg) {
      ShowNotInCircuit(meter, solution);
    }
  }
}

void ShowVoltmetersOpenCircuit(const Circuit& circuit, Solution& solution) {
  if (!circuit.Has(IsVoltmeter)) return;
  const NodeLists nodes = ShortComponents(circuit, circuit.ConductingElements());
  NodePotentials potentials(nodes);
  potentials.Learn(PosTerminal(source_name), Precise::Typed(circuit.SourceVoltage()));
  potentials.Learn(NegTerminal(source_name), Precise());

  for (const ComponentRecord& meter : circuit.Components()) {
    if (!IsVoltmeter(meter.kind)) continue;
    const std::optional<Precise> pos = potentials.At(PosTerminal(meter.name));
    const std::optional<Precise> neg = potentials.At(NegTerminal(meter.name));
    // Only a voltmeter across the gap reports.
    if (pos && neg && pos->Rough() != neg->Rough()) {
      ShowVoltmeterReading(meter, *pos - *neg, circuit.SourceVoltage(),
                           texts::open_circuit_voltage_reversed, solution);
    }
  }
}

}  // namespace ferrowen::solver
