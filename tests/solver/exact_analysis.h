// The judge of the digits that the meters show: nodal analysis in fractions, with every value taken
// as the decimal that the user typed.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "exact_numbers.h"
#include "model/experiment.h"

namespace ferrowen {

// Whatever is ideal (wires, closed switches, current meters, a rheostat's half of no length) joins
// terminals into one node; there are no tiny resistances to cost digits.
class ExactAnalysis {
 public:
  explicit ExactAnalysis(const Experiment& experiment);

  bool IsShorted() const { return shorted_; }
  bool HasLoop() const { return loop_; }
  const Rational& SourceVoltage() const { return source_voltage_; }
  // What leaves the positive terminal; no branch carries more.
  Rational SourceCurrent() const;

  // From ∧ to ∨; none if an end has no path to the source.
  std::optional<Rational> VoltageAcross(ElementName component) const;
  // From ∧ to ∨ through the meter; none if an end has no path to the source, or if another ideal
  // path joins its ends, so that the current is indefinite.
  std::optional<Rational> CurrentThroughMeter(ElementName meter) const;

 private:
  struct Joint {
    TerminalId a;
    TerminalId b;
    ElementName owner;  // of a current meter; none for the others
  };
  struct Branch {
    TerminalId a;
    TerminalId b;
    Rational conductance;
  };

  // The node of each terminal when all joints but `left_out` are made.
  std::map<TerminalId, int> NodesWithout(const Joint* left_out) const;
  std::optional<Rational> PotentialOf(TerminalId terminal) const;
  void Solve();

  std::vector<Joint> joints_;
  std::vector<Branch> branches_;
  Rational source_voltage_;
  bool shorted_ = false;
  bool loop_ = false;
  int plus_node_ = -1;
  std::map<TerminalId, int> node_of_;
  std::map<int, Rational> potentials_;  // of the nodes that have a path to the source
};

}  // namespace ferrowen
