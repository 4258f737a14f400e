// A circuit reduced to blocks: all that the derivation hands to the drawer.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "model/node_lists.h"
#include "schematic/blocks/block.h"

namespace ferrowen {

// How a rheostat is wired. In every mode but the first it is a two-terminal element.
enum class RheostatMode {
  ThreeTerminals = 0,     // ○ left end, ◎ slider, ● right end
  LeftEndAndSlider = 1,   // ∧ left end, ∨ slider
  SliderAndRightEnd = 2,  // ∧ slider, ∨ right end
  BothEnds = 3,           // ∧ left end, ∨ right end
  SliderTiedLeft = 4,     // ∧ left end and slider, ∨ right end
  SliderTiedRight = 5,    // ∧ left end, ∨ right end and slider
  EndsTied = 6,           // ∧ both ends, ∨ slider
};

// What lies between the two ends of the pseudo source.
enum class Loop { Closed, Open, Shorted };

// The nodes from which floating parts hang, by the terminals of real components. An entry's place,
// counted from 1, is the number that marks it in the diagram.
using FloatingContactList = std::vector<NodeList>;

// An element or block with a free end, drawn on its own below the circuit.
struct FloatingPartRecord {
  TerminalId hanging_end;
  std::optional<int> contact_number;  // none for a part that is joined to nothing
};

struct Schematic {
  BlockTable blocks;
  Loop loop = Loop::Open;
  // Of a closed loop: the top block or lone component, by its end on the pseudo source's left node.
  std::optional<TerminalId> top;
  std::vector<FloatingPartRecord> floating_parts;  // in the order in which they are drawn
  FloatingContactList contacts;

  // What the symbols show.
  std::map<ElementName, RheostatMode> rheostat_modes;
  std::set<ElementName> closed_switches;
};

}  // namespace ferrowen
