// Which boxes of the property panel each kind fills, and how it is described.
#include "canvas/panel.h"

#include "model/numbers.h"

namespace ferrowen {
namespace {

// Works out the property panel's contents from a component record. `PanelOf` passes the selected
// component to `ShowComponentProperties`, which takes the row for its kind, fills a box for each
// quantity in it and composes the description. `SettableQuantities` draws on the same rows, so the
// values offered for entry are among those shown.
struct PanelRow {
  std::vector<Quantity> shown;
  // Stands in the resistance box of kinds that have no resistance value to show. It is left empty
  // where `shown` lists Resistance.
  std::string_view fixed_resistance;
  std::string_view description;
  // Meters set this in place of `description`, because part of their text depends on the range in
  // use.
  const texts::MeterDescription* meter_description = nullptr;
};

PanelRow RowOf(ComponentKind kind) {
  using enum Quantity;
  using namespace texts;
  // Going by the name prefix lets the single and dual forms of a meter share a row.
  switch (PrefixOf(kind)) {
    case NamePrefix::Source: return {{Voltage}, no_resistance, about_source};
    case NamePrefix::Switch: return {{}, no_resistance, about_switch};
    case NamePrefix::Lamp: return {{Resistance, RatedVoltage}, {}, about_lamp};
    case NamePrefix::Resistor: return {{Resistance}, {}, about_resistor};
    case NamePrefix::Rheostat: return {{Resistance}, {}, about_rheostat};
    case NamePrefix::Motor: return {{RatedVoltage, RatedPower}, {}, about_motor};
    case NamePrefix::Ammeter: return {{RatedCurrent}, negligible_resistance, {}, &about_ammeter};
    case NamePrefix::Voltmeter: return {{RatedVoltage}, infinite_resistance, {}, &about_voltmeter};
    case NamePrefix::Galvanometer:
    case NamePrefix::PseudoResistor:
    case NamePrefix::PseudoAmmeter:
    case NamePrefix::PseudoSource:
    case NamePrefix::Block: break;
  }
  return {{RatedCurrent}, negligible_resistance, {}, &about_galvanometer};
}

ValueBox& BoxFor(PanelContents& panel, Quantity quantity) {
  switch (quantity) {
    case Quantity::Voltage: return panel.voltage;
    case Quantity::Resistance: return panel.resistance;
    case Quantity::RatedVoltage: return panel.rated_voltage;
    case Quantity::RatedCurrent:
    case Quantity::RatedPower: break;
  }
  // Current and power share this box, which works because no row lists both.
  return panel.rating;
}

std::string Describe(const ComponentRecord& component, const PanelRow& row, LampDamageMode mode) {
  std::string text(row.description);
  if (const texts::MeterDescription* const meter = row.meter_description) {
    text += meter->opening;
    // For a meter with two ranges the state is the index of its range text, so it must lie within
    // `dual_ranges`.
    text += HasTwoRanges(component.kind) ? meter->dual_ranges[component.state] : texts::any_range;
    text += meter->ending;
  }
  if (component.kind == ComponentKind::Lamp && mode == LampDamageMode::BurnsOut) {
    text += texts::about_lamp_repair;
  }
  return text;
}

}  // namespace

std::vector<Quantity> SettableQuantities(ComponentKind kind) {
  // The post that has the wire decides the range of such a meter.
  if (HasTwoRanges(kind)) return {};
  return RowOf(kind).shown;
}

PanelContents ShowComponentProperties(const ComponentRecord& component, LampDamageMode mode) {
  const PanelRow row = RowOf(component.kind);
  const bool settable = !SettableQuantities(component.kind).empty();
  // The mark counts only where values can be set: a dual meter shows its range even if its record
  // says unknown.
  const bool hidden = settable && component.value_unknown;

  PanelContents panel{.name = ToText(component.name),
                      .category = std::string(ToText(component.name.Prefix())),
                      .mark = hidden ? ValueMark::Question : ValueMark::Tick,
                      .can_hide_values = settable,
                      .description = Describe(component, row, mode)};
  // Written before the loop, which replaces the whole box for kinds that list Resistance.
  panel.resistance.text = row.fixed_resistance;
  for (const Quantity quantity : row.shown) {
    // The quantity is replaced along with the text, so a motor's rating box changes from current
    // to power. A hidden value also disables its box, and has to be shown again before it can be
    // edited.
    BoxFor(panel, quantity) = {
        quantity,
        hidden ? std::string(texts::unknown_value) : ValueText(GetQuantity(component, quantity)),
        settable && !hidden};
  }
  if (component.kind == ComponentKind::Rheostat) {
    // A rheostat's state is its slider position and serves as the index here.
    panel.slider = texts::slider_positions[component.state];
  }
  return panel;
}

PanelContents PanelOf(const Editor& editor) {
  const ComponentRecord* const selected = SelectedComponent(editor);
  if (!selected) return {};
  return ShowComponentProperties(*selected, editor.settings.lamp_damage_mode);
}

}  // namespace ferrowen
