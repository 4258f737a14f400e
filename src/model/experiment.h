// An experiment: the components on the bench and the wires between them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/component.h"

namespace ferrowen {

struct WireRecord {
  TerminalId from;
  TerminalId to;
  PointList points;  // from `from` to `to`
  Colour colour;

  friend bool operator==(const WireRecord&, const WireRecord&) = default;
};

// A wire with one free end. It carries no current.
struct OpenWireRecord {
  TerminalId terminal;
  PointList points;  // from the free end to the terminal
  Colour colour;

  friend bool operator==(const OpenWireRecord&, const OpenWireRecord&) = default;
};

inline constexpr int max_motors = 10;
inline constexpr int max_coordinate = 1'000'000;

// The tables keep the order in which their records were made. The solver and the diagram take the
// first match that they find, so that order is part of the experiment.
struct Experiment {
  std::vector<ComponentRecord> components;
  std::vector<WireRecord> wires;
  std::vector<OpenWireRecord> open_wires;

  // AddComponent and RemoveComponent keep these two in step with `components`.
  std::array<int, 9> kind_counters{};  // the highest number given out, by NamePrefix
  std::array<std::optional<ElementName>, max_motors> motor_slot_names;

  friend bool operator==(const Experiment&, const Experiment&) = default;
};

// Null if there is none of that name.
const ComponentRecord* FindComponent(const Experiment& experiment, ElementName name);
ComponentRecord* FindComponent(Experiment& experiment, ElementName name);

// False for a second source and for an eleventh motor.
bool HasRoomFor(const Experiment& experiment, ComponentKind kind);

// The number in the name of the next component of this kind.
int NextNumber(const Experiment& experiment, ComponentKind kind);

// Appends a component for which there is room and whose name is not in use.
ComponentRecord& AddComponent(Experiment& experiment, const ComponentRecord& component);

// Takes a component off the bench, but leaves its wires to the caller.
void RemoveComponent(Experiment& experiment, ElementName name);

// Whether a wire or an open wire ends on the terminal.
bool IsTerminalWired(const Experiment& experiment, TerminalId terminal);

// Frees both ranges of every dual meter that has no wire on a positive post.
void ResetUnwiredDualMeters(Experiment& experiment);

}  // namespace ferrowen
