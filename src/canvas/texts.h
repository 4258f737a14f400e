// What the canvas and the property panel tell the user.
#pragma once

#include <array>
#include <string_view>

namespace ferrowen::texts {

// Help with the tools.
inline constexpr std::string_view placing_help =
    " 放置元件： 如果该元件按钮未按下，则先单击此元件按钮， "
    "如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。\r\n"
    " 停止放置： 右击实验区可停止放置，并切换到选择工具。";
inline constexpr std::string_view wiring_help =
    " 连接导线：  点击导线工具，在某元件的接线柱上点击，"
    "移动鼠标到另一元件的接线柱再次点击即完成导线连接。"
    "在画导线途中单击空白区可生成一段游离导线。\r\n"
    " 取消连接：  在连线过程中右击鼠标可取消连线，在非连线时右击鼠标可切换到选择工具。";
// The wire has to be clicked in its middle first because a press near any wire's end selects no
// wire. The double click is carried out by `OperateComponentAt`.
inline constexpr std::string_view selecting_help =
    " 选择元件： 单击元件可查看和设置它的参数；双击可开合开关、修复电灯或切换电表类型。\r\n"
    " 改接导线： 先单击导线的中段，再按住它的一端拖到另一个接线柱上。";
inline constexpr std::string_view moving_help =
    " 移动元件： 按住元件拖动，连在它上面的导线会随之移动。\r\n"
    " 停止移动： 右击实验区可切换到选择工具。";
// A component under the pointer goes before a wire there: `DeleteAt` looks for wires only if it
// finds no component.
inline constexpr std::string_view deleting_help =
    " 删除： 单击元件可删除此元件和连在它上面的导线，单击导线可删除此导线。\r\n"
    " 停止删除： 右击实验区可切换到选择工具。";
inline constexpr std::string_view recolouring_help =
    " 导线换色： 单击导线可把它换成所选的颜色，以后画的导线也用这种颜色。\r\n"
    " 停止换色： 右击实验区可停止换色，并切换到选择工具。";

// Why a component is not placed.
inline constexpr std::string_view only_one_source =
    "程序目前只支持含一个电源的电路实验，\r\n您可以随意设置电源的电压。";
// `PlaceComponent` gives this for every kind but the source that has no room. The number is part
// of the text, so a change to the limit has to be made here as well.
inline constexpr std::string_view only_ten_motors =
    "本程序目前最多允许同时使用10个电动机，\r\n计划以后升级为支持任意数量的任意元件。";

// The boxes of the panel.
inline constexpr std::string_view unknown_value = "未知";
inline constexpr std::string_view no_resistance = "0";
// Kept apart from the plain "0" because the descriptions below call a source's resistance exactly
// zero, but that of an ammeter or a galvanometer only about zero.
inline constexpr std::string_view negligible_resistance = "≈0";
inline constexpr std::string_view infinite_resistance = "∞";
// From position 0 to 4, the same order as the rheostat's pictures and the bands of its track.
inline constexpr std::array<std::string_view, 5> slider_positions = {"0", "1/4", "1/2", "3/4",
                                                                     "4/4"};

// The descriptions of the kinds.
inline constexpr std::string_view about_source =
    "  理想电源，内阻等于零。可在设置面板中设置自定义电源电压。";
inline constexpr std::string_view about_switch =
    "  用选择工具双击可改变开关的开合状态。\r\n (鼠标右击实验区可快速切换到选择工具)";
// These limits have to agree with what the solver does. For a lamp rated at 3 V they mean: dark up
// to 1 V, dim up to 2 V, bright up to 3.3 V, and damaged above that.
inline constexpr std::string_view about_lamp =
    "  电压≤1/3额定电压不亮，＞1/3且≤2/3额定电压低亮，＞2/3且≤1.1额定电压明亮，"
    "＞1.1额定电压损坏。";
// Starts with line breaks so that it can follow `about_lamp`. The double click repairs a lamp only
// in the mode `BurnsOut`, so this text is true only there.
inline constexpr std::string_view about_lamp_repair =
    "\r\n\r\n  用选择工具双击可修复已损坏的电灯。";
inline constexpr std::string_view about_resistor = "  普通电阻，可在设置面板中设置自定义电阻值。";
inline constexpr std::string_view about_rheostat =
    "  用选择工具在变阻器动触头的轨道上点击可改变动触头位置。\r\n"
    " (鼠标右击实验区可快速切换到选择工具)";
// For a motor rated at 6 V: still at 0 V, slow up to 2 V, medium up to 4 V and fast above that.
inline constexpr std::string_view about_motor =
    "  正向电流顺时针转，负向电流反时针转。\r\n\r\n"
    "  电压等于零不转，＞0且≤1/3额定电压慢转，＞1/3且≤2/3额定电压中速转，＞2/3额定电压高速转。";

// A meter's description is its opening, a word on its range, and its ending.
struct MeterDescription {
  // The openings below end in a comma, so a text on the range has to follow.
  std::string_view opening;
  // The texts run: no range wired, the low one, the high one. The numbers of the ranges must keep
  // that order.
  std::array<std::string_view, 3> dual_ranges;  // by the range that is wired
  std::string_view ending;
};
inline constexpr std::string_view any_range = "可随意设置。";
// `dual_ranges` is left empty because no post of a galvanometer carries a range, not even in its
// dual form.
inline constexpr MeterDescription about_galvanometer = {
    "  理想电流计，内阻约等于零；量程值为电流计的额定电流值，",
    {},
    "\r\n  电流计未连接导线时，用选择工具双击可随意切换电流计类型。"};
// "Not connected" in the ending means whole wires: open wires do not prevent the swap, and are
// carried over to the new posts.
inline constexpr MeterDescription about_ammeter = {
    "  理想电流表，内阻约等于零；量程值为电流表的额定电流值，",
    {"最大额定电流为3A。", "当前额定电流为0.6A。", "当前额定电流为3A。"},
    "\r\n  电流表未连接导线时，用选择工具双击可随意切换电流表类型。"
    "\r\n  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。"};
inline constexpr MeterDescription about_voltmeter = {
    "  理想电压表，内阻无穷大，其两端相当于断开；量程值为电压表的额定电压值，",
    {"最大额定电压为15V。", "当前额定电压为3V。", "当前额定电压为15V。"},
    "\r\n  电压表未连接导线时，用选择工具双击可随意切换电压表类型。"
    "\r\n  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。"};

}  // namespace ferrowen::texts
