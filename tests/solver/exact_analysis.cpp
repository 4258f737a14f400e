// Nodal analysis in fractions, by Gaussian elimination.
#include "exact_analysis.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace ferrowen {
namespace {

// Reduces a circuit to a linear system in exact fractions and solves it once, in the constructor;
// the queries afterwards only read the result. Ideal parts become joints, which merge terminals
// into nodes, and parts with resistance become branches with a conductance. Solve() finds the
// nodes connected to the source and eliminates for their potentials, with the source's negative
// terminal at zero. Voltages are differences of potentials. A current meter has no resistance to
// divide by, so its current is summed from the branches on one side of it, with its own joint
// undone.
constexpr TerminalId plus = PosTerminal(source_name);
constexpr TerminalId minus = NegTerminal(source_name);

// An open part gets neither a joint nor a branch, so its terminals become known only through wires
// or other parts that touch them.
bool IsOpen(const ComponentRecord& part) {
  return IsVoltmeter(part.kind) ||
         (part.kind == ComponentKind::Switch && part.state == switch_open) ||
         (part.kind == ComponentKind::Lamp && part.state == lamp_burnt_out);
}

// A motor's resistance is what its ratings say, not the rounded double that is stored with it. A
// file may give another value, which then stands as typed.
Rational OhmsOf(const ComponentRecord& part) {
  // Repeats the double arithmetic of the ratings to see whether the stored value came from them.
  // For 6 V and 7 W it then returns exactly 36/7 instead of a decimal near it.
  if (part.kind != ComponentKind::Motor ||
      part.resistance != part.rated_voltage * part.rated_voltage / part.rated_power) {
    return ExactValueOf(part.resistance);
  }
  const Rational volts = ExactValueOf(part.rated_voltage);
  return volts * volts / ExactValueOf(part.rated_power);
}

}  // namespace

ExactAnalysis::ExactAnalysis(const Experiment& experiment) {
  for (const WireRecord& wire : experiment.wires) joints_.push_back({wire.from, wire.to, {}});
  const auto add = [&](TerminalId a, TerminalId b, const Rational& ohms) {
    // Zero ohms have no finite conductance, so such a part must become a joint before the division
    // below.
    if (ohms.Sign() == 0) {
      joints_.push_back({a, b, {}});
    } else {
      branches_.push_back({a, b, Rational(1) / ohms});
    }
  };
  for (const ComponentRecord& part : experiment.components) {
    const TerminalId pos = PosTerminal(part.name);
    const TerminalId neg = NegTerminal(part.name);
    if (part.kind == ComponentKind::Source) {
      // The source adds no joint or branch; it enters the equations only through this voltage and
      // its two terminals, which are nodes from the start.
      source_voltage_ = ExactValueOf(part.voltage);
    } else if (part.kind == ComponentKind::Rheostat) {
      const Rational whole = ExactValueOf(part.resistance);
      const TerminalId slider = RheostatSlider(part.name);
      // With the slider at 0 this half has zero ohms and joins the left end to the slider, while
      // the other half carries the whole resistance.
      add(RheostatLeftEnd(part.name), slider,
          whole * Rational(part.state) / Rational(last_slider_position));
      add(slider, RheostatRightEnd(part.name),
          whole * Rational(last_slider_position - part.state) / Rational(last_slider_position));
    } else if (IsCurrentMeter(part.kind)) {
      joints_.push_back({pos, neg, part.name});
    } else if (part.kind == ComponentKind::Switch && !IsOpen(part)) {
      joints_.push_back({pos, neg, {}});
    } else if (!IsOpen(part)) {
      add(pos, neg, OhmsOf(part));
    }
  }
  Solve();
}

