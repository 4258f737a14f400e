// The resistance of every component, rheostat half and pseudo resistor.
#pragma once

#include <array>
#include <span>

#include "solver/reduction.h"

namespace ferrowen::solver {

// A bridge of the members A, B, X, C, D (see BridgeMembers) with a voltage from P to Q.
struct BridgeResult {
  double resistance;
  std::array<double, 5> voltages;  // across each member, from the terminal that names it
};

BridgeResult BridgeFormula(const std::array<double, 5>& resistances, double voltage);

class Resistances {
 public:
  Resistances(std::span<const ComponentRecord> components, const Reduction& reduction);

  double Of(ElementName element) const { return *ohms_.Find(element); }
  std::array<double, 5> OfBridgeMembers(const Composition& bridge) const;

 private:
  double EquivalentResistance(const Composition& composition) const;

  IdMap<ElementName, double> ohms_;
};

}  // namespace ferrowen::solver
