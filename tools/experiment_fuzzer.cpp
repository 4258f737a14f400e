// A libFuzzer target: any bytes as an experiment text, through the solver and the diagram.
//
// Beyond crashes it catches a text that does not survive saving, a reading that is not a number,
// and a diagram that does not read back as wired. scripts/fuzz builds and runs it.
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "files/experiment_text.h"
#include "schematic/derive/derive.h"
#include "schematic/judge/read_back.h"
#include "solver/solver.h"

namespace ferrowen {
namespace {

[[noreturn]] void Fail(std::string_view finding) {
  std::cerr << finding << '\n';
  std::abort();
}

void Exercise(Experiment experiment) {
  if (ReadExperimentText(WriteExperimentText(experiment)) != experiment) Fail("changed by saving");

  for (const LampDamageMode mode : {LampDamageMode::PictureOnly, LampDamageMode::BurnsOut}) {
    const std::string hint = SolveCircuit(experiment, mode).status_hint;
    if (hint.find("nan") != std::string::npos) Fail(hint);
  }

  const auto derived = DeriveSchematic(experiment);
  if (const Schematic* const schematic = std::get_if<Schematic>(&derived)) {
    if (const auto fault = FindDiagramFault(LayOutDiagram(*schematic), experiment)) Fail(*fault);
  }
}

std::optional<Experiment> TryToRead(std::string_view text) {
  try {
    return ReadExperimentText(text);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace
}  // namespace ferrowen

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto experiment = ferrowen::TryToRead({reinterpret_cast<const char*>(data), size})) {
    ferrowen::Exercise(std::move(*experiment));
  }
  return 0;
}
