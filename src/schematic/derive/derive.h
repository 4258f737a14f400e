// Reduces the tangle of wires on the bench to the nested blocks of a circuit diagram.
#pragma once

#include <string_view>
#include <variant>

#include "model/experiment.h"
#include "schematic/blocks/schematic.h"

namespace ferrowen {

// Why a circuit has no diagram.
enum class Refusal { NoSource, DoesNotReduce };

// The message for the user.
std::string_view ToText(Refusal refusal);

// A circuit with more wired components is refused. That is far more than a bench holds, and it
// bounds the time of the reduction, the depth of the nesting and the size of the picture.
inline constexpr int max_diagram_components = 1000;

// A component without a wire is left out, except the source.
std::variant<Schematic, Refusal> DeriveSchematic(const Experiment& experiment);

}  // namespace ferrowen