std::map<TerminalId, int> ExactAnalysis::NodesWithout(const Joint* left_out) const {
  std::map<TerminalId, int> node_of = {{plus, 0}, {minus, 1}};
  const auto enter = [&](TerminalId terminal) {
    // The size is read before the insertion, so new terminals are numbered consecutively and can
    // index `parent`.
    return node_of.try_emplace(terminal, static_cast<int>(node_of.size())).first->second;
  };
  for (const Branch& branch : branches_) enter(branch.a), enter(branch.b);
  for (const Joint& joint : joints_) enter(joint.a), enter(joint.b);

  std::vector<int> parent(node_of.size());
  std::iota(parent.begin(), parent.end(), 0);
  const auto root = [&](int node) {
    while (parent[node] != node) node = parent[node] = parent[parent[node]];
    return node;
  };
  for (const Joint& joint : joints_) {
    // Compared by address, so `left_out` must point into joints_ itself, not to a copy.
    if (&joint != left_out) parent[root(node_of[joint.a])] = root(node_of[joint.b]);
  }
  // From here equal numbers mean one node. The numbers are roots and may have gaps, so they can't
  // serve as matrix indices.
  for (auto& [terminal, node] : node_of) node = root(node);
  return node_of;
}

void ExactAnalysis::Solve() {
  node_of_ = NodesWithout(nullptr);
  plus_node_ = node_of_.at(plus);
  const int minus_node = node_of_.at(minus);
  shorted_ = plus_node_ == minus_node;
  // Leaves potentials_ empty and loop_ false, so after a short PotentialOf() returns nothing for
  // every terminal.
  if (shorted_) return;

  // The nodes with a path to a terminal of the source: first those of the positive one.
  std::vector<int> reached = {plus_node_};
  std::set<int> seen = {plus_node_};
  const auto grow = [&] {
    // `reached` is both queue and result: it grows during the loop, hence the index instead of
    // iterators.
    for (std::size_t i = 0; i < reached.size(); ++i) {
      for (const Branch& branch : branches_) {
        const int a = node_of_.at(branch.a);
        const int b = node_of_.at(branch.b);
        if (a != reached[i] && b != reached[i]) continue;
        const int next = a == reached[i] ? b : a;
        if (seen.insert(next).second) reached.push_back(next);
      }
    }
  };
  grow();
  loop_ = seen.contains(minus_node);
  // Without a loop, parts hanging on the negative terminal are still collected, so that they too
  // get a potential.
  if (!loop_) {
    reached.push_back(minus_node);
    seen.insert(minus_node);
    grow();
  }
  std::erase(reached, minus_node);
  // Fixes the order that the indices below rely on: positive node at 0, negative at 1, unknowns
  // from 2 on.
  reached.insert(reached.begin() + 1, minus_node);
  const std::size_t count = reached.size() - 2;
  // Expects a node in `reached`; any other would yield `count`, one past the last row. The check
  // of `seen` below ensures this.
  const auto unknown = [&](int node) -> std::optional<std::size_t> {
    const std::size_t at = std::ranges::find(reached, node) - reached.begin();
    if (at < 2) return std::nullopt;
    return at - 2;
  };

  // Kirchhoff's current law at each node whose potential is unknown.
  std::vector matrix(count, std::vector<Rational>(count));
  std::vector<Rational> given(count);
  for (const Branch& branch : branches_) {
    const int a = node_of_.at(branch.a);
    const int b = node_of_.at(branch.b);
    // A branch with both ends on one node carries nothing. Testing one end is enough, since growth
    // along branches reaches both ends or neither.
    if (a == b || !seen.contains(a)) continue;
    for (const auto& [here, there] : {std::pair{a, b}, {b, a}}) {
      const std::optional<std::size_t> row = unknown(here);
      if (!row) continue;
      // Example: a node with 2 Ω to the positive terminal of 6 V and 4 Ω to the negative one gets
      // 3/4 here and 3 in `given`, hence 4 V. The negative terminal adds nothing to `given`, being
      // at zero.
      matrix[*row][*row] = matrix[*row][*row] + branch.conductance;
      if (const std::optional<std::size_t> column = unknown(there)) {
        matrix[*row][*column] = matrix[*row][*column] - branch.conductance;
      } else if (there == plus_node_) {
        given[*row] = given[*row] + branch.conductance * source_voltage_;
      }
    }
  }

  // The matrix is positive definite, so no pivot on the diagonal is ever zero.
  for (std::size_t k = 0; k < count; ++k) {
    for (std::size_t i = k + 1; i < count; ++i) {
      if (matrix[i][k].Sign() == 0) continue;
      const Rational factor = matrix[i][k] / matrix[k][k];
      // Column k itself is left as it is, because nothing reads it below the diagonal again.
      for (std::size_t j = k + 1; j < count; ++j) {
        if (matrix[k][j].Sign() != 0) matrix[i][j] = matrix[i][j] - factor * matrix[k][j];
      }
      given[i] = given[i] - factor * given[k];
    }
  }
  std::vector<Rational> potential(count);
  // Back substitution from the last unknown, so that each potential used in `rest` is already
  // known.
  for (std::size_t k = count; k-- > 0;) {
    Rational rest = given[k];
    for (std::size_t j = k + 1; j < count; ++j) {
      if (matrix[k][j].Sign() != 0) rest = rest - matrix[k][j] * potential[j];
    }
    potential[k] = rest / matrix[k][k];
  }

  potentials_ = {{plus_node_, source_voltage_}, {minus_node, Rational(0)}};
  for (std::size_t k = 0; k < count; ++k) potentials_[reached[k + 2]] = potential[k];
}

