// One solve from end to end: the checks, the reduction, and the indicators.
#include "solver/solver.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "solver/ammeters.h"
#include "solver/exact.h"
#include "solver/indicators.h"
#include "solver/precise.h"
#include "solver/texts.h"
#include "solver/voltmeters.h"

namespace ferrowen {
namespace {

using solver::Circuit;
using solver::ElementResults;
using solver::Exact;
using solver::Precise;
using solver::Reduction;

// Without results, every lamp is off or stays burnt out, and every motor stands.
template <typename Number>
Solution LampsAndMotors(const Circuit& circuit, std::string_view status,
                        const ElementResults<Number>& element_results = ElementResults<Number>()) {
  Solution solution{.status_hint = std::string(status)};
  for (const ComponentRecord& component : circuit.Components()) {
    const ElementName name = component.name;
    if (component.kind == ComponentKind::Lamp) {
      solution.lamps[name] = circuit.IsOpen(component)
                                 ? LampGlow::BurntOut
                                 : solver::GlowAt(component, element_results.VoltageAcross(name));
    } else if (component.kind == ComponentKind::Motor) {
      solution.motors[name] = solver::MotionAt(component, element_results.VoltageAcross(name));
    }
  }
  return solution;
}

// How many terminals are with the loneliest terminal of the source, itself included.
std::size_t SmallerSourceNode(const NodeLists& nodes) {
  return std::min(nodes.NodeSize(PosTerminal(source_name)),
                  nodes.NodeSize(NegTerminal(source_name)));
}

// What one solve shows, and the lamps that burn out of it.
struct Outcome {
  Solution solution;
  std::vector<std::size_t> burning;  // places in the component table
};

// Whether the lamp's ends are on the two nodes of the source, so that it has the source's voltage
// whatever else conducts. Those nodes hold the source, so they are never the joint of a chain nor
// the inner node of a bridge, and a bridge's outer nodes hold one terminal besides its arms: such
// a lamp only ever joins the bundle across the source. So its burning changes no other voltage,
// and cannot take the rest beyond the rules.
bool IsAcrossSource(const NodeLists& nodes, ElementName lamp) {
  const TerminalId plus = PosTerminal(source_name);
  const TerminalId minus = NegTerminal(source_name);
  const TerminalId pos = PosTerminal(lamp);
  const TerminalId neg = NegTerminal(lamp);
  return (AreJoined(nodes, pos, plus) && AreJoined(nodes, neg, minus)) ||
         (AreJoined(nodes, pos, minus) && AreJoined(nodes, neg, plus));
}

// The first lamp that burns out opens its branch, which may take the overload off the others: of
// the lamps above their limit, the one furthest over it burns, the first in the table among equals,
// and the circuit is solved again. The lamps across the source that come in this order before the
// first of the others would burn one solve after another with nothing else changing in between,
// and then that first of the others; so they all burn out of this one solve.
template <typename Number>
std::vector<std::size_t> LampsToBurn(const Circuit& circuit,
                                     const ElementResults<Number>& element_results,
                                     const Solution& solution) {
  const std::vector<ComponentRecord>& components = circuit.Components();
  std::vector<std::size_t> overloaded;
  for (std::size_t place = 0; place < components.size(); ++place) {
    const ComponentRecord& lamp = components[place];
    if (lamp.kind == ComponentKind::Lamp && !circuit.IsOpen(lamp) &&
        solution.Glow(lamp.name) == LampGlow::BurntOut) {
      overloaded.push_back(place);
    }
  }
  if (overloaded.empty()) return {};

  // Joining terminals is all that tells what lies across the source, and open elements join none.
  const NodeLists nodes = circuit.FullNodeLists();
  const auto across_source = [&](std::size_t place) {
    return IsAcrossSource(nodes, components[place].name);
  };
  const auto voltage = [&](std::size_t place) {
    return element_results.VoltageAcross(components[place].name);
  };
  const auto is_further_over = [&](std::size_t a, std::size_t b) {
    return solver::IsFurtherOver(components[a], voltage(a), components[b], voltage(b));
  };

  std::optional<std::size_t> first_inside;
  for (const std::size_t place : overloaded) {
    if (across_source(place)) continue;
    if (!first_inside || is_further_over(place, *first_inside)) first_inside = place;
  }
  std::vector<std::size_t> burning;
  for (const std::size_t place : overloaded) {
    if (!across_source(place)) continue;
    if (!first_inside || is_further_over(place, *first_inside) ||
        (place < *first_inside && !is_further_over(*first_inside, place))) {
      burning.push_back(place);
    }
  }
  if (first_inside) burning.push_back(*first_inside);
  return burning;
}

template <typename Number>
Outcome SolveIn(const Experiment& experiment, LampDamageMode lamp_damage_mode) {
  const Circuit circuit(experiment, lamp_damage_mode);
  const auto is_drawn = [](const WireRecord& wire) { return !wire.points.empty(); };
  if (std::ranges::none_of(experiment.wires, is_drawn)) {
    return {LampsAndMotors<Number>(circuit, "")};
  }
  if (!FindComponent(experiment, source_name)) {
    return {LampsAndMotors<Number>(circuit, texts::no_source)};
  }

  NodeLists nodes = circuit.FullNodeLists();
  const bool source_unwired = SmallerSourceNode(nodes) == 0;
  if (source_unwired) return {LampsAndMotors<Number>(circuit, texts::no_loop)};
  if (solver::IsSourceShorted(nodes)) {
    Outcome outcome = {LampsAndMotors<Number>(circuit, texts::short_circuit)};
    AmmeterShortCircuitCurrents(circuit, outcome.solution);
    return outcome;
  }

  circuit.RemoveOpenElements(nodes);
  const Reduction reduction(std::move(nodes), circuit.ConductingElements(),
                            Reduction::Subject::AllButTheSource);
  const bool source_left_alone = SmallerSourceNode(reduction.Nodes()) == 1;
  if (source_left_alone) {
    Outcome outcome = {LampsAndMotors<Number>(circuit, texts::no_loop)};
    solver::ShowVoltmetersOpenCircuit<Number>(circuit, outcome.solution);
    return outcome;
  }
  if (reduction.LiveElements().size() > 1) {
    return {LampsAndMotors<Number>(circuit, texts::too_complex)};
  }

  const ElementResults<Number> element_results =
      solver::DistributeCurrents<Number>(circuit, reduction);
  Outcome outcome = {LampsAndMotors(circuit, texts::circuit_complete, element_results)};
  ShowVoltmeters(circuit, reduction, element_results, outcome.solution);
  AmmeterCurrents(circuit, element_results, outcome.solution);
  if (lamp_damage_mode == LampDamageMode::BurnsOut) {
    outcome.burning = LampsToBurn(circuit, element_results, outcome.solution);
  }
  return outcome;
}

// Double-doubles decide nearly every circuit. Only fractions can tell where a value lies within
// the double-doubles' own rounding of what a verdict turns on: a reading on a half of its last
// digit, or on the power of ten where it gains one; a value on a bound plus the tolerance, the
// bound being a meter's range (or half of it on a single meter) or the edge of a lamp's or a
// motor's band; a needle on a half of a division; two lamps equally far over their ratings.
Outcome SolveOnce(const Experiment& experiment, LampDamageMode lamp_damage_mode) {
  try {
    return SolveIn<Precise>(experiment, lamp_damage_mode);
  } catch (const solver::Undecided&) {
    return SolveIn<Exact>(experiment, lamp_damage_mode);
  }
}

}  // namespace

Solution SolveCircuit(Experiment& experiment, LampDamageMode lamp_damage_mode) {
  Outcome outcome = SolveOnce(experiment, lamp_damage_mode);
  // Each lamp that burns out changes what the others carry, so the circuit is solved again.
  while (!outcome.burning.empty()) {
    for (const std::size_t lamp : outcome.burning) {
      experiment.components[lamp].state = lamp_burnt_out;
    }
    outcome = SolveOnce(experiment, lamp_damage_mode);
  }
  return outcome.solution;
}

}  // namespace ferrowen
