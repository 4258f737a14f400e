// Nodal analysis by eliminating one node after the other.
#include "nodal_analysis.h"

#include <algorithm>

namespace ferrowen {
namespace {

// Turns an experiment into a list of resistive branches between terminals and computes every
// potential that the source fixes. The constructor does all of this at once, branches first and
// then Solve, and the queries afterwards only read the two results. Questions of connection walk
// the branches with Reach, while voltages and currents come from the potentials. Ideal parts stay
// in the network as tiny resistances, so anything up to meter_ohms counts as a conductor without
// resistance.
constexpr long double meter_ohms = 1e-10L;
constexpr long double ideal = 1e-20L;  // a wire or a closed switch
constexpr TerminalId plus = PosTerminal(source_name);
constexpr TerminalId minus = NegTerminal(source_name);

bool Holds(const std::vector<TerminalId>& terminals, TerminalId terminal) {
  return std::ranges::find(terminals, terminal) != terminals.end();
}

}  // namespace

NodalAnalysis::NodalAnalysis(const Experiment& experiment) {
  for (const WireRecord& wire : experiment.wires) branches_.push_back({wire.from, wire.to, ideal});
  for (const ComponentRecord& part : experiment.components) {
    // Parts that pass no current get no branch. Neither does the source, or its own branch would
    // join plus to minus and HasLoop would be true of everything.
    const bool is_open = IsVoltmeter(part.kind) ||
                         (part.kind == ComponentKind::Switch && part.state == switch_open) ||
                         (part.kind == ComponentKind::Lamp && part.state == lamp_burnt_out);
    if (part.kind == ComponentKind::Rheostat) {
      // A 50 Ω rheostat at state 1 has 12.5 Ω left of the slider and 37.5 Ω right of it. At an end
      // stop one side is 0 Ω, which is raised to ideal because Solve divides by the resistance.
      const long double left = part.resistance * part.state / 4;
      const TerminalId slider = RheostatSlider(part.name);
      branches_.push_back({RheostatLeftEnd(part.name), slider, std::max(left, ideal)});
      branches_.push_back(
          {slider, RheostatRightEnd(part.name), std::max(part.resistance - left, ideal)});
    } else if (part.kind != ComponentKind::Source && !is_open) {
      branches_.push_back(
          {PosTerminal(part.name), NegTerminal(part.name),
           std::max<long double>(part.resistance, IsCurrentMeter(part.kind) ? meter_ohms : ideal)});
    }
  }
  Solve(FindComponent(experiment, source_name)->voltage);
}

template <typename Predicate>
std::vector<TerminalId> NodalAnalysis::Reach(std::vector<TerminalId> start,
                                             Predicate may_cross) const {
  // The list is result and queue in one: terminals found are appended and visited later. It is
  // walked by index because push_back may move its elements, and the check for duplicates is what
  // ends the walk.
  for (std::size_t i = 0; i < start.size(); ++i) {
    for (const Branch& branch : branches_) {
      if ((branch.from != start[i] && branch.to != start[i]) || !may_cross(branch)) continue;
      const TerminalId next = branch.from == start[i] ? branch.to : branch.from;
      if (!Holds(start, next)) start.push_back(next);
    }
  }
  return start;
}

bool NodalAnalysis::IsShorted() const {
  return Holds(Reach({plus}, [](const Branch& branch) { return branch.ohms <= meter_ohms; }),
               minus);
}

bool NodalAnalysis::HasLoop() const {
  return Holds(Reach({plus}, [](const Branch&) { return true; }), minus);
}

bool NodalAnalysis::IsBypassed(ElementName meter) const {
  // The meter's own branch is the last one between its terminals; wires come first.
  const auto own = std::find_if(branches_.rbegin(), branches_.rend(), [&](const Branch& branch) {
    return branch.from == PosTerminal(meter) && branch.to == NegTerminal(meter);
  });
  const auto is_other_ideal = [&](const Branch& branch) {
    // Compared by address, since a wire straight across the meter can have the same two ends as
    // its own branch. The meter must have a branch, so this is not for voltmeters.
    return branch.ohms <= meter_ohms && &branch != &*own;
  };
  return Holds(Reach({PosTerminal(meter)}, is_other_ideal), NegTerminal(meter));
}

std::optional<double> NodalAnalysis::VoltageAcross(ElementName component) const {
  const auto pos = potentials_.find(PosTerminal(component));
  const auto neg = potentials_.find(NegTerminal(component));
  if (pos == potentials_.end() || neg == potentials_.end()) return std::nullopt;
  // Subtracted before narrowing: 0.6 A drops only 6e-11 V over a meter, and beside 6 V a double
  // would keep about five digits of that.
  return static_cast<double>(pos->second - neg->second);
}

double NodalAnalysis::CurrentThroughMeter(ElementName meter) const {
  // Right only while the meter's own resistance is no more than meter_ohms, as the constructor
  // takes the larger. A meter without a path to the source reads 0.
  return static_cast<double>(VoltageAcross(meter).value_or(0) / meter_ohms);
}

// Gaussian elimination in the form that only ever adds conductances, so that the tiny resistances
// cost no digits. A node's potential is the weighted mean of its neighbours'.
void NodalAnalysis::Solve(double source_voltage) {
  // The source's ends take places 0 and 1 and are never eliminated. Each later node was reached
  // from an earlier one, so its total below is never 0.
  const std::vector<TerminalId> nodes = Reach({plus, minus}, [](const Branch&) { return true; });
  const std::size_t count = nodes.size();
  const auto index = [&](TerminalId node) -> std::size_t {
    return std::ranges::find(nodes, node) - nodes.begin();
  };

  std::vector conductance(count, std::vector<long double>(count));
  for (const Branch& branch : branches_) {
    if (!Holds(nodes, branch.from)) continue;
    conductance[index(branch.from)][index(branch.to)] += 1 / branch.ohms;
    conductance[index(branch.to)][index(branch.from)] += 1 / branch.ohms;
  }

  std::vector<long double> total(count);
  // Removing node k joins each pair of its neighbours directly. With 2 Ω and 3 Ω meeting at k, 1/2
  // · 1/3 / (5/6) = 1/5, which is the 5 Ω of the two in series.
  for (std::size_t k = count - 1; k >= 2; --k) {
    for (std::size_t i = 0; i < k; ++i) total[k] += conductance[k][i];
    for (std::size_t i = 0; i < k; ++i) {
      if (conductance[k][i] == 0) continue;
      for (std::size_t j = 0; j < k; ++j) {
        conductance[i][j] += conductance[k][i] * conductance[k][j] / total[k];
      }
    }
  }

  potentials_ = {{plus, source_voltage}, {minus, 0}};
  // Upwards, the reverse of the elimination: row k was final once k was removed, and it refers
  // only to nodes whose potentials are already known.
  for (std::size_t k = 2; k < count; ++k) {
    long double weighted = 0;
    for (std::size_t i = 0; i < k; ++i) weighted += conductance[k][i] * potentials_[nodes[i]];
    potentials_[nodes[k]] = weighted / total[k];
  }
}

}  // namespace ferrowen
