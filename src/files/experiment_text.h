// An experiment as UTF-8 text, one record a line. docs/formats.md gives the layout.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "model/experiment.h"

namespace ferrowen {

// Why a text or a file is refused. what() is a sentence for the user, in UTF-8.
class FileError : public std::runtime_error {
 public:
  explicit FileError(std::string_view reason) : std::runtime_error(std::string(reason)) {}
};

inline constexpr std::size_t max_text_size = std::size_t{16} << 20;

std::string WriteExperimentText(const Experiment& experiment);

// Gives the whole experiment or throws a FileError that says what is wrong, and on which line.
// A line that a person could not read has been damaged, and is not shown.
Experiment ReadExperimentText(std::string_view text);

// The same for a text that a seal vouches for, whose first line names another version whatever it
// holds.
Experiment ReadSealedExperimentText(std::string_view text);

// For a text that is known to be damaged: throws `damage` on the first line where the reader finds
// a fault, and returns if it finds none.
void LocateDamage(std::string_view text, std::string_view damage);

}  // namespace ferrowen
