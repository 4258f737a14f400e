// What the probe can do with one experiment.
#pragma once

#include <filesystem>
#include <optional>

#include "json.h"
#include "model/experiment.h"

namespace ferrowen::probe {

// Where to save a picture too, if anywhere.
using PicturePath = std::optional<std::filesystem::path>;

Json Solve(Experiment& experiment, const PicturePath& picture);
Json Draw(Experiment& experiment, const PicturePath& picture);

}  // namespace ferrowen::probe
