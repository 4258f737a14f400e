// Why a file is refused, in the user's words. What is at fault follows a text that ends in "：".
#pragma once

#include <string>
#include <string_view>

namespace ferrowen::texts {

// OnLine(3) gives "第3行：", and the caller appends the reason.
inline std::string OnLine(std::size_t line) { return "第" + std::to_string(line) + "行："; }

inline constexpr std::string_view not_an_experiment = "这不是 Ferrowen 的实验文件。";
// Used when neither half of the signature survives decryption, where a wrong password and damage
// look alike.
inline constexpr std::string_view not_an_experiment_or_wrong_password =
    "这不是 Ferrowen 的实验文件，或者文件密码不对，或者文件已损坏。";
// States max_text_size, which is 16 << 20 bytes, so the two must change together.
inline constexpr std::string_view too_large = "实验文件超过了 16 MB。";
inline constexpr std::string_view cut_short = "文件不完整，后面的内容已丢失。";
inline constexpr std::string_view surplus_content = "文件的结尾之后还有多余的内容。";
// Also replaces a more exact reason when the faulty line or the next one holds unreadable
// characters.
inline constexpr std::string_view damaged = "文件已损坏。";
inline constexpr std::string_view damaged_header = "文件已损坏，读不出它的版本。";
// The version is spelled out here and must match syntax::version. An excerpt of the file's own
// follows.
inline constexpr std::string_view other_version = "只能打开 3.1 版的文件，这个文件的版本是：";
inline constexpr std::string_view unknown_record = "无法识别的记录：";
inline constexpr std::string_view missing_field = "缺少字段。";
inline constexpr std::string_view surplus_field = "有多余的字段。";
inline constexpr std::string_view not_a_number = "不是有效的数：";
inline constexpr std::string_view not_held_as_typed = "数的有效数字太多，无法按原样保存：";
inline constexpr std::string_view unknown_kind = "未知的元件类别：";
inline constexpr std::string_view bad_name = "元件名称应是其类别的前缀加 1 到 1000000 的编号：";
inline constexpr std::string_view bad_source_name = "电源的名称应是“电源1”：";
inline constexpr std::string_view name_twice = "元件名称重复：";
inline constexpr std::string_view second_source = "一个实验只能有一个电源。";
inline constexpr std::string_view eleventh_motor = "一个实验最多只能有10个电动机。";
inline constexpr std::string_view impossible_state = "元件不可能处于这种状态：";
inline constexpr std::string_view bad_unknown_mark = "“未知”标记应是 0 或 1：";
inline constexpr std::string_view bad_coordinate = "坐标应是 -1000000 到 1000000 的整数：";
inline constexpr std::string_view bad_colour = "导线的颜色无效：";
// Covers a missing end mark, a missing gap and an empty coordinate, as in "12|┇".
inline constexpr std::string_view half_a_point = "导线上的点不完整：";
// Also the answer when the terminal's component is not among those read before the wire.
inline constexpr std::string_view no_such_terminal = "导线连到了不存在或不能接线的接线柱：";
inline constexpr std::string_view wire_to_itself = "导线的两端是同一个接线柱：";

}  // namespace ferrowen::texts
