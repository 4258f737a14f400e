// The series, parallel and bridge formulas. The model's rule for values keeps 0 Ω out of them.
#include "solver/resistances.h"

#include <algorithm>

#include "solver/exact.h"
#include "solver/precise.h"

namespace ferrowen::solver {
namespace {

// The current through the arm R1 for each volt across the bridge: nodal analysis in closed form.
// No term is negative, so no digits cancel.
template <typename Number>
Number ArmConductance(const Number& r1, const Number& r2, const Number& r3, const Number& r4,
                      const Number& r5) {
  const Number two(2);
  return (r4 * r4 * (r2 + r5 + r3) + r5 * r5 * (r4 + r3) + two * r3 * r4 * r5 + r2 * r4 * r5) /
         (r4 * r4 * (r1 * r2 + r1 * r5 + r1 * r3 + r2 * r5 + r2 * r3) +
          r5 * r5 * (r1 * r2 + r1 * r4 + r1 * r3 + r2 * r4 + r2 * r3) +
          two * (r1 * r2 * r4 * r5 + r2 * r3 * r4 * r5 + r1 * r3 * r4 * r5));
}

}  // namespace

template <typename Number>
BridgeResult<Number> BridgeFormula(const std::array<Number, 5>& resistances,
                                   const Number& voltage) {
  const auto& [a, b, x, c, d] = resistances;
  // Mirroring the bridge puts each arm in the place of the first.
  const Number through_a = ArmConductance(a, b, x, c, d);
  const Number through_b = ArmConductance(b, a, x, d, c);
  const Number through_c = ArmConductance(c, d, x, a, b);
  const Number through_d = ArmConductance(d, c, x, b, a);
  // The difference of through_a and through_b, in a form that is exactly 0 in balance.
  const Number through_x = through_a * (b * c - a * d) / (c * (b + d + x) + d * x);
  return {.resistance = Number(1) / (through_a + through_c),
          .voltages = {voltage * through_a * a, voltage * through_b * b, voltage * through_x * x,
                       voltage * through_c * c, voltage * through_d * d}};
}

template <typename Number>
Resistances<Number>::Resistances(std::span<const ComponentRecord> components,
                                 const Reduction& reduction)
    : ohms_(components.size()) {
  for (const ComponentRecord& component : components) {
    const Number ohms = Number::Typed(component.resistance);
    if (component.kind == ComponentKind::Rheostat) {
      const auto share = [&](int quarters) {
        return ohms * Number(quarters) / Number(last_slider_position);
      };
      ohms_[component.name.WithHalf(Half::Left)] = share(component.state);
      ohms_[component.name.WithHalf(Half::Right)] = share(last_slider_position - component.state);
    } else if (ResistanceFollowsRatings(component)) {
      // The exact quotient of the ratings, not its rounding. A file may give another value.
      const Number rated_voltage = Number::Typed(component.rated_voltage);
      ohms_[component.name] = rated_voltage * rated_voltage / Number::Typed(component.rated_power);
    } else {
      ohms_[component.name] = ohms;
    }
  }
  int number = 0;
  for (const Composition& composition : reduction.Compositions()) {
    const Number resistance = EquivalentResistance(composition);
    ohms_[{NamePrefix::PseudoResistor, ++number}] = resistance;
  }
}

template <typename Number>
std::array<Number, 5> Resistances<Number>::OfBridgeMembers(const Composition& bridge) const {
  std::array<Number, 5> resistances{};
  std::ranges::transform(bridge.members, resistances.begin(),
                         [this](TerminalId member) { return Of(member.Owner()); });
  return resistances;
}

template <typename Number>
Number Resistances<Number>::EquivalentResistance(const Composition& composition) const {
  if (composition.join == Join::Bridge) {
    return BridgeFormula(OfBridgeMembers(composition), Number()).resistance;
  }
  const bool in_series = composition.join == Join::Series;
  Number sum;
  for (const TerminalId member : composition.members) {
    sum += in_series ? Of(member.Owner()) : Number(1) / Of(member.Owner());
  }
  return in_series ? sum : Number(1) / sum;
}

template class Resistances<Precise>;
template class Resistances<Exact>;
template BridgeResult<Precise> BridgeFormula(const std::array<Precise, 5>&, const Precise&);
template BridgeResult<Exact> BridgeFormula(const std::array<Exact, 5>&, const Exact&);

}  // namespace ferrowen::solver
