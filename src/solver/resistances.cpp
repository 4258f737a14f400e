// The series, parallel and bridge formulas. The model's rule for values keeps 0 Ω out of them.
#include "solver/resistances.h"

#include <algorithm>

namespace ferrowen::solver {
namespace {

// The current through the arm R1 for each volt across the bridge: nodal analysis in closed form.
// No term is negative, so no digits cancel.
double ArmConductance(double r1, double r2, double r3, double r4, double r5) {
  return (r4 * r4 * (r2 + r5 + r3) + r5 * r5 * (r4 + r3) + 2 * r3 * r4 * r5 + r2 * r4 * r5) /
         (r4 * r4 * (r1 * r2 + r1 * r5 + r1 * r3 + r2 * r5 + r2 * r3) +
          r5 * r5 * (r1 * r2 + r1 * r4 + r1 * r3 + r2 * r4 + r2 * r3) +
          2 * (r1 * r2 * r4 * r5 + r2 * r3 * r4 * r5 + r1 * r3 * r4 * r5));
}

}  // namespace

BridgeResult BridgeFormula(const std::array<double, 5>& resistances, double voltage) {
  const auto [a, b, x, c, d] = resistances;
  // Mirroring the bridge puts each arm in the place of the first.
  const double through_a = ArmConductance(a, b, x, c, d);
  const double through_b = ArmConductance(b, a, x, d, c);
  const double through_c = ArmConductance(c, d, x, a, b);
  const double through_d = ArmConductance(d, c, x, b, a);
  // The difference of through_a and through_b, in a form that is exactly 0 in balance.
  const double through_x = through_a * (b * c - a * d) / (c * (b + d + x) + d * x);
  return {.resistance = 1 / (through_a + through_c),
          .voltages = {voltage * through_a * a, voltage * through_b * b, voltage * through_x * x,
                       voltage * through_c * c, voltage * through_d * d}};
}

Resistances::Resistances(std::span<const ComponentRecord> components, const Reduction& reduction)
    : ohms_(components.size()) {
  for (const ComponentRecord& component : components) {
    if (component.kind == ComponentKind::Rheostat) {
      const auto share = [&](int quarters) {
        return component.resistance * quarters / last_slider_position;
      };
      ohms_[component.name.WithHalf(Half::Left)] = share(component.state);
      ohms_[component.name.WithHalf(Half::Right)] = share(last_slider_position - component.state);
    } else {
      ohms_[component.name] = component.resistance;
    }
  }
  int number = 0;
  for (const Composition& composition : reduction.Compositions()) {
    const double resistance = EquivalentResistance(composition);
    ohms_[{NamePrefix::PseudoResistor, ++number}] = resistance;
  }
}

std::array<double, 5> Resistances::OfBridgeMembers(const Composition& bridge) const {
  std::array<double, 5> resistances{};
  std::ranges::transform(bridge.members, resistances.begin(),
                         [this](TerminalId member) { return Of(member.Owner()); });
  return resistances;
}

double Resistances::EquivalentResistance(const Composition& composition) const {
  if (composition.join == Join::Bridge) {
    return BridgeFormula(OfBridgeMembers(composition), 0).resistance;
  }
  const bool in_series = composition.join == Join::Series;
  double sum = 0;
  for (const TerminalId member : composition.members) {
    sum += in_series ? Of(member.Owner()) : 1 / Of(member.Owner());
  }
  return in_series ? sum : 1 / sum;
}

}  // namespace ferrowen::solver
