// One solve from end to end: the checks, the reduction, and the indicators.
#include "solver/solver.h"

#include <algorithm>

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

template <typename Number>
Solution SolveIn(const Experiment& experiment, LampDamageMode lamp_damage_mode) {
  const Circuit circuit(experiment, lamp_damage_mode);
  const auto is_drawn = [](const WireRecord& wire) { return !wire.points.empty(); };
  if (std::ranges::none_of(experiment.wires, is_drawn)) return LampsAndMotors<Number>(circuit, "");
  if (!FindComponent(experiment, source_name)) {
    return LampsAndMotors<Number>(circuit, texts::no_source);
  }

  NodeLists nodes = circuit.FullNodeLists();
  const bool source_unwired = SmallerSourceNode(nodes) == 0;
  if (source_unwired) return LampsAndMotors<Number>(circuit, texts::no_loop);
  if (solver::IsSourceShorted(nodes)) {
    Solution solution = LampsAndMotors<Number>(circuit, texts::short_circuit);
    AmmeterShortCircuitCurrents(circuit, solution);
    return solution;
  }

  circuit.RemoveOpenElements(nodes);
  const Reduction reduction(std::move(nodes), circuit.ConductingElements(),
                            Reduction::Subject::AllButTheSource);
  const bool source_left_alone = SmallerSourceNode(reduction.Nodes()) == 1;
  if (source_left_alone) {
    Solution solution = LampsAndMotors<Number>(circuit, texts::no_loop);
    solver::ShowVoltmetersOpenCircuit<Number>(circuit, solution);
    return solution;
  }
  if (reduction.LiveElements().size() > 1) {
    return LampsAndMotors<Number>(circuit, texts::too_complex);
  }

  const ElementResults<Number> element_results =
      solver::DistributeCurrents<Number>(circuit, reduction);
  Solution solution = LampsAndMotors(circuit, texts::circuit_complete, element_results);
  ShowVoltmeters(circuit, reduction, element_results, solution);
  AmmeterCurrents(circuit, element_results, solution);
  return solution;
}

// Double-doubles decide nearly every circuit. Where a reading lies on a half of its last digit,
// or a value on a bound, only fractions can tell.
Solution SolveOnce(const Experiment& experiment, LampDamageMode lamp_damage_mode) {
  try {
    return SolveIn<Precise>(experiment, lamp_damage_mode);
  } catch (const solver::Undecided&) {
    return SolveIn<Exact>(experiment, lamp_damage_mode);
  }
}

// Tells whether any lamp burnt out that had not before.
bool BurnOutLamps(const Solution& solution, Experiment& experiment) {
  bool lamp_burnt_in_solve = false;
  for (ComponentRecord& component : experiment.components) {
    if (component.kind == ComponentKind::Lamp && component.state != lamp_burnt_out &&
        solution.Glow(component.name) == LampGlow::BurntOut) {
      component.state = lamp_burnt_out;
      lamp_burnt_in_solve = true;
    }
  }
  return lamp_burnt_in_solve;
}

}  // namespace

Solution SolveCircuit(Experiment& experiment, LampDamageMode lamp_damage_mode) {
  Solution solution = SolveOnce(experiment, lamp_damage_mode);
  // A lamp that burns out opens its branch, which may overload the next one.
  while (lamp_damage_mode == LampDamageMode::BurnsOut && BurnOutLamps(solution, experiment)) {
    solution = SolveOnce(experiment, lamp_damage_mode);
  }
  return solution;
}

}  // namespace ferrowen
