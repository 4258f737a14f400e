// Just enough to write one line of JSON.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowen::probe {

// A JSON value, already as text.
struct Json {
  std::string text = "null";

  Json() = default;
  Json(int number) : text(std::to_string(number)) {}
  Json(std::chrono::nanoseconds time);  // in microseconds
  Json(std::string_view utf8);
  Json(const std::string& utf8) : Json(std::string_view(utf8)) {}
};

using JsonMembers = std::vector<std::pair<std::string, Json>>;

Json Object(const JsonMembers& members);
Json Array(const std::vector<Json>& items);

}  // namespace ferrowen::probe
