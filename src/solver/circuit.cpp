// From the tables of an experiment to node lists.
#include "solver/circuit.h"

#include <algorithm>

namespace ferrowen::solver {
namespace {

// The halves meet at the slider. At an end of the coil the slider shorts the half of no length.
void SeedRheostat(const ComponentRecord& rheostat, NodeLists& nodes) {
  const TerminalId slider = RheostatSlider(rheostat.name);
  // At state 0 the left end and the slider become one node, so the left half has both its ends
  // there and the right half spans the whole coil.
  if (rheostat.state == 0) nodes.Connect(RheostatLeftEnd(rheostat.name), slider);
  // The inner end of the right half is a terminal of its own, so it needs this join at every
  // slider position; without it the two halves would not meet.
  nodes.Connect(slider, OtherTerminal(RheostatRightEnd(rheostat.name)));
  if (rheostat.state == last_slider_position) {
    nodes.Connect(slider, RheostatRightEnd(rheostat.name));
  }
}

}  // namespace

bool Circuit::Has(bool (*is_of_kind)(ComponentKind)) const {
  return std::ranges::any_of(Components(), is_of_kind, &ComponentRecord::kind);
}

// The table must hold the source, because the lookup result is dereferenced unchecked.
double Circuit::SourceVoltage() const { return FindComponent(experiment_, source_name)->voltage; }

bool Circuit::IsOpen(const ComponentRecord& component) const {
  switch (component.kind) {
    case ComponentKind::Switch: return component.state == switch_open;
    // The damage mode decides here: outside BurnsOut, a lamp in the burnt-out state still counts
    // as conducting.
    case ComponentKind::Lamp:
      return component.state == lamp_burnt_out && lamp_damage_mode_ == LampDamageMode::BurnsOut;
    case ComponentKind::SingleVoltmeter:
    case ComponentKind::DualVoltmeter: return true;
    case ComponentKind::Source:
    case ComponentKind::Resistor:
    case ComponentKind::Rheostat:
    case ComponentKind::Motor:
    case ComponentKind::SingleAmmeter:
    case ComponentKind::DualAmmeter:
    case ComponentKind::SingleGalvanometer:
    case ComponentKind::DualGalvanometer: return false;
  }
  return false;
}

void Circuit::RemoveOpenElements(NodeLists& nodes) const {
  for (const ComponentRecord& component : Components()) {
    if (IsOpen(component)) nodes.RemoveBothEnds(component.name);
  }
}

std::vector<ElementName> Circuit::ConductingElements() const {
  std::vector<ElementName> elements;
  // A rheostat adds two names and anything else at most one, so three components never need more
  // than six places.
  elements.reserve(2 * Components().size());
  for (const ComponentRecord& component : Components()) {
    if (component.kind == ComponentKind::Rheostat) {
      elements.push_back(component.name.WithHalf(Half::Left));
      elements.push_back(component.name.WithHalf(Half::Right));
    } else if (component.kind != ComponentKind::Source && !IsOpen(component)) {
      // A closed switch is listed too, although NodeListsWith has already put both its ends on one
      // node.
      elements.push_back(component.name);
    }
  }
  return elements;
}

NodeLists Circuit::NodeListsWith(bool meters_as_wires) const {
  NodeLists nodes(2 * Components().size());
  for (const ComponentRecord& component : Components()) {
    if (component.kind == ComponentKind::Rheostat) {
      SeedRheostat(component, nodes);
    } else if ((component.kind == ComponentKind::Switch && !IsOpen(component)) ||
               (meters_as_wires && IsCurrentMeter(component.kind))) {
      // With meters_as_wires false, a current meter keeps its two ends apart here, so
      // AmmeterCurrents can treat it as an element between nodes.
      nodes.Connect(PosTerminal(component.name), NegTerminal(component.name));
    }
  }
  BuildNodeLists(experiment_.wires, nodes);
  return nodes;
}

// The answer depends on the lists passed: from MeterNodeLists, a short that runs only through an
// ammeter does not count, while FullNodeLists includes it.
bool IsSourceShorted(const NodeLists& nodes) {
  return AreJoined(nodes, PosTerminal(source_name), NegTerminal(source_name));
}

}  // namespace ferrowen::solver
