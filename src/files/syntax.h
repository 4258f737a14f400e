// The words and separators of the experiment text, for its writer and its reader.
#pragma once

#include <string_view>

#include "model/geometry.h"

namespace ferrowen::syntax {

inline constexpr std::string_view signature = "FERROWEN\t";
inline constexpr std::string_view version = "3.1";
inline constexpr std::string_view component = "component";
inline constexpr std::string_view wire = "wire";
inline constexpr std::string_view open_wire = "open";
inline constexpr std::string_view end = "end";

inline constexpr std::string_view line_end = "\n";
inline constexpr std::string_view field_gap = "\t";
inline constexpr std::string_view coordinate_gap = "|";
inline constexpr std::string_view point_end = "┇";

// A colour is one number, with red in the low byte.
inline constexpr int max_colour = 0xffffff;

constexpr int PackColour(Colour colour) {
  return colour.red | colour.green << 8 | colour.blue << 16;
}

constexpr Colour UnpackColour(int number) {
  return {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
          static_cast<std::uint8_t>(number >> 16)};
}

}  // namespace ferrowen::syntax
