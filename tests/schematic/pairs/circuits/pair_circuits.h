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

// Pair shapes with members of every kind, other pairs among them; as often as not, miswired.
Experiment RandomNestOfPairs(Dice& dice);

}  // namespace ferrowen
