// Diagrams of coupled rheostats, from the wiring to the picture, and read back.
#include <gtest/gtest.h>

#include <algorithm>

#include "schematic/derive/derive.h"
#include "schematic/judge/random_circuits.h"
#include "schematic/judge/read_back.h"
#include "schematic/pairs/circuits/pair_circuits.h"

namespace ferrowen {
namespace {

// Lays the schematic out and lets the judge compare the picture with the wiring, so a wrong
// derivation and a wrong layout both end up as a fault here. The wiring in the message is what
// identifies a generated circuit.
testing::AssertionResult ReadsBack(const Schematic& schematic, const Experiment& circuit) {
  const std::optional<std::string> fault = FindDiagramFault(LayOutDiagram(schematic), circuit);
  if (!fault) return testing::AssertionSuccess();
  return testing::AssertionFailure() << *fault << " in " << WiringText(circuit);
}

testing::AssertionResult IsDrawnAs(OperatorTag tag, const Experiment& circuit) {
  const auto derived = DeriveSchematic(circuit);
  const Schematic* const schematic = std::get_if<Schematic>(&derived);
  const auto has_tag = [tag](const BlockRecord& block) { return block.composition.tag == tag; };
  // A refusal leaves the pointer null, and the || then stops before `blocks` is read. One block
  // with the tag is enough; others may stand beside it.
  if (!schematic || std::ranges::none_of(schematic->blocks, has_tag)) {
    return testing::AssertionFailure() << "no such block in " << WiringText(circuit);
  }
  return ReadsBack(*schematic, circuit);
}

TEST(PairDiagrams, EveryPatternReadsBackFromBothEndsWithMembersOfAnySize) {
  // One Dice serves the whole test, so a large circuit depends on all draws before it: a new
  // pattern or another round count changes the circuits that follow.
  Dice dice(1);
  for (const pairs::Pattern& pattern : pairs::PatternsInOrder()) {
    const OperatorTag tag = pattern.shape.tag;
    for (const Mark entry : {Mark::Pos, Mark::Neg}) {
      SCOPED_TRACE(ToText(tag) + (entry == Mark::Pos ? " from ∧" : " from ∨"));
      ASSERT_TRUE(IsDrawnAs(tag, SmallestPairCircuit(pattern, entry)));
      for (int round = 0; round < Rounds(3); ++round) {
        ASSERT_TRUE(IsDrawnAs(tag, LargePairCircuit(pattern, entry, dice)));
      }
    }
  }
}

TEST(PairDiagrams, RandomCircuitsAreRightOrRefused) {
  const int rounds = Rounds(10'000);
  int drawn = 0;
  for (int seed = 0; seed < rounds; ++seed) {
    Dice dice(seed);
    // Drawn in a statement of its own, so that it comes before the other draw. As two arguments of
    // one call their order would be up to the compiler, and a seed would not name one circuit.
    const int loads = dice.Between(0, 6);
    const Experiment circuit =
        seed % 2 ? RandomNestOfPairs(dice) : RandomTangle(dice, dice.Between(2, 3), loads, 1);
    const auto derived = DeriveSchematic(circuit);
    if (const Schematic* const schematic = std::get_if<Schematic>(&derived)) {
      ASSERT_TRUE(ReadsBack(*schematic, circuit)) << "seed " << seed;
      ++drawn;
    }
  }
  EXPECT_GT(drawn, rounds / 2) << "refusing is no way to be right";
  RecordProperty("drawn", drawn);
}

}  // namespace
}  // namespace ferrowen
