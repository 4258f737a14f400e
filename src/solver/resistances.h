// The resistance of every component, rheostat half and pseudo resistor.
#pragma once

#include <array>
#include <span>

#include "solver/reduction.h"

namespace ferrowen::solver {

// A bridge of the members A, B, X, C, D (see BridgeMembers) with a voltage from P to Q.
template <typename Number>
struct BridgeResult {
  Number resistance;
  std::array<Number, 5> voltages;  // across each member, from the terminal that names it
};

template <typename Number>
BridgeResult<Number> BridgeFormula(const std::array<Number, 5>& resistances, const Number& voltage);

template <typename Number>
class Resistances {
 public:
  Resistances(std::span<const ComponentRecord> components, const Reduction& reduction);

  const Number& Of(ElementName element) const { return *ohms_.Find(element); }
  std::array<Number, 5> OfBridgeMembers(const Composition& bridge) const;

 private:
  Number EquivalentResistance(const Composition& composition) const;

  IdMap<ElementName, Number> ohms_;
};

}  // namespace ferrowen::solver
