// Writing JSON.
#include "json.h"

#include "model/numbers.h"

namespace ferrowen::probe {
namespace {

// Builds JSON purely by joining text: every value is finished text already, so objects and arrays
// only add brackets and separators.
Json Enclose(char open, const std::vector<std::string>& parts, char close) {
  Json json;
  json.text = open;
  // The first part is told by its address, not its content, so equal parts still get their commas.
  for (const std::string& part : parts)
    json.text.append(&part == parts.data() ? "" : ", ").append(part);
  json.text += close;
  return json;
}

}  // namespace

Json::Json(std::chrono::nanoseconds time)
    : text(NumberText(std::chrono::duration<double, std::micro>(time).count())) {}

// No text of the program holds a control character.
Json::Json(std::string_view utf8) : text("\"") {
  // The bytes of a multi-byte UTF-8 character never equal a quote or a backslash, so going byte by
  // byte cannot split one.
  for (const char byte : utf8) {
    if (byte == '"' || byte == '\\') text += '\\';
    text += byte;
  }
  text += '"';
}

Json Object(const JsonMembers& members) {
  std::vector<std::string> parts;
  for (const auto& [key, value] : members) parts.push_back(Json(key).text + ": " + value.text);
  return Enclose('{', parts, '}');
}

Json Array(const std::vector<Json>& items) {
  std::vector<std::string> parts;
  parts.reserve(items.size());
  for (const Json& item : items) parts.push_back(item.text);
  return Enclose('[', parts, ']');
}

}  // namespace ferrowen::probe
