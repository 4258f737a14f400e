// ferrowen-fuzz-seeds FOLDER: writes small random circuits as texts for the fuzzer to start from.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "files/experiment_text.h"
#include "schematic/judge/random_circuits.h"

// Writes 300 files named 0 to 299, nests for even numbers and tangles for odd ones. Each file has
// its own dice, seeded with its number, so its circuit does not depend on the files before it.
int main(int argc, char* argv[]) {
  using namespace ferrowen;
  if (argc != 2) {
    std::cerr << "Usage: ferrowen-fuzz-seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  constexpr int seed_count = 300;
  for (int seed = 0; seed < seed_count; ++seed) {
    Dice dice(seed);
    Experiment experiment = seed % 2 == 0 ? RandomNest(dice, 2) : RandomTangle(dice, 2, 4, 1);
    // Gives every text at least one open wire, which has a single terminal.
    experiment.open_wires.push_back({PosTerminal(source_name), {{100, 0}, {0, 0}}, black});
    std::ofstream(folder / std::to_string(seed), std::ios::binary)
        << WriteExperimentText(experiment);
  }
  return 0;
}
