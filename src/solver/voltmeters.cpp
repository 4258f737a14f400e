// Finding the potential on each terminal of a voltmeter.
#include "solver/voltmeters.h"

#include "solver/exact.h"
#include "solver/indicators.h"
#include "solver/precise.h"
#include "solver/texts.h"

namespace ferrowen::solver {
namespace {

// An element that carries no current has no voltage across it, so a voltmeter sees through it.
NodeLists ShortComponents(const Circuit& circuit, std::span<const ElementName> without_current) {
  // Starts from every joint that the wires make, and then merges the two end nodes of each listed
  // element. With a lamp that carries no current between a meter and the source, the meter's
  // terminal lands on the source's node and takes its potential.
  NodeLists nodes = circuit.FullNodeLists();
  for (const ElementName element : without_current) {
    nodes.Connect(PosTerminal(element), NegTerminal(element));
  }
  return nodes;
}

// One optional potential for each node, empty until a terminal on that node tells it; empty is not
// the same as zero volts. The node lists are held by reference and indexed by position, so they
// must outlive this object and have all their merging done before it is built.
template <typename Number>
class NodePotentials {
 public:
  explicit NodePotentials(const NodeLists& nodes) : nodes_(nodes), potentials_(nodes.size()) {}

  // The first terminal to tell a node's potential decides it, so that two terminals on one node
  // never differ by rounding.
  void Learn(TerminalId terminal, const Number& potential) {
    // The terminal must be on a node, as the index is used without a check.
    std::optional<Number>& known = potentials_[*nodes_.NodeOf(terminal)];
    if (!known) known = potential;
  }

  std::optional<Number> At(TerminalId terminal) const {
    const std::optional<NodeIndex> node = nodes_.NodeOf(terminal);
    // Empty both for a terminal on no node and for a node whose potential nobody told; the callers
    // treat the two alike.
    return node ? potentials_[*node] : std::nullopt;
  }

 private:
  const NodeLists& nodes_;
  std::vector<std::optional<Number>> potentials_;
};

}  // namespace

template <typename Number>
void ShowVoltmeters(const Circuit& circuit, const Reduction& reduction,
                    const ElementResults<Number>& element_results, Solution& solution) {
  if (!circuit.Has(IsVoltmeter)) return;
  const NodeLists nodes =
      ShortComponents(circuit, reduction.ExpandPseudoNames(reduction.DeadElements()));
  NodePotentials<Number> potentials(nodes);
  for (const ElementResultRecord<Number>& result : element_results) {
    potentials.Learn(PosTerminal(result.name), result.potential_pos);
    potentials.Learn(NegTerminal(result.name), result.potential_neg);
  }

  const Number source_voltage = Number::Typed(circuit.SourceVoltage());
  for (const ComponentRecord& meter : circuit.Components()) {
    if (!IsVoltmeter(meter.kind)) continue;
    const std::optional<Number> pos = potentials.At(PosTerminal(meter.name));
    const std::optional<Number> neg = potentials.At(NegTerminal(meter.name));
    // With both potentials the meter shows their difference, negative when it is connected
    // backwards. With one it is reported as not in the circuit. With neither nothing is said, and
    // the needle rests at 0.
    if (pos && neg) {
      ShowVoltmeterReading(meter, *pos - *neg, source_voltage, texts::voltage_reversed, solution);
    } else if (pos || neg) {
      ShowNotInCircuit(meter, solution);
    }
  }
}

// With no current anywhere, every conducting element passes its potential on unchanged. So
// whatever hangs on the source's plus side is at the full voltage and whatever hangs on the minus
// side is at zero: with 3 V, a meter between them reads 3 - 0 = 3.
template <typename Number>
void ShowVoltmetersOpenCircuit(const Circuit& circuit, Solution& solution) {
  if (!circuit.Has(IsVoltmeter)) return;
  const NodeLists nodes = ShortComponents(circuit, circuit.ConductingElements());
  NodePotentials<Number> potentials(nodes);
  const Number source_voltage = Number::Typed(circuit.SourceVoltage());
  // SolveIn gets here only when both ends of the source are wired, which Learn needs.
  potentials.Learn(PosTerminal(source_name), source_voltage);
  potentials.Learn(NegTerminal(source_name), Number());

  for (const ComponentRecord& meter : circuit.Components()) {
    if (!IsVoltmeter(meter.kind)) continue;
    const std::optional<Number> pos = potentials.At(PosTerminal(meter.name));
    const std::optional<Number> neg = potentials.At(NegTerminal(meter.name));
    // Only a voltmeter across the gap reports.
    if (pos && neg && pos->Rough() != neg->Rough()) {
      // Only the source's voltage and zero were learnt, so a rough comparison tells them apart. A
      // meter with both ends on one side stays silent.
      ShowVoltmeterReading(meter, *pos - *neg, source_voltage, texts::open_circuit_voltage_reversed,
                           solution);
    }
  }
}

// The templates are defined in this file alone, so each number type that SolveIn uses must be
// instantiated here, or the program does not link.
template void ShowVoltmeters(const Circuit&, const Reduction&, const ElementResults<Precise>&,
                             Solution&);
template void ShowVoltmeters(const Circuit&, const Reduction&, const ElementResults<Exact>&,
                             Solution&);
template void ShowVoltmetersOpenCircuit<Precise>(const Circuit&, Solution&);
template void ShowVoltmetersOpenCircuit<Exact>(const Circuit&, Solution&);

}  // namespace ferrowen::solver
