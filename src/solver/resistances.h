// The resistance of every component, rheostat half and pseudo resistor.
#pragma once

#include <array>
#include <span>

#include "solver/precise.h"
#include "solver/reduction.h"

namespace ferrowen::solver {

// A bridge of the members A, B, X, C, D (see BridgeMembers) with a voltage from P to Q.
struct BridgeResult {
  Precise resistance;
  std::array<Precise, 5> voltages;  // across each member, from the terminal that names it
};

BridgeResult BridgeFormula(const std::array<Precise, 5>& resistances, const Precise& voltage);

class Resistances {
 public:
  Resistances(std::span<const ComponentRecord> components, const Reduction& reduction);

  const Precise& Of(ElementName element) const { return *ohms_.Find(element); }
  std::array<Precise, 5> OfBridgeMembers(const Composition& bridge) const;

 private:
  Precise EquivalentResistance(const Composition& composition) const;

  IdMap<ElementName, Precise> ohms_;
};

}  // namespace ferrowen::solver
