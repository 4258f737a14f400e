// Keeping the tables of an experiment, its name counters and its motor slots in step.
#include "model/experiment.h"

#include <algorithm>
#include <utility>

namespace ferrowen {
namespace {

// Looks up, adds and removes components by linear search in an Experiment that the caller owns.
// The name counters and motor slots repeat facts about the components, so additions and removals
// must go through AddComponent and RemoveComponent, or HasRoomFor and NextNumber answer wrongly.
// For a new component, HasRoomFor comes first, then NextNumber for its name, then AddComponent.
std::size_t CounterIndex(NamePrefix prefix) { return static_cast<std::size_t>(prefix); }

int LowestUnusedNumber(const Experiment& experiment, NamePrefix prefix) {
  // With 1, 2 and 4 in use, this stops at 3.
  int number = 1;
  while (FindComponent(experiment, {prefix, number})) ++number;
  return number;
}

}  // namespace

const ComponentRecord* FindComponent(const Experiment& experiment, ElementName name) {
  const auto found = std::ranges::find(experiment.components, name, &ComponentRecord::name);
  return found == experiment.components.end() ? nullptr : &*found;
}

ComponentRecord* FindComponent(Experiment& experiment, ElementName name) {
  // as_const selects the const overload; without it this function would call itself without end.
  return const_cast<ComponentRecord*>(FindComponent(std::as_const(experiment), name));
}

bool HasRoomFor(const Experiment& experiment, ComponentKind kind) {
  switch (kind) {
    case ComponentKind::Source:
      return experiment.kind_counters[CounterIndex(NamePrefix::Source)] == 0;
    case ComponentKind::Motor:
      return std::ranges::count(experiment.motor_slot_names, std::optional<ElementName>()) > 0;
    case ComponentKind::Switch:
    case ComponentKind::Lamp:
    case ComponentKind::Resistor:
    case ComponentKind::Rheostat:
    case ComponentKind::SingleAmmeter:
    case ComponentKind::DualAmmeter:
    case ComponentKind::SingleVoltmeter:
    case ComponentKind::DualVoltmeter:
    case ComponentKind::SingleGalvanometer:
    case ComponentKind::DualGalvanometer: break;
  }
  return true;
}

int NextNumber(const Experiment& experiment, ComponentKind kind) {
  // The counter goes by prefix, so single and dual ammeters are numbered in one series.
  const int highest = experiment.kind_counters[CounterIndex(PrefixOf(kind))];
  // Names are not reused, unless the next one would make a file that cannot be opened.
  return highest < max_name_number ? highest + 1 : LowestUnusedNumber(experiment, PrefixOf(kind));
}

ComponentRecord& AddComponent(Experiment& experiment, const ComponentRecord& component) {
  assert(HasRoomFor(experiment, component.kind));
  int& counter = experiment.kind_counters[CounterIndex(component.name.Prefix())];
  // Adding number 5 and then number 2 leaves the counter at 5.
  counter = std::max(counter, component.name.Number());
  if (component.kind == ComponentKind::Motor) {
    *std::ranges::find(experiment.motor_slot_names, std::optional<ElementName>()) = component.name;
  }
  // The reference holds only until the components vector next grows or has an element erased.
  return experiment.components.emplace_back(component);
}

void RemoveComponent(Experiment& experiment, ElementName name) {
  std::erase_if(experiment.components,
                [name](const ComponentRecord& component) { return component.name == name; });
  // The other slots stay where they are, and the next motor takes the first empty one.
  for (std::optional<ElementName>& slot : experiment.motor_slot_names) {
    if (slot == name) slot.reset();
  }
  // The source is always 电源1.
  if (name == source_name) experiment.kind_counters[CounterIndex(NamePrefix::Source)] = 0;
}

bool IsTerminalWired(const Experiment& experiment, TerminalId terminal) {
  const auto ends_there = [terminal](const WireRecord& wire) {
    return wire.from == terminal || wire.to == terminal;
  };
  return std::ranges::any_of(experiment.wires, ends_there) ||
         std::ranges::count(experiment.open_wires, terminal, &OpenWireRecord::terminal) > 0;
}

void ResetUnwiredDualMeters(Experiment& experiment) {
  for (ComponentRecord& component : experiment.components) {
    // Both ranges share one positive terminal in the tables, so one look-up covers them. An open
    // wire there also counts and keeps the range.
    if (HasTwoRanges(component.kind) && !IsTerminalWired(experiment, PosTerminal(component.name))) {
      SetWiredRange(component, no_range_wired);
    }
  }
}

}  // namespace ferrowen
