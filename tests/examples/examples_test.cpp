// The lessons in examples/ open, show what they are meant to teach, and have a true diagram.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/experiment_file.h"
#include "schematic/derive/derive.h"
#include "schematic/judge/read_back.h"
#include "solver/solver.h"

namespace ferrowen {
namespace {

// The table in the test fills the fields by position. A field left out stays empty, so a row
// without lamps also asserts that the lesson has none.
struct Lesson {
  std::string hint;
  std::vector<LampGlow> lamps;
  std::vector<MotorMotion> motors;

  friend bool operator==(const Lesson&, const Lesson&) = default;
};

// Binary mode keeps the bytes as they were saved. A file that cannot be read yields an empty
// string, which the decoder refuses by throwing FileError, so the test fails.
Experiment Open(const std::filesystem::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return DecodeExperimentFile(bytes.str(), default_file_password);
}

// Names are dropped and only the states are kept, in the order in which the solution holds them.
// The expected lists must follow that order.
Lesson ShownBy(const Solution& solution) {
  Lesson lesson{solution.status_hint};
  for (const auto& [name, glow] : solution.lamps) lesson.lamps.push_back(glow);
  for (const auto& [name, motion] : solution.motors) lesson.motors.push_back(motion);
  return lesson;
}

TEST(Examples, OpenSolveAndDraw) {
  using enum LampGlow;
  const std::string complete = " 提示：电路畅通。";
  // The measuring lesson has 15 + 25 = 40 Ω across 6 V: 0.15 A flows, and 0.15 × 15 = 2.25 V.
  std::map<std::string, Lesson> lessons = {
      {"lamps_in_series", {complete, {Dim, Dim}}},
      {"lamps_in_parallel", {complete, {Bright, Bright}}},
      // 6 V across 15 Ω and half of 50 Ω.
      {"measuring_a_resistance",
       {complete + "   电压表1测量值为：2.25伏特   电流表1测量值为：0.15安培"}},
      {"burning_out_a_lamp", {" 提示：电源没有形成回路。   电压表1测量值为：9伏特", {BurntOut}}},
      {"reversing_a_motor",
       {complete + "   电流计1测量值为：0.3333333333333安培", {}, {{70, false}}}},
      {"short_circuit_through_an_ammeter", {" 错误：电源正负极短接！", {Off}}},
      // 10 Ω beside 37.5 Ω, above 12.5 Ω: 72/31 V.
      {"potential_divider", {complete + "   电压表1测量值为：2.322580645161伏特", {Dim}}},
      // 20 : 30 = 25 : 37.5.
      {"wheatstone_bridge", {complete + "   电流计1测量值为：0安培"}},
  };

  for (const auto& file : std::filesystem::directory_iterator(FERROWEN_EXAMPLES)) {
    SCOPED_TRACE(file.path().string());
    // Extracting takes the row out of the map, so whatever remains after the loop is a lesson
    // without a file.
    const auto lesson = lessons.extract(file.path().stem().string());
    // This must stop the test, because an empty node handle has no mapped value to read below.
    ASSERT_TRUE(lesson) << "an example that this test does not know";

    Experiment experiment = Open(file.path());
    const Lesson shown = ShownBy(SolveCircuit(experiment, LampDamageMode::BurnsOut));
    EXPECT_TRUE(shown == lesson.mapped()) << shown.hint;
    // A refusal in place of a schematic makes std::get throw, which fails the test too.
    const Diagram diagram = LayOutDiagram(std::get<Schematic>(DeriveSchematic(experiment)));
    EXPECT_EQ(FindDiagramFault(diagram, experiment), std::nullopt);
  }
  EXPECT_TRUE(lessons.empty()) << "an example is missing";
}

}  // namespace
}  // namespace ferrowen
