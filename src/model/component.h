// The twelve kinds of component, the record of a placed one, and the values that it may have.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/geometry.h"
#include "model/names.h"

namespace ferrowen {

enum class ComponentKind : std::uint8_t {
  Source,
  Switch,
  Lamp,
  Resistor,
  Rheostat,
  Motor,
  SingleAmmeter,
  DualAmmeter,
  SingleVoltmeter,
  DualVoltmeter,
  SingleGalvanometer,
  DualGalvanometer,
};
inline constexpr int kind_count = 12;

// What ComponentRecord::state means. For a rheostat it is the slider's place, in quarters of the
// coil from the left end. For the other kinds it is 0.
inline constexpr int switch_open = 0;
inline constexpr int switch_closed = 1;
inline constexpr int lamp_usable = 0;
inline constexpr int lamp_burnt_out = 3;
inline constexpr int last_slider_position = 4;
// Which positive post of a dual ammeter or voltmeter has the wire.
inline constexpr int no_range_wired = 0;
inline constexpr int low_range_wired = 1;
inline constexpr int high_range_wired = 2;

struct ComponentRecord {
  ElementName name;
  ComponentKind kind = ComponentKind::Source;
  int state = 0;
  Point position;              // of the picture's top-left corner
  double voltage = 0;          // V
  double resistance = 0;       // Ω; of a rheostat, the whole coil
  double rated_current = 0;    // A; of an ammeter or galvanometer, the range
  double rated_voltage = 0;    // V; of a voltmeter, the range
  double rated_power = 0;      // W
  bool value_unknown = false;  // the values are shown as 未知; no calculation reads it

  friend bool operator==(const ComponentRecord&, const ComponentRecord&) = default;
};

std::string_view ToText(ComponentKind kind);
std::optional<ComponentKind> ParseComponentKind(std::string_view text);
NamePrefix PrefixOf(ComponentKind kind);

// A component with the values that its kind has when it is new.
ComponentRecord NewComponent(ComponentKind kind, int number, Point position = {});

bool IsPossibleState(ComponentKind kind, int state);

// Whether `terminal` is one of the component's binding posts.
bool CanBeWired(const ComponentRecord& component, TerminalId terminal);

// Ammeters and galvanometers.
bool IsCurrentMeter(ComponentKind kind);
bool IsVoltmeter(ComponentKind kind);

// The dual form of a single meter and the single form of a dual one.
std::optional<ComponentKind> OtherMeterForm(ComponentKind kind);

// Whether the kind has two positive posts, one for each range.
bool HasTwoRanges(ComponentKind kind);

// Sets the state of a meter with two ranges, and the range that goes with it.
void SetWiredRange(ComponentRecord& meter, int state);

// The electrical values of a component.
enum class Quantity : std::uint8_t { Voltage, Resistance, RatedCurrent, RatedVoltage, RatedPower };
inline constexpr std::array all_quantities = {Quantity::Voltage, Quantity::Resistance,
                                              Quantity::RatedCurrent, Quantity::RatedVoltage,
                                              Quantity::RatedPower};

// What the user calls it: "额定电压".
std::string_view ToText(Quantity quantity);

double GetQuantity(const ComponentRecord& component, Quantity quantity);

// A motor's resistance follows its ratings.
void SetQuantity(ComponentRecord& component, Quantity quantity, double value);

// Whether a motor's resistance is the quotient of its ratings, rounded, rather than another value
// that a file gave it. Its digits then tell nothing that the ratings do not.
bool ResistanceFollowsRatings(const ComponentRecord& motor);

struct ValueFault {
  Quantity quantity;
  std::string text;  // a sentence for the user that names the value
};

// The one rule for values, which keeps the solver's arithmetic sound: each value that the kind
// uses is a number from 1e-6 to 1e9, and a motor's resistance is above 1e-7. Gives the first
// value that breaks it.
std::optional<ValueFault> FindValueFault(const ComponentRecord& component);

}  // namespace ferrowen
