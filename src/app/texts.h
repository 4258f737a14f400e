// What the window tells the user.
#pragma once

namespace ferrowen::texts {

// String constants, nearly all in Chinese, for the window, its menus and its message boxes. %1 and
// %2 mark places to be filled with QString::arg(), so a new wording must keep them. The ampersand
// in a menu title marks its access key. Some texts double as object names, so rewording one of
// those also renames its widget or action.
inline constexpr char window_title[] = "Ferrowen 3.1";

// Menus and toolbar.
inline constexpr char file_menu[] = "文件(&F)";
inline constexpr char new_command[] = "新建";
inline constexpr char open_command[] = "打开";
inline constexpr char save_command[] = "保存";
inline constexpr char exit_command[] = "退出";
inline constexpr char experiment_menu[] = "实验(&E)";
inline constexpr char diagram_command[] = "电路图";
inline constexpr char settings_menu[] = "设置(&S)";
// SettingsMenu gives this text and the next three to its actions as object names too.
inline constexpr char show_labels[] = "显示元件标签";
inline constexpr char hide_labels[] = "隐藏元件标签";
inline constexpr char lamps_burn_out[] = "电灯过压后损坏并断路";
inline constexpr char lamps_only_look_burnt[] = "电灯过压时只显示损坏";
inline constexpr char wire_colour[] = "导线颜色";
inline constexpr char swatch_tip[] = "单击可用此颜色连接导线";
inline constexpr char colour_bar_tip[] = "单击可选取导线的颜色";

// The palette. A component's button has the name of its kind.
inline constexpr char tools_heading[] = "工具";
inline constexpr char components_heading[] = "元件箱";
// Palette builds the button's object name from this text, as it does for the other tools.
inline constexpr char select_tool[] = "选择";
inline constexpr char move_tool[] = "移动";
inline constexpr char delete_tool[] = "删除";
inline constexpr char wire_tool[] = "导线";

// The property panel and the parameter dialog.
inline constexpr char panel_heading[] = "设置面板";
inline constexpr char description_heading[] = "元件说明";
inline constexpr char name_caption[] = "名称：";
inline constexpr char category_caption[] = "类别：";
inline constexpr char slider_caption[] = "触点位置：";
// In the order of Quantity.
inline constexpr const char* quantity_captions[] = {"电压(V)：", "电阻值(Ω)：", "额定电流(A)：",
                                                    "额定电压(V)：", "额定功率(W)："};
inline constexpr char mark_caption[] = "参数已知：";
inline constexpr char mark_tip[] = "单击可在已知和未知之间切换";
inline constexpr char value_tip[] = "单击可设置参数";
// %1 becomes the name of the selected component.
inline constexpr char parameters_title[] = "设置%1的参数";

// Message boxes and file dialogs.
inline constexpr char notice_title[] = "提示：";
inline constexpr char error_title[] = "错误：";
inline constexpr char ask_to_save[] = "当前实验已被修改，是否保存？";
// %1 is the file's name without its folder, and the message box shows it as plain text.
inline constexpr char ask_to_replace[] = "“%1”已存在，是否替换？";
inline constexpr char ok_button[] = "确定";
inline constexpr char cancel_button[] = "取消";
inline constexpr char save_button[] = "保存";
inline constexpr char discard_button[] = "不保存";
inline constexpr char replace_button[] = "替换";
inline constexpr char open_title[] = "打开实验";
inline constexpr char save_title[] = "保存实验";
// The suffix must agree with the one that AskFileToSave() appends, or the dialogs would not list
// the files saved under it.
inline constexpr char file_filter[] = "实验文件 (*.aie *.AIE)";
inline constexpr char cannot_open[] = "无法打开“%1”。\n%2";
inline constexpr char cannot_save[] = "无法保存“%1”。\n%2";
// %1 is the path of the settings file. The promise that the setting holds for this run rests on
// Choose() changing the editor before it tries to store.
inline constexpr char setting_not_kept[] =
    "无法把设置写入“%1”。\n本次运行中设置仍然有效，但下次启动时不会保留。";

// Why a file cannot be read or written.
inline constexpr char no_such_file[] = "文件不存在。";
inline constexpr char no_such_folder[] = "文件夹不存在。";
inline constexpr char not_a_file[] = "这不是一个普通文件。";
inline constexpr char read_failed[] = "没有读取权限，或者磁盘有故障。";
inline constexpr char not_writable[] = "此位置不可写入。";
inline constexpr char name_too_long[] = "文件名太长，请换一个短一些的名字。";
inline constexpr char write_failed[] = "写入失败，磁盘可能已满。";

}  // namespace ferrowen::texts
