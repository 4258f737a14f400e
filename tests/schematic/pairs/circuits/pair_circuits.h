// Circuits around coupled rheostats, built from the shapes of the pair patterns.
#pragma once

#include "model/experiment.h"
#include "schematic/pairs/pattern_order.h"
#include "support/seeds.h"

namespace ferrowen {

// Two rheostats and a resistor for each other member, across the source. `entry` is the end of the
// block, ∧ or ∨, that is on the left of the diagram. A 〓 block gets a lamp on its slider.
Experiment SmallestPairCircuit(const pairs::Pattern& pattern, Mark entry);

// The same with members of all sizes: chains and bundles, and ≡ and 〓 blocks for the rheostats.
Experiment LargePairCircuit(const pairs::Pattern& pattern, Mark entry, Dice& dice);

// Pair shapes nested in one another and then, as often as not, miswired. Wired in shuffled order.
Experiment RandomNestOfPairs(Dice& dice);

// Two or three three-terminal elements and a few loads on a handful of nodes, in no planned shape.
Experiment RandomTangleOfRheostats(Dice& dice);

}  // namespace ferrowen
