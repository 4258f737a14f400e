// Seeded randomness for tests: the same circuits on every run and with every standard library.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <utility>

#include "model/numbers.h"

namespace ferrowen {

// How many rounds a random test plays. FERROWEN_TEST_SCALE=100 makes it a hundred times as many.
inline int Rounds(int usual) {
  const char* const scale = std::getenv("FERROWEN_TEST_SCALE");
  return usual * ParseInteger(scale ? scale : "").value_or(1);
}

class Dice {
 public:
  explicit Dice(int seed) : engine_(static_cast<std::uint32_t>(seed)) {}

  // From `low` to `high`, both included.
  int Between(int low, int high) {
    return low + static_cast<int>(engine_() % static_cast<std::uint32_t>(high - low + 1));
  }
  bool OneIn(int chances) { return Between(1, chances) == 1; }

  template <typename Range>
  auto Pick(const Range& choices) {
    return std::begin(choices)[Between(0, static_cast<int>(std::size(choices)) - 1)];
  }

  template <typename Range>
  void Shuffle(Range& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
      std::swap(items[i], items[Between(0, i)]);
    }
  }

 private:
  std::mt19937 engine_;
};

}  // namespace ferrowen
