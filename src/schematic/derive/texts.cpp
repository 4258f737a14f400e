// What the user reads when a circuit has no diagram.
#include "schematic/derive/derive.h"

namespace ferrowen {

std::string_view ToText(Refusal refusal) {
  return refusal == Refusal::NoSource
             ? "电路中没有电源，无法生成电路图。请先放置电源并连好导线。"
             : "电路的连接过于复杂，无法生成电路图。请检查连线，或减少一些元件后再试。";
}

}  // namespace ferrowen
