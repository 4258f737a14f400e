// Reading the hint the way a pupil does, meter by meter.
#pragma once

#include <string>

#include "model/names.h"

namespace ferrowen {

// What the hint says of one meter, after its name.
inline std::string ReportOf(ElementName meter, const std::string& hint) {
  const std::string start = "   " + ToText(meter);
  for (auto at = hint.find(start); at != std::string::npos; at = hint.find(start, at + 1)) {
    const std::string rest = hint.substr(at + start.size());
    if (rest[0] < '0' || rest[0] > '9') return rest.substr(0, rest.find("   "));
  }
  return "";
}

}  // namespace ferrowen
