// Seeded circuits of all twelve kinds, in shuffled wire order, with dangling, shorted and floating
// parts.
#pragma once

#include "model/experiment.h"

namespace ferrowen {

enum class Topology {
  SeriesParallel,
  SingleBridge,  // whose arms, and the load in series with it, are series-parallel
  Tangle,        // anything between any nodes
};

Experiment RandomCircuit(Topology topology, int seed);

}  // namespace ferrowen
