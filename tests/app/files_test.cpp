// New, open, save, exit and a logout never lose an experiment.
#include <sys/resource.h>

#include <QDir>
#include <QSettings>
#include <csignal>

#include "app/disk.h"
#include "lab.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

using enum QMessageBox::StandardButton;

// While it lives, the disk is full after the first bytes of each file.
class FullDisk {
 public:
  // By now the member initialisers have run, so SIGXFSZ is already ignored and a write past 16
  // bytes fails with an error instead of ending the process. Only the soft limit is lowered, which
  // lets the destructor raise it again. The limit holds for every file this process writes.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{16, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    // The limit goes back before the signal handler, so that no write can meet the limit with the
    // signal's default action in force.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// A file is open, and a resistor has been added since.
class Files : public Lab {
 protected:
  // The members below are initialised before this body runs, in their order of declaration: the
  // file is made from the saved experiment, so that one must stay first.
  Files() {
    window->OpenFile(path);
    Click("单选框_电阻");
    Click("画板0", {300, 300});
    edited = GetEditor().experiment;
  }
  // Checks the flag as well as the contents: work that is intact but marked as saved would be lost
  // at the next command without a question.
  bool IsEditStillOpen() const {
    return window->isVisible() && GetEditor().experiment_modified &&
           GetEditor().experiment == edited;
  }
  // The callback tells whether the user may be asked; here the answer is yes.
  bool LogOut() {
    return window->MayLogOut([] { return true; });
  }

  // Lamp 7 without lamps 1 to 6 lets a test tell a counter taken from the names from one that
  // counts lamps.
  const Experiment saved = Wired("电源1∧ 电灯7∧; 电灯7∨ 电源1∨");
  const QString path = FileOf(saved);
  Experiment edited;
};

// The answers are given in the order in which the dialogs open. QMessageBox::Cancel is a button in
// the question, while plain Cancel dismisses the file dialog.
TEST_F(Files, ACancelledQuestionOrSaveStopsTheCommandThatAsked) {
  for (const char* const command : {"新建", "打开", "退出"}) {
    Expect({Press(QMessageBox::Cancel)});
    Command(command);
    Expect({Press(Save), Cancel});
    Command(command);
    EXPECT_TRUE(IsEditStillOpen()) << command;
  }
  // Agreeing to discard must not drop the work yet, since no other file has been chosen.
  Expect({Press(Discard), Cancel});
  Command("打开");
  EXPECT_TRUE(IsEditStillOpen());
}

TEST_F(Files, ASaveThatFailsSaysWhyAndLeavesTheOldFileWhole) {
  // Optional, so that the disk can be freed in mid-test, before the files are checked.
  std::optional<FullDisk> full_disk(std::in_place);
  Expect({Press(Save), ChooseFile(path), Press(Yes), Press(Ok, "磁盘可能已满")});
  Command("退出");
  full_disk.reset();
  EXPECT_TRUE(IsEditStillOpen());
  EXPECT_EQ(LoadExperiment(path, default_file_password), saved);
  // Hidden files count too, so a temporary file left behind by the failed save would show.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

  Expect({Press(Ok, "文件夹不存在")});
  EXPECT_FALSE(window->SaveFile(folder.filePath("gone/实验.aie")));
  // The target is itself a folder.
  Expect({Press(Ok, "不可写入")});
  EXPECT_FALSE(window->SaveFile(folder.path()));
  EXPECT_TRUE(IsEditStillOpen());
}

TEST(Saving, AProgramKilledHalfWayLeavesTheOldFileWhole) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("实验.aie");
  const Experiment saved = Wired("电源1∧ 电灯1∧");
  SaveExperiment(saved, path, default_file_password);

  // Runs in the child process of EXPECT_EXIT, so the lowered limit never reaches the test itself.
  const auto save_until_killed = [&] {
    const FullDisk full_disk;
    // Replaces the ignoring of the signal that FullDisk has just set up. The write that passes 16
    // bytes now kills the process on the spot, with no chance to tidy up.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    SaveExperiment(Wired("电阻1∧ 电阻2∧"), path, default_file_password);
  };
  EXPECT_EXIT(save_until_killed(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(LoadExperiment(path, default_file_password), saved);
}

TEST(Saving, TheFileKeepsItsPermissionsAndALinkToItStaysALink) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("实验.aie");
  const QString link = folder.filePath("链接.aie");
  SaveExperiment(Wired("电源1∧ 电灯1∧"), path, default_file_password);
  using enum QFileDevice::Permission;
  // The user flags repeat the owner's, because Qt reports both when the owner asks. The mode is
  // 640.
  const QFileDevice::Permissions for_the_class =
      ReadOwner | WriteOwner | ReadUser | WriteUser | ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(path, for_the_class));
  ASSERT_TRUE(QFile::link(path, link));

