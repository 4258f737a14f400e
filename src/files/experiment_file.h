// The bytes of an experiment file (.aie): the experiment text, framed, sealed and encrypted.
//
// The encryption keeps values that a teacher marked 未知 from a glance in a text editor, no more.
#pragma once

#include <string>
#include <string_view>

#include "files/experiment_text.h"

namespace ferrowen {

// The default of the setting `file_password`.
inline constexpr std::string_view default_file_password = "Ferrowen";

// A longer file is refused, so there is no need to read more than one byte beyond this: the text
// with its length, zero bytes and seal.
inline constexpr std::size_t max_file_size = max_text_size + 16;

// Throws a FileError if the file would be too large to open again.
std::string EncodeExperimentFile(const Experiment& experiment, std::string_view password);

// Gives the whole experiment or throws a FileError.
Experiment DecodeExperimentFile(std::string_view bytes, std::string_view password);

}  // namespace ferrowen
