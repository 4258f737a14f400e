// What the solver tells the user.
#pragma once

#include <string_view>

namespace ferrowen::texts {

// The status, with which the hint begins.
inline constexpr std::string_view no_source = " 提示：电源没有加入,没有形成电路。";
inline constexpr std::string_view no_loop = " 提示：电源没有形成回路。";
inline constexpr std::string_view short_circuit = " 错误：电源正负极短接！";
inline constexpr std::string_view too_complex =
    " 提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。";
inline constexpr std::string_view circuit_complete = " 提示：电路畅通。";

// Each meter's report is the gap, its name, and one of the texts below.
inline constexpr std::string_view report_gap = "   ";
inline constexpr std::string_view reads = "测量值为：";
inline constexpr std::string_view volts = "伏特";
inline constexpr std::string_view amperes = "安培";
inline constexpr std::string_view voltage_exceeds = "两端电压超出了";
inline constexpr std::string_view current_exceeds = "电流超出了";
inline constexpr std::string_view its_range = "的测量范围！";
inline constexpr std::string_view voltage_reversed = "负极电势大于正极电势，无法测出真实结果！";
inline constexpr std::string_view open_circuit_voltage_reversed =
    "负极电势大于正极电势，无法测得真实结果！";
inline constexpr std::string_view current_reversed = "的电流方向与默认方向相反，无法测出真实结果！";
inline constexpr std::string_view not_in_circuit = "某端空接或者与无效电路连接。";

}  // namespace ferrowen::texts