  const Experiment next = Wired("电阻1∧ 电阻2∧");
  // Saved through the link, but read back under the file's own name: the contents must reach the
  // target while the link stays.
  SaveExperiment(next, link, default_file_password);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(QFile::permissions(path), for_the_class);
  EXPECT_EQ(LoadExperiment(path, default_file_password), next);
}

TEST_F(Files, WhatIsSavedOpensAgainWithItsOwnNameCounters) {
  // Chosen without a suffix and opened below with one.
  Expect({Press(Save), ChooseFile(folder.filePath("并联 电路"))});
  Command("新建");
  EXPECT_EQ(GetEditor().experiment, Experiment{});

  Expect({ChooseFile(folder.filePath("并联 电路.aie"))});
  Command("打开");
  EXPECT_EQ(GetEditor().experiment, edited);
  // The resistor tool was in use before, so opening a file resets the tool.
  EXPECT_EQ(GetEditor().current_tool, Tool::Select);

  window->OpenFile(path);
  // This file has lamp 7 and no resistor, so the next numbers are 8 and 1. The resistor of the
  // experiment that was open before must not count.
  EXPECT_EQ(NextNumber(GetEditor().experiment, ComponentKind::Resistor), 1);
  EXPECT_EQ(NextNumber(GetEditor().experiment, ComponentKind::Lamp), 8);
  Command("退出");
  EXPECT_FALSE(window->isVisible());
}

TEST_F(Files, ANameGetsTheSuffixAndTheQuestionIsAboutTheFileWritten) {
  // A dot inside the name is not a suffix, so .aie is still added. An .aie in any case of letters
  // is kept as typed.
  const std::pair<const char*, const char*> names[] = {
      {"2.5V灯泡", "2.5V灯泡.aie"}, {"a.aie", "a.aie"}, {"B.AIE", "B.AIE"}};
  for (const auto& [typed, written] : names) {
    Expect({ChooseFile(folder.filePath(typed))});
    Command("保存");
    EXPECT_EQ(LoadExperiment(folder.filePath(written), default_file_password), edited);
  }

  const QString taken = FileOf(saved, "lesson1.2.aie");
  const Answer choose = ChooseFile(folder.filePath("lesson1.2"));
  // Refusing to overwrite brings the file dialog back, and the last answer dismisses it.
  Expect({choose, Press(QMessageBox::Cancel, "lesson1.2.aie"), Cancel});
  Command("保存");
  EXPECT_EQ(LoadExperiment(taken, default_file_password), saved);
  Expect({choose, Press(Yes)});
  Command("保存");
  EXPECT_EQ(LoadExperiment(taken, default_file_password), edited);
}

// A name of so many bytes as the system counts them, at most 255 in a folder here.
QString NameOfBytes(int bytes) {
  // The ideograph takes three bytes in UTF-8, and the suffix four. For 255 bytes, 251 / 3 gives 83
  // ideographs, or 249 bytes; the remainder of 2 is filled with the letter a, and 249 + 2 + 4 =
  // 255.
  const int ideographs = (bytes - 4) / 3;
  return QString(ideographs, u'第') + QString((bytes - 4) % 3, u'a') + ".aie";
}

