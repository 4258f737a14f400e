// The experiment as the solver sees it: which terminals are joined, and what conducts.
#pragma once

#include <vector>

#include "model/node_lists.h"
#include "solver/solver.h"

namespace ferrowen::solver {

class Circuit {
 public:
  Circuit(const Experiment& experiment, LampDamageMode lamp_damage_mode)
      : experiment_(experiment), lamp_damage_mode_(lamp_damage_mode) {}

  const std::vector<ComponentRecord>& Components() const { return experiment_.components; }
  bool Has(bool (*is_of_kind)(ComponentKind)) const;
  double SourceVoltage() const;

  // An open switch, a burnt-out lamp, or a voltmeter, which is ideal.
  bool IsOpen(const ComponentRecord& component) const;

  // The nodes that wires, closed switches and sliders make. Current meters are ideal too, so they
  // are plain connections to everything but the search for their own current.
  NodeLists FullNodeLists() const { return NodeListsWith(/*meters_as_wires=*/true); }
  NodeLists MeterNodeLists() const { return NodeListsWith(/*meters_as_wires=*/false); }

  void RemoveOpenElements(NodeLists& nodes) const;

  // Everything but the source that lets current through, in table order; a rheostat as its halves.
  std::vector<ElementName> ConductingElements() const;

 private:
  NodeLists NodeListsWith(bool meters_as_wires) const;

  const Experiment& experiment_;
  LampDamageMode lamp_damage_mode_;
};

bool IsSourceShorted(const NodeLists& nodes);

}  // namespace ferrowen::solver
