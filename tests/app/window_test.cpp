// The widgets of the main window, worked as a user works them.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>

#include "app/settings.h"
#include "lab.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works the main window through clicks and menu commands, finding its widgets by object name, and
// checks what they show, what the editor holds and what the settings store. Answers to a modal
// dialog are queued before the step that opens it, because that step returns only when the dialog
// has closed. Where nothing may open, a test queues no answer and lets events run for a while, as
// an unexpected dialog is a failure in itself.
class Window : public Lab {
 protected:
  std::vector<std::string> ButtonsDown() const {
    std::vector<std::string> names;
    for (const auto* const button : window->findChildren<QAbstractButton*>()) {
      if (button->isChecked()) names.push_back(button->objectName().toStdString());
    }
    return names;
  }
  std::string TextOf(const char* box) const { return Find<QLineEdit>(box).text().toStdString(); }
};

TEST_F(Window, ThePaletteAndTheCursorFollowTheTool) {
  EXPECT_THAT(ButtonsDown(), ElementsAre("单选框_电源"));
  EXPECT_TRUE(Find<QPlainTextEdit>("提示编辑框").toPlainText().startsWith(" 放置元件："));
  Click("单选框_电源");
  EXPECT_THAT(ButtonsDown(), ElementsAre("单选框_电源"));

  const QPoint on_the_bar{200, 10};
  Click("图片框1", on_the_bar);
  EXPECT_THAT(ButtonsDown(), IsEmpty());
  EXPECT_EQ(Find("画板0").cursor().shape(), Qt::BitmapCursor);
  const QColor seen = Find("图片框1").grab().toImage().pixelColor(on_the_bar);
  const QColor picked = Find("导线色标签").grab().toImage().pixelColor(10, 10);
  // Only the hue must match, within 2 degrees; the label may differ from the bar in brightness.
  // The exact value is compared with the editor's on the next line.
  EXPECT_NEAR(picked.hue(), seen.hue(), 2);
  EXPECT_EQ(GetEditor().current_wire_colour.green, picked.green());

  Click("导线色标签");
  EXPECT_THAT(ButtonsDown(), ElementsAre("单选框_导线"));
  QTest::mouseClick(&Find("画板0"), Qt::RightButton);
  EXPECT_THAT(ButtonsDown(), ElementsAre("单选框_选择"));
  EXPECT_EQ(Find("画板0").cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Window, ARefusalIsShownOnceThePressIsOver) {
  Click("画板0", {100, 100});
  Click("画板0", {300, 100});
  // The answer is queued after the refused press and still comes in time, because the message
  // opens only once events run again. Had it opened during the click, it would have met an empty
  // queue.
  Expect({Press(QMessageBox::Ok, "只支持含一个电源")});
  WaitForAnswers();
}

TEST_F(Window, ARefusalThatIsStillPendingGivesWayToAQuestion) {
  Click("画板0", {100, 100});
  const std::function<void()> askers[] = {[&] { window->close(); }, [&] { Command("新建"); }};
  for (const auto& ask : askers) {
    Click("画板0", {300, 100});
    // Cancelling keeps the window and its source, so the press of the second round is refused just
    // like the first.
    Expect({Press(QMessageBox::Cancel, "是否保存")});
    ask();
    QTest::qWait(300);  // any further dialog fails the test
  }
}

TEST_F(Window, TheParameterDialogStaysOpenUntilItsValuesWillDo) {
  Click("单选框_电动机");
  Click("画板0", {100, 100});
  EXPECT_EQ(Find<QLabel>("额流标签").text(), "额定功率(W)：");

  const auto type = [](const char* text) -> Answer {
    return [text](QDialog& dialog) {
      qobject_cast<QLineEdit*>(dialog.focusWidget())->setText(text);
      dialog.accept();
    };
  };
  // The next text must go to the box that was refused, wherever the focus was.
  const Answer type_and_leave = [](QDialog& dialog) {
    qobject_cast<QLineEdit*>(dialog.focusWidget())->setText("10²");
    dialog.findChild<QLineEdit*>("额定电压")->setFocus();
    dialog.accept();
  };
  const Answer refusal = Press(QMessageBox::Ok, "额定功率");
  // Zero, a circled digit and a superscript are each refused, and the same dialog then takes the
  // next text. The last one, with a leading space, full-width digits and a Chinese full stop, is
  // read as 4.5.
  Expect({type("0"), refusal, type("②"), refusal, type_and_leave, refusal, type(" ４。５")});
  Click("额流编辑框");
  EXPECT_EQ(TextOf("额流编辑框"), "4.5");
  // The resistance follows from the ratings: 6 V squared over 4.5 W is 8 ohms.
  EXPECT_EQ(GetEditor().experiment.components[0].resistance, 8);

  Click("问对框");
  EXPECT_EQ(TextOf("额压编辑框"), "未知");
  Click("额压编辑框");  // opens nothing
  Click("问对框");
  EXPECT_EQ(TextOf("额压编辑框"), "6");
}

TEST_F(Window, AValueKeepsEveryDigitThatWasTyped) {
  Click("单选框_电源");
  Click("画板0", {100, 100});
  const auto type = [](const char* text) -> Answer {
    return [text](QDialog& dialog) {
      qobject_cast<QLineEdit*>(dialog.focusWidget())->setText(text);
      dialog.accept();
    };
  };
  const Answer leave_as_shown = [](QDialog& dialog) { dialog.accept(); };
  Expect({type("1.2345678901234567e-6")});
  Click("电压编辑框");
  // Accepting the dialog untouched reads back the text that it shows. Had that text been rounded,
  // the exact comparison below would fail.
  Expect({leave_as_shown});
  Click("电压编辑框");
  EXPECT_EQ(GetEditor().experiment.components[0].voltage, 1.2345678901234567e-6);

  // The whole of it can be seen: going from its first character to its last scrolls nothing. A
  // line edit scrolls as it paints.
  auto& box = Find<QLineEdit>("电压编辑框");
  EXPECT_EQ(box.text(), "1.2345678901234567e-006");
  const auto cursor_at = [&box] {
    box.repaint();
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  };
  box.home(false);
  const int start = cursor_at();
  box.end(false);
  // If the box had scrolled, the cursor would have moved by less than the full width of the text.
  EXPECT_EQ(cursor_at() - start, box.fontMetrics().horizontalAdvance(box.text()));
  box.home(false);
}

TEST_F(Window, OnlyATurningMotorsTimerRuns) {
  // Motor 1 has nothing connected to it, while motor 2 lies across the source, so only the second
  // timer has work.
  window->OpenFile(FileOf(Wired("电动机1∧; 电源1∧ 电动机2∧; 电动机2∨ 电源1∨")));
  EXPECT_FALSE(Find<QTimer>("时钟1").isActive());
  EXPECT_EQ(Find<QTimer>("时钟2").interval(), 70);
  const QImage before = Find("画板0").grab().toImage();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Find("画板0").grab().toImage() != before; }));

  // No answer is queued, so this also shows that an experiment just opened from a file counts as
  // unmodified.
  Command("新建");
  EXPECT_FALSE(Find<QTimer>("时钟2").isActive());
}

