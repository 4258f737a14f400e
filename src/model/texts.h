// What the rule for values tells the user. The names of the values are with their table.
#pragma once

#include <string>
#include <string_view>

#include "model/numbers.h"

namespace ferrowen::texts {

inline std::string OutOfRange(std::string_view quantity, double low, double high) {
  return std::string(quantity) + "必须是 " + DecimalText(low) + " 到 " + DecimalText(high) +
         " 之间的数。";
}

inline std::string NotHeldAsTyped(std::string_view quantity) {
  return std::string(quantity) +
         "的有效数字太多，程序无法按输入的样子保存它。有效数字不超过 15 位的数都可以。";
}

inline std::string MotorResistanceNotAbove(double low) {
  return "电动机的电阻（额定电压²÷额定功率）必须大于 " + DecimalText(low) + " 欧。";
}

inline constexpr std::string_view motor_resistance_too_large = "电动机的电阻过大。";

}  // namespace ferrowen::texts
