// What the property panel shows of the selected component.
#pragma once

#include <string>
#include <vector>

#include "canvas/editor.h"

namespace ferrowen {

struct ValueBox {
  Quantity quantity;
  std::string text;
  bool enabled = false;  // a click opens the parameter dialog

  friend bool operator==(const ValueBox&, const ValueBox&) = default;
};

enum class ValueMark { None, Tick, Question };

// As constructed, the empty panel.
struct PanelContents {
  std::string name;
  std::string category;
  ValueBox voltage{Quantity::Voltage};
  ValueBox resistance{Quantity::Resistance};
  std::string slider;
  ValueBox rated_voltage{Quantity::RatedVoltage};
  ValueBox rating{Quantity::RatedCurrent};  // of a motor, the power
  ValueMark mark = ValueMark::None;
  bool can_hide_values = false;
  std::string description;

  friend bool operator==(const PanelContents&, const PanelContents&) = default;
};

// The values that the user may set, and may mark as unknown.
std::vector<Quantity> SettableQuantities(ComponentKind kind);

PanelContents ShowComponentProperties(const ComponentRecord& component, LampDamageMode mode);
PanelContents PanelOf(const Editor& editor);

}  // namespace ferrowen