TEST_F(Files, ANameThatFitsSavesOverItselfAndOneTooLongIsToldSo) {
  const auto files = [&] {
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).join('\n').toStdString();
  };
  for (const int bytes : {248, 249, 255}) {
    const QString name = NameOfBytes(bytes);
    ASSERT_EQ(name.toUtf8().size(), bytes);
    Expect({ChooseFile(folder.filePath(name))});
    Command("保存");
    Click("单选框_电阻");
    // The height differs for each length, so that no resistor lands on an earlier one.
    Click("画板0", {100, 100 + bytes});
    ASSERT_TRUE(GetEditor().experiment_modified);
    const Experiment second = GetEditor().experiment;
    // The question must name the whole file, however long the name is.
    Expect({ChooseFile(folder.filePath(name)), Press(Yes, name.toStdString())});
    Command("保存");
    ASSERT_FALSE(GetEditor().experiment_modified) << bytes;
    Command("新建");
    Expect({ChooseFile(folder.filePath(name))});
    Command("打开");
    EXPECT_EQ(GetEditor().experiment, second) << bytes;
  }
  const std::string before = files();
  // Three line breaks separate four names: the fixture's file and the three saved here. Any
  // leftover would add one.
  EXPECT_EQ(std::ranges::count(before, '\n'), 3);

  // The last is too long for the file dialog's own count in characters too.
  for (const QString& name : {NameOfBytes(256), QString(90, u'长'), QString(256, u'a')}) {
    Expect({ChooseFile(folder.filePath(name)), Press(Ok, "文件名太长")});
    Command("保存");
    EXPECT_EQ(files(), before);
  }
  // Without the file dialog, the same message must come from the saving itself.
  Expect({Press(Ok, "文件名太长")});
  EXPECT_FALSE(window->SaveFile(folder.filePath(QString(90, u'长'))));

  QFile kept(folder.filePath(NameOfBytes(255)));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  const QByteArray bytes = kept.readAll();
  std::optional<FullDisk> full_disk(std::in_place);
  Expect({Press(Ok, "磁盘可能已满")});
  EXPECT_FALSE(window->SaveFile(kept.fileName()));
  full_disk.reset();
  // Read through the handle opened before the failed save, so the old file itself must be whole,
  // not just some file under its name.
  kept.seek(0);
  EXPECT_EQ(kept.readAll(), bytes);
  EXPECT_EQ(files(), before);
}

TEST_F(Files, ALogoutGoesAheadOnlyOnceTheWorkIsSaved) {
  // The user may not be asked, and the work is unsaved, so the logout is refused without a dialog.
  EXPECT_FALSE(window->MayLogOut([] { return false; }));
  Expect({Press(QMessageBox::Cancel)});
  EXPECT_FALSE(LogOut());
  {
    const FullDisk full_disk;
    Expect({Press(Save), ChooseFile(path), Press(Yes), Press(Ok, "磁盘可能已满")});
    EXPECT_FALSE(LogOut());
  }
  EXPECT_TRUE(IsEditStillOpen());

  Expect({Press(Save), ChooseFile(path), Press(Yes)});
  EXPECT_TRUE(LogOut());
  EXPECT_EQ(LoadExperiment(path, default_file_password), edited);
  // With nothing left to save, no question is needed, and the logout may go ahead even where none
  // is allowed.
  EXPECT_TRUE(window->MayLogOut([] { return false; }));
}

TEST_F(Files, WorkGivenUpAtALogoutIsAskedAboutAgainOnlyIfTheUserGoesOn) {
  Expect({Press(Discard), Press(QMessageBox::Cancel)});
  EXPECT_TRUE(LogOut());
  // The user has gone on working after giving the work up, so closing asks again.
  Click("画板0", {100, 300});
  EXPECT_FALSE(window->close());

  Expect({Press(Discard), Press(QMessageBox::Cancel)});
  EXPECT_TRUE(LogOut());
  // A command counts as going on too, and takes the second answer.
  Command("新建");

  Expect({Press(Discard)});
  EXPECT_TRUE(LogOut());
  // Nothing has happened since the work was given up, so neither this logout nor the closing asks
  // again.
  EXPECT_TRUE(LogOut());
  EXPECT_TRUE(window->close());
}

TEST_F(Files, OneThatIsRefusedChangesNothing) {
  const QString cut_short = FileOf(saved, "cut.aie");
  QFile::resize(cut_short, 48);
  // A file cut to 48 bytes, one that does not exist, and a folder: each gets the same message.
  for (const QString& bad : {cut_short, folder.filePath("missing.aie"), folder.path()}) {
    Expect({Press(Ok, "无法打开")});
    window->OpenFile(bad);
  }
  // The file was written with the default password, so with another one in the settings it no
  // longer opens, and the message says so.
  QSettings("Brellion", "qbmhwkuta").setValue("file_password", "另一个");
  Expect({Press(Ok, "密码")});
  window->OpenFile(path);
  EXPECT_TRUE(IsEditStillOpen());
}

}  // namespace
}  // namespace ferrowen
