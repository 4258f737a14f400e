// The series, parallel and bridge formulas. The model's rule for values keeps 0 Ω out of them.
#include "solver/resistances.h"

#include <algorithm>

namespace ferrowen::solver {
namespace {

// The current through the arm R1 for each volt across the bridge: nodal analysis in closed form.
// No term is negative, so no digits cancel.
Precise ArmConductance(const Precise& r1, const Precise& r2, const Precise& r3, const Precise& r4,
                       const Precise& r5) {
  const Precise two(2);
  return (r4 * r4 * (r2 + r5 + r3) + r5 * r5 * (r4 + r3) + two * r3 * r4 * r5 + r2 * r4 * r5) /
         (r4 * r4 * (r1 * r2 + r1 * r5 + r1 * r3 + r2 * r5 + r2 * r3) +
          r5 * r5 * (r1 * r2 + r1 * r4 + r1 * r3 + r2 * r4 + r2 * r3) +
          two * (r1 * r2 * r4 * r5 + r2 * r3 * r4 * r5 + r1 * r3 * r4 * r5));
}

// A motor's resistance follows its ratings, so it is their quotient rather than its rounding. A
// file may give another value, which then stands.
bool IsFromRatings(const ComponentRecord& motor) {
  return motor.kind == ComponentKind::Motor &&
         motor.resistance == motor.rated_voltage * motor.rated_voltage / motor.rated_power;
}

}  // namespace

BridgeResult BridgeFormula(const std::array<Precise, 5>& resistances, const Precise& voltage) {
  const auto& [a, b, x, c, d] = resistances;
  // Mirroring the bridge puts each arm in the place of the first.
  const Precise through_a = ArmConductance(a, b, x, c, d);
  const Precise through_b = ArmConductance(b, a, x, d, c);
  const Precise through_c = ArmConductance(c, d, x, a, b);
  const Precise through_d = ArmConductance(d, c, x, b, a);
  // The difference of through_a and through_b, in a form that is exactly 0 in balance.
  const Precise through_x = through_a * (b * c - a * d) / (c * (b + d + x) + d * x);
  return {.resistance = Precise(1) / (through_a + through_c),
          .voltages = {voltage * through_a * a, voltage * through_b * b, voltage * through_x * x,
                       voltage * through_c * c, voltage * through_d * d}};
}

Resistances::Resistances(std::span<const ComponentRecord> components, const Reduction& reduction)
    : ohms_(components.size()) {
  for (const ComponentRecord& component : components) {
    const Precise ohms = Precise::Typed(component.resistance);
    if (component.kind == ComponentKind::Rheostat) {
      const auto share = [&](int quarters) {
        return ohms * Precise(quarters) / Precise(last_slider_position);
      };
      ohms_[component.name.WithHalf(Half::Left)] = share(component.state);
      ohms_[component.name.WithHalf(Half::Right)] = share(last_slider_position - component.state);
    } else if (IsFromRatings(component)) {
      const Precise rated_voltage = Precise::Typed(component.rated_voltage);
      ohms_[component.name] = rated_voltage * rated_voltage / Precise::Typed(component.rated_power);
    } else {
      ohms_[component.name] = ohms;
    }
  }
  int number = 0;
  for (const Composition& composition : reduction.Compositions()) {
    const Precise resistance = EquivalentResistance(composition);
    ohms_[{NamePrefix::PseudoResistor, ++number}] = resistance;
  }
}

std::array<Precise, 5> Resistances::OfBridgeMembers(const Composition& bridge) const {
  std::array<Precise, 5> resistances{};
  std::ranges::transform(bridge.members, resistances.begin(),
                         [this](TerminalId member) { return Of(member.Owner()); });
  return resistances;
}

Precise Resistances::EquivalentResistance(const Composition& composition) const {
  if (composition.join == Join::Bridge) {
    return BridgeFormula(OfBridgeMembers(composition), Precise()).resistance;
  }
  const bool in_series = composition.join == Join::Series;
  Precise sum;
  for (const TerminalId member : composition.members) {
    sum += in_series ? Of(member.Owner()) : Precise(1) / Of(member.Owner());
  }
  return in_series ? sum : Precise(1) / sum;
}

}  // namespace ferrowen::solver
