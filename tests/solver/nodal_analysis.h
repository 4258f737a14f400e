// The judge of the solver: plain nodal analysis, which shares no code and no method with it.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "model/experiment.h"

namespace ferrowen {

// Each terminal is a node of its own, and whatever is ideal has a tiny resistance instead.
class NodalAnalysis {
 public:
  // How far a voltage or current may be off because of that.
  static constexpr double accuracy = 1e-5;

  explicit NodalAnalysis(const Experiment& experiment);

  bool IsShorted() const;
  bool HasLoop() const;

  // From ∧ to ∨; none if an end has no path to the source.
  std::optional<double> VoltageAcross(ElementName component) const;
  double CurrentThroughMeter(ElementName meter) const;

  // Whether other ideal conductors join the meter's ends, so that its current is indefinite.
  bool IsBypassed(ElementName meter) const;

 private:
  struct Branch {
    TerminalId from;
    TerminalId to;
    long double ohms;
  };

  template <typename Predicate>
  std::vector<TerminalId> Reach(std::vector<TerminalId> start, Predicate may_cross) const;
  void Solve(double source_voltage);

  std::vector<Branch> branches_;
  std::map<TerminalId, long double> potentials_;
};

}  // namespace ferrowen