TEST_F(Window, SettingsOutlastTheProgramAndFallBackOnTheirDefaults) {
  Command("隐藏元件标签");
  Command("电灯过压时只显示损坏");
  Restart();
  EXPECT_FALSE(GetEditor().settings.show_labels);
  EXPECT_TRUE(Find<QAction>("电灯过压时只显示损坏").isChecked());

  QSettings settings("Brellion", "qbmhwkuta");
  EXPECT_EQ(settings.value("V3.1XSYJBQ"), "0");
  EXPECT_EQ(settings.value("V3.1BMNHH"), "1");
  // Every stored value becomes a text that is no valid setting, and the next start must take the
  // defaults for both.
  for (const QString& key : settings.allKeys()) settings.setValue(key, "坏");
  Restart();
  EXPECT_TRUE(GetEditor().settings.show_labels);
  EXPECT_EQ(GetEditor().settings.lamp_damage_mode, LampDamageMode::BurnsOut);
}

TEST_F(Window, ASettingThatCannotBeKeptHoldsForThisRunAndIsToldOfOnce) {
  // A folder in the file's place stops root too, for whom no file is read-only.
  ASSERT_TRUE(QDir().mkpath(SettingsPath()));
  Expect({Press(QMessageBox::Ok, "下次启动时不会保留")});
  Command("隐藏元件标签");
  WaitForAnswers();
  EXPECT_FALSE(GetEditor().settings.show_labels);
  // Neither of these changes can be stored either, but no answer is queued for them, so a second
  // message would be a failure.
  Command("电灯过压时只显示损坏");
  Command("显示元件标签");
  QTest::qWait(300);  // any further message fails the test
  EXPECT_EQ(GetEditor().settings.lamp_damage_mode, LampDamageMode::PictureOnly);
  Restart();
  EXPECT_EQ(GetEditor().settings.lamp_damage_mode, LampDamageMode::BurnsOut);
}

TEST_F(Window, ASettingLeavesTheOtherAsASecondCopyStoredIt) {
  MainWindow second_copy;
  Command("隐藏元件标签");
  // The second window was made while the labels were still shown. If it stored all its settings
  // and not just the changed one, it would bring the labels back. Below, the first window is
  // tested the same way with its outdated lamp mode.
  second_copy.findChild<QAction*>("电灯过压时只显示损坏")->trigger();
  EXPECT_FALSE(LoadDisplaySettings().show_labels);
  Command("显示元件标签");
  EXPECT_EQ(LoadDisplaySettings().lamp_damage_mode, LampDamageMode::PictureOnly);
}

TEST_F(Window, TheDiagramOpensInAWindowOfItsOwn) {
  window->OpenFile(FileOf(Wired("电源1∧ 电灯1∧; 电灯1∨ 电源1∨")));
  Command("电路图");
  EXPECT_TRUE(Find("电路图").isVisible());
}

TEST_F(Window, QtsOwnDialogsSpeakChinese) {
  Expect({[](QDialog& dialog) {
    EXPECT_TRUE(dynamic_cast<QFileDialog&>(dialog).labelText(QFileDialog::Reject).contains("取消"));
    dialog.reject();
  }});
  Command("打开");
}

TEST_F(Window, TheLongestDescriptionFitsASmallScreen) {
  Click("单选框_电压表");
  Click("画板0", {100, 100});
  QApplication::processEvents();
  // A description that needs more room could push the window beyond the size it was given, so the
  // size is checked before the label's height.
  EXPECT_EQ(window->size(), QSize(1024, 700));
  const QWidget& description = Find("元件说明标签");
  EXPECT_LE(description.heightForWidth(description.width()), description.height());
  EXPECT_TRUE(Find("图片框1").isVisible());
}

}  // namespace
}  // namespace ferrowen
