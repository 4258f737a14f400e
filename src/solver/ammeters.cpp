// Meters in series or side by side become one pseudo ammeter. Each that is left gets its current
// from Kirchhoff's current law, and hands it down to its members.
#include "solver/ammeters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "solver/exact.h"
#include "solver/indicators.h"
#include "solver/precise.h"

namespace ferrowen::solver {
namespace {

// The current of a real meter or a pseudo ammeter from ∧ to ∨, if it has a definite one.
template <typename Number>
struct MemberCurrentRecord {
  ElementName name;
  std::optional<Number> current;
};

Reduction ReduceMeters(const Circuit& circuit, NodeLists nodes) {
  return {std::move(nodes), circuit.ConductingElements(), Reduction::Subject::CurrentMeters};
}

// The nodes as one meter sees them, with every other meter a plain connection.
NodeLists PrepareAmmeterBranch(ElementName meter, const Reduction& meters) {
  NodeLists nodes = meters.Nodes();
  for (const ElementName other : meters.LiveElements()) {
    if (other != meter) nodes.Connect(PosTerminal(other), NegTerminal(other));
  }
  return nodes;
}

// What flows into a node through the solved elements, if there are any. The current through the
// source is not known, so its nodes tell nothing.
template <typename Number>
std::optional<Number> CurrentInto(const NodeList& node,
                                  const ElementResults<Number>& element_results) {
  std::optional<Number> sum;
  for (const TerminalId terminal : node) {
    if (terminal.Owner() == source_name) return std::nullopt;
    if (const ElementResultRecord<Number>* const result = element_results.Find(terminal.Owner())) {
      sum = sum.value_or(Number()) +
            (terminal.End() == Mark::Neg ? result->current : -result->current);
    }
  }
  return sum;
}

template <typename Number>
std::optional<Number> BranchCurrent(ElementName meter, const Reduction& meters,
                                    const ElementResults<Number>& element_results) {
  const NodeLists nodes = PrepareAmmeterBranch(meter, meters);
  const NodeIndex pos_node = *nodes.NodeOf(PosTerminal(meter));
  const NodeIndex neg_node = *nodes.NodeOf(NegTerminal(meter));
  // In a loop of ideal meters any current could be going round.
  if (pos_node == neg_node) return std::nullopt;

  for (const NodeIndex node : {std::min(pos_node, neg_node), std::max(pos_node, neg_node)}) {
    if (const std::optional<Number> inflow = CurrentInto(nodes[node], element_results)) {
      return node == pos_node ? *inflow : -*inflow;
    }
  }
  return std::nullopt;
}

// Hands each current down to the real meters. Meters side by side share it equally.
template <typename Number>
std::map<ElementName, std::optional<Number>> SpreadBranchCurrents(
    std::vector<MemberCurrentRecord<Number>> pending, const Reduction& meters) {
  std::map<ElementName, std::optional<Number>> member_currents;
  while (!pending.empty()) {
    auto [name, current] = pending.back();
    pending.pop_back();
    const Composition* const composition = meters.CompositionOf(name);
    if (!composition) {
      member_currents[name] = current;
      continue;
    }
    if (current && composition->join == Join::Parallel) {
      *current = *current / Number(static_cast<int>(composition->members.size()));
    }
    for (const TerminalId member : composition->members) {
      const bool turned = current && member.End() == Mark::Neg;
      pending.push_back({member.Owner(), turned ? -*current : current});
    }
  }
  return member_currents;
}

template <typename Number>
void ShowCurrents(const Circuit& circuit, const Reduction& meters,
                  std::vector<MemberCurrentRecord<Number>> branches, const Number& scale,
                  Solution& solution) {
  const auto member_currents = SpreadBranchCurrents(std::move(branches), meters);
  for (const ComponentRecord& component : circuit.Components()) {
    const auto found = member_currents.find(component.name);
    if (found == member_currents.end()) continue;
    if (const std::optional<Number> current = found->second) {
      ShowAmmeterReading(component, *current, scale, solution);
    } else {
      ShowNotInCircuit(component, solution);
    }
  }
}

}  // namespace

template <typename Number>
void AmmeterCurrents(const Circuit& circuit, const ElementResults<Number>& element_results,
                     Solution& solution) {
  if (!circuit.Has(IsCurrentMeter)) return;
  NodeLists nodes = circuit.MeterNodeLists();
  circuit.RemoveOpenElements(nodes);
  const Reduction meters = ReduceMeters(circuit, std::move(nodes));

  std::vector<MemberCurrentRecord<Number>> branches;
  for (const ElementName meter : meters.LiveElements()) {
    branches.push_back({meter, BranchCurrent(meter, meters, element_results)});
  }
  for (const ElementName meter : meters.DeadElements()) branches.push_back({meter, std::nullopt});
  ShowCurrents(circuit, meters, std::move(branches), element_results.SourceCurrent(), solution);
}

void AmmeterShortCircuitCurrents(const Circuit& circuit, Solution& solution) {
  NodeLists nodes = circuit.MeterNodeLists();
  if (IsSourceShorted(nodes)) return;  // by a path without a meter

  // The current passes by everything that has resistance.
  circuit.RemoveOpenElements(nodes);
  for (const ElementName element : circuit.ConductingElements()) {
    if (!NamesCurrentMeter(element)) nodes.RemoveBothEnds(element);
  }
  const Reduction meters = ReduceMeters(circuit, std::move(nodes));

  constexpr double infinite = std::numeric_limits<double>::infinity();
  for (const ElementName meter : meters.LiveElements()) {
    for (const TerminalId entry : {PosTerminal(meter), NegTerminal(meter)}) {
      if (AreJoined(meters.Nodes(), entry, PosTerminal(source_name)) &&
          AreJoined(meters.Nodes(), OtherTerminal(entry), NegTerminal(source_name))) {
        const Precise current = Precise::Typed(entry.End() == Mark::Pos ? infinite : -infinite);
        ShowCurrents<Precise>(circuit, meters, {{meter, current}}, Precise::Typed(infinite),
                              solution);
      }
    }
  }
}

template void AmmeterCurrents(const Circuit&, const ElementResults<Precise>&, Solution&);
template void AmmeterCurrents(const Circuit&, const ElementResults<Exact>&, Solution&);

}  // namespace ferrowen::solver
