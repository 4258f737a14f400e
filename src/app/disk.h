// Experiment files on disk. Loading and saving throw a FileError that tells the user why they
// failed.
#pragma once

#include <QString>
#include <string_view>

#include "files/experiment_file.h"

namespace ferrowen {

Experiment LoadExperiment(const QString& path, std::string_view password);

// Whether the system counts the name in `path` too long for its folder, in the units it counts.
bool IsNameTooLong(const QString& path);

// The file at `path` is replaced only once the new one is complete.
void SaveExperiment(const Experiment& experiment, const QString& path, std::string_view password);

}  // namespace ferrowen
