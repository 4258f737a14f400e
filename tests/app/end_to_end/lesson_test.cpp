// A whole lesson with the real program, from an empty window to the saved file and back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/application.h"
#include "app/disk.h"
#include "canvas/painter.h"
#include "desktop.h"
#include "platform/qt/image_layers.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

constexpr char canvas[] = "画板0";

// The click is not the position that the component is drawn from: the lamp placed at (438, 334) is
// the one that LampShows expects at (400, 300).
void Place(RunningProgram& program, const char* button, QPoint centre) {
  program.Click(button);
  program.Click(canvas, centre);
}

void Connect(RunningProgram& program, QPoint from, QPoint via, QPoint to) {
  program.Click(canvas, from);
  program.MoveTo(canvas, via);
  program.Click(canvas, to);
}

// Whether the bulb of the lamp at (400, 300) looks like that picture.
bool LampShows(const RunningProgram& program, std::string_view picture) {
  // Relative to the canvas, and within the 500 by 400 layers: it ends at x = 467 and y = 335. Only
  // this part is compared, so the wires and the other components need not be drawn.
  constexpr QRect bulb(410, 305, 57, 30);
  ImageLayers layers({500, 400}, 1);
  RedrawCanvas(layers, {}, {{{ComponentKind::Lamp, {400, 300}, picture}}, {}});
  return program.Screenshot(canvas).copy(bulb) == layers.Merged().copy(bulb);
}

// Builds a single loop: source, switch, lamp, ammeter and back to the source. The current enters
// the ammeter at ∧, so it reads forwards. The selection tool comes last, for the clicks that
// follow.
void BuildCircuit(RunningProgram& program) {
  Place(program, "单选框_电源", {138, 134});
  Place(program, "单选框_开关", {428, 124});
  Place(program, "单选框_电灯", {438, 334});
  Place(program, "单选框_电流表", {138, 334});
  program.Click("单选框_导线");
  Connect(program, {126, 106}, {250, 40}, {408, 147});
  Connect(program, {455, 147}, {560, 350}, {462, 352});
  Connect(program, {416, 354}, {280, 400}, {144, 348});
  Connect(program, {118, 348}, {40, 200}, {149, 106});
  program.Click("单选框_选择");
}

void SetVoltage(RunningProgram& program, const char* volts) {
  // Selects the source, so that the voltage box is about it.
  program.Click(canvas, {138, 150});
  program.Click("电压编辑框");
  program.AnswerDialog(volts);
}

TEST(Lesson, ALampLightsBurnsOutAndIsFoundSoAfterARestart) {
  const QTemporaryDir home;
  // Set before the application object is made and the program is started, since the program
  // inherits them. Home and settings then lie in the temporary folder, and both processes use the
  // same X display.
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "xcb");
  int argument_count = 0;
  QApplication application(argument_count, nullptr);
  PrepareApplication(application);

  RunningProgram program;
  BuildCircuit(program);
  WaitUntil("the lamp is off", [&] { return LampShows(program, "lamp_off"); });
  // Closes the switch.
  program.DoubleClick(canvas, {430, 115});
  WaitUntil("the lamp is bright", [&] { return LampShows(program, "lamp_bright"); });
  EXPECT_EQ(program.ReadHint(), " 提示：电路畅通。   电流表1测量值为：0.6安培");

  SetVoltage(program, "6.5");
  // 6.5 V and 0.65 A make 10 ohms for the loop, so the 0.6 A before came from 6 V. The lamp
  // withstands 6.5 V, but 7 V is above 1.1 times its rating.
  EXPECT_EQ(program.ReadHint(), " 提示：电路畅通。   电流表1测量值为：0.65安培");
  SetVoltage(program, "7");
  WaitUntil("the lamp is burnt out", [&] { return LampShows(program, "lamp_burnt"); });

  const QString file = home.filePath("lesson.aie");
  program.PressKeys("ctrl+s");
  program.AnswerDialog(file);
  // The burnt-out lamp has opened the only loop, so the ammeter is no longer reported.
  EXPECT_EQ(program.ReadHint(), " 提示：电源没有形成回路。");
  EXPECT_EQ(program.Quit(), 0);

  const Experiment saved = LoadExperiment(file, default_file_password);
  EXPECT_EQ(WiringText(saved), "电源1∧ 开关1∧; 开关1∨ 电灯1∨; 电灯1∧ 电流表1∧; 电流表1∨ 电源1∨; ");
  // The source was placed first, so it is the first component.
  EXPECT_EQ(saved.components.at(0).voltage, 7);

  RunningProgram restarted({file});
  WaitUntil("the lamp is still burnt out", [&] { return LampShows(restarted, "lamp_burnt"); });
  const QString copy = home.filePath("copy.aie");
  restarted.PressKeys("ctrl+s");
  restarted.AnswerDialog(copy);
  EXPECT_EQ(restarted.Quit(), 0);
  // Opening and saving again must change nothing, the burnt-out lamp included.
  EXPECT_EQ(LoadExperiment(copy, default_file_password), saved);
}

}  // namespace
}  // namespace ferrowen
