// Reading the hint the way a pupil does, meter by meter.
#pragma once

#include <string>

#include "model/names.h"

namespace ferrowen {

// How the hint begins, for each state of the circuit.
inline const std::string complete = " 提示：电路畅通。";
inline const std::string no_loop = " 提示：电源没有形成回路。";
inline const std::string shorted = " 错误：电源正负极短接！";
inline const std::string too_complex =
    " 提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。";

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
