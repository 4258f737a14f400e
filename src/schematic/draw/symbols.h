// The standard symbols of the components, as school textbooks print them.
#pragma once

#include "schematic/draw/diagram.h"

namespace ferrowen {

// Paints the symbol between its connection points, and the component's name above it.
void DrawComponentSymbol(const DiagramSymbol& symbol, Surface& surface);

// The name of a rheostat stands aside from its slider, above one of its leads.
enum class NamePlace { Middle, OverLeftLead, OverRightLead };
NamePlace NamePlaceOf(const DiagramSymbol& symbol);

// The dot that joins wires.
void DrawJunction(Point point, Surface& surface);

}  // namespace ferrowen