std::optional<Rational> ExactAnalysis::PotentialOf(TerminalId terminal) const {
  const auto node = node_of_.find(terminal);
  if (node == node_of_.end()) return std::nullopt;
  const auto potential = potentials_.find(node->second);
  if (potential == potentials_.end()) return std::nullopt;
  return potential->second;
}

Rational ExactAnalysis::SourceCurrent() const {
  Rational current;
  for (const Branch& branch : branches_) {
    const bool from_plus = node_of_.at(branch.a) == plus_node_;
    // Skips branches with both ends or neither at the positive node.
    if (from_plus == (node_of_.at(branch.b) == plus_node_)) continue;
    const std::optional<Rational> far = PotentialOf(from_plus ? branch.b : branch.a);
    if (far) current = current + branch.conductance * (source_voltage_ - *far);
  }
  return current;
}

std::optional<Rational> ExactAnalysis::VoltageAcross(ElementName component) const {
  const std::optional<Rational> pos = PotentialOf(PosTerminal(component));
  const std::optional<Rational> neg = PotentialOf(NegTerminal(component));
  // No closed loop is needed: across an open switch in series with a lamp and the source, the lamp
  // carries nothing and the full source voltage appears.
  if (!pos || !neg) return std::nullopt;
  return *pos - *neg;
}

std::optional<Rational> ExactAnalysis::CurrentThroughMeter(ElementName meter) const {
  const auto own = std::ranges::find(joints_, meter, &Joint::owner);
  // One end is enough to test, as the meter's own joint puts both on the same node.
  if (own == joints_.end() || !PotentialOf(own->a)) return std::nullopt;
  const std::map<TerminalId, int> apart = NodesWithout(&*own);
  const int pos = apart.at(own->a);
  const int neg = apart.at(own->b);
  const auto holds_source = [&](int node) {
    return apart.at(plus) == node || apart.at(minus) == node;
  };
  if (pos == neg || (holds_source(pos) && holds_source(neg))) return std::nullopt;

  // What flows into the meter's ∧ node through the other elements leaves it through the meter;
  // at the node that holds a source terminal, the source's current would be missing.
  const int node = holds_source(pos) ? neg : pos;
  Rational leaving;
  for (const Branch& branch : branches_) {
    const bool from_node = apart.at(branch.a) == node;
    if (from_node == (apart.at(branch.b) == node)) continue;
    // Potentials come from the full solution with the meter in place; only the grouping of
    // terminals in `apart` differs.
    const std::optional<Rational> a = PotentialOf(branch.a);
    const std::optional<Rational> b = PotentialOf(branch.b);
    if (!a || !b) continue;
    const Rational current = branch.conductance * (*a - *b);
    leaving = from_node ? leaving + current : leaving - current;
  }
  // At the ∨ node, what leaves through the branches came in through the meter; at the ∧ node the
  // meter carries the opposite of it.
  return node == pos ? -leaving : leaving;
}

}  // namespace ferrowen
