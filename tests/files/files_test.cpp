// What is saved comes back the same, and what is damaged is refused with a reason.
#include <gmock/gmock.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/experiment_file.h"
#include "model/numbers.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string lamp_on_a_source =
    "FERROWEN\t3.1\n"
    "component\t电源1\t电源\t0\t100\t80\t6\t0\t0\t0\t0\t0\n"
    "component\t电灯1\t电灯\t0\t100\t220\t0\t10\t0\t6\t0\t0\n"
    "wire\t电源1∧\t电灯1∧\t126|86┇116|274┇\t0\n"
    "wire\t电灯1∨\t电源1∨\t162|272┇149|86┇\t255\n"
    "end\n";

std::string RefusalOf(const auto& read) {
  try {
    read();
  } catch (const FileError& error) {
    return error.what();
  }
  return "accepted";
}

std::string TextRefusal(std::string_view text) {
  return RefusalOf([&] { ReadExperimentText(text); });
}

std::string FileRefusal(std::string_view bytes, std::string_view password = default_file_password) {
  return RefusalOf([&] { DecodeExperimentFile(bytes, password); });
}

TEST(ExperimentText, HasAFixedLayout) {
  const Experiment experiment = ReadExperimentText(lamp_on_a_source);
  EXPECT_EQ(experiment.components.at(1), NewComponent(ComponentKind::Lamp, 1, {100, 220}));
  EXPECT_EQ(
      experiment.wires.at(1),
      (WireRecord{
          Terminal("电灯1∨"), Terminal("电源1∨"), {{162, 272}, {149, 86}}, Colour{255, 0, 0}}));
  EXPECT_EQ(WriteExperimentText(experiment), lamp_on_a_source);
}

TEST(ExperimentText, DamageIsRefusedWithItsLineAndReason) {
  std::string eleven_motors;
  for (int n = 1; n <= 11; ++n) {
    eleven_motors +=
        "component\t电动机" + std::to_string(n) + "\t电动机\t0\t0\t0\t0\t18\t0\t6\t2\t0\n";
  }
  struct Case {
    std::string good;
    std::string bad;
    std::string reason;
  };
  const Case cases[] = {
      {"FERROWEN", "PICTURE", "第1行：这不是 Ferrowen 的实验文件"},
      {"3.1", "3.2", "第1行：只能打开 3.1 版"},
      {"3.1", "3.10.2", "第1行：只能打开 3.1 版的文件，这个文件的版本是：“3.10.2”"},
      {"3.1", "3.\x8f\x01Vant", "第1行：文件已损坏，读不出它的版本。"},
      {"3.1", "3..1", "第1行：文件已损坏"},
      // Another version may write what it likes after its first line.
      {"3.1\ncomponent", "4.0\nnote\tЛампа\ncomponent",
       "第1行：只能打开 3.1 版的文件，这个文件的版本是：“4.0”"},
      {"3.1",
       "3.10\ncomponent\t电源1\t电源\t0\t100\t80\t6\t0\t0\t0\t0\t0\nnote\tЛампа\x01\ue000\xff",
       "第1行：只能打开 3.1 版的文件，这个文件的版本是：“3.10”"},
      // A garbled block that happens to go on from the version with digits and a line end.
      {"3.1\ncompone", "3.10\n3Fz\xa3\xcd\x94", "第1行：文件已损坏，读不出它的版本。"},
      {"end\n", "", "第6行：文件不完整"},
      {"end\n", "end\nend\n", "第7行：文件的结尾之后"},
      {"wire", "rope", "第4行：无法识别的记录：“rope”"},
      {"wire", "rope\x01\xff", "第4行：文件已损坏。"},
      {"\t255", "", "第5行：缺少字段"},
      {"\t255", "\t255\t", "第5行：有多余的字段"},
      {"\t255", "\t-1", "第5行：导线的颜色无效"},
      {"\t电灯\t", "\t电容\t", "第3行：未知的元件类别：“电容”"},
      // A long field is quoted to its 40th byte, and to the end of the character there.
      {"\t电灯\t", "\t" + std::string(40, 'x') + "\t", "“" + std::string(40, 'x') + "”"},
      {"\t电灯\t", "\t" + std::string(41, 'x') + "\t", "“" + std::string(40, 'x') + "…”"},
      {"\t电灯\t", "\t电容电容电容电容电容电容电容电容\t", "“电容电容电容电容电容电容电容…”"},
      // Bytes that no one can read are no slip of the hand, and are not shown.
      {"电灯1\t", "电阻\u202e1\t", "第3行：文件已损坏。"},  // text direction
      {"电灯1\t", "电灯\u20291\t", "第3行：文件已损坏。"},  // paragraph separator
      {"\t电灯\t", "\t电\u200b灯\t", "第3行：文件已损坏。"},
      {"\t电灯\t", "\t电灯\ufeff\t", "第3行：文件已损坏。"},
      {"\t电灯\t", "\t\ue000\t", "第3行：文件已损坏。"},        // private use
      {"\t电灯\t", "\t电\xe7\x81\t", "第3行：文件已损坏。"},    // a character cut short
      {"\t电灯\t", "\t\xed\xa0\x80\t", "第3行：文件已损坏。"},  // half of a surrogate pair
      {"\t电灯\t", "\t\xc0\xb1\t", "第3行：文件已损坏。"},      // "1", too long
      {"\t电灯\t", "\t\xe0\x82\xb5\t", "第3行：文件已损坏。"},  // "µ", too long
      {"\t电灯\t", "\t电灯\u0085\t", "第3行：文件已损坏。"},
      {"\t电灯\t", "\t电灯\x7f\t", "第3行：文件已损坏。"},
      {"\t电灯\t", "\t\U0002000b\t", "第3行：文件已损坏。"},
      // Damage that ends a line early leaves its garbage to the next one.
      {"\t0\nwire\t电灯1∨",
       "\t\n\x8f"
       "ire\t电灯1∨",
       "第4行：文件已损坏。"},
      {"电灯1\t", "电阻1\t", "第3行：元件名称应是"},
      {"电灯1\t", "电灯1左\t", "第3行：元件名称应是"},
      {"电灯1\t", "电灯1000001\t", "第3行：元件名称应是"},
      {"电源1\t", "电源2\t", "第2行：电源的名称"},
      {"电源1\t电源\t0\t100\t80\t6\t0\t0\t0", "电灯1\t电灯\t0\t0\t0\t0\t1\t0\t1",
       "第3行：元件名称重复"},
      {"电灯1\t电灯", "电源2\t电源", "第3行：一个实验只能有一个电源"},
      {"wire", eleven_motors + "wire", "第14行：一个实验最多只能有10个电动机"},
      {"电灯\t0", "电灯\t2", "第3行：元件不可能处于这种状态"},
      {"电灯\t0", "电灯\tx", "第3行：元件不可能处于这种状态：“x”"},
      {"电灯1\t电灯\t0", "开关1\t开关\tx", "第3行：元件不可能处于这种状态：“x”"},
      {"电灯1\t电灯\t0", "开关1\t开关\t-1", "第3行：元件不可能处于这种状态：“-1”"},
      {"\t10\t", "\t0\t", "第3行：电灯1：电阻值必须是"},
      {"\t10\t", "\tnan\t", "第3行：不是有效的数"},
      {"\t10\t", "\t10Ω\t", "第3行：不是有效的数：“10Ω”"},
      {"\t10\t", "\t１０\t", "第3行：不是有效的数：“１０”"},
      // A value is the decimal that was written, and this one no double holds.
      {"\t10\t", "\t10.000000000000000001\t",
       "第3行：数的有效数字太多，无法按原样保存：“10.000000000000000001”"},
      {"\t6\t0\t0\n", "\t5.9999999999999999\t0\t0\n", "第3行：数的有效数字太多"},
      {"220", "1000001", "第3行：坐标应是"},
      {"|274", "|-1000001", "第4行：坐标应是"},
      {"电灯1∧", "电灯2∧", "第4行：导线连到了不存在"},
      {"电灯1∧", "电灯1○", "第4行：导线连到了不存在"},
      {"wire\t电源1∧", "component\t变阻器1\t变阻器\t0\t0\t0\t0\t1\t0\t0\t0\t0\nwire\t变阻器1右∧",
       "第5行：导线连到了不存在或不能接线的接线柱：“变阻器1右∧”"},
      {"电灯1∧", "电源1∧", "第4行：导线的两端是同一个接线柱"},
      {"|274", "", "第4行：导线上的点不完整"},
      {"274┇", "274", "第4行：导线上的点不完整"},
      {"end", std::string(max_text_size, '\n'), "超过了 16 MB"},
  };
  for (const auto& [good, bad, reason] : cases) {
    std::string text = lamp_on_a_source;
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT(TextRefusal(text), HasSubstr(reason));
  }
  // A version shorter than this one's ends the text.
  EXPECT_EQ(TextRefusal("FERROWEN\t3\n"), "第1行：只能打开 3.1 版的文件，这个文件的版本是：“3”");
  // Where a seal vouches for the text, its first line names another version whatever follows.
  for (const std::string version : {"3.10", "4.0-β"}) {
    EXPECT_EQ(RefusalOf([&] {
                ReadSealedExperimentText("FERROWEN\t" + version + "\n\x01\xff\ue000Лампа\nend\n");
              }),
              "第1行：只能打开 3.1 版的文件，这个文件的版本是：“" + version + "”");
  }
}

TEST(ExperimentText, KeepsEveryValueAsItWasTyped) {
  Experiment experiment;
  ComponentRecord lamp = NewComponent(ComponentKind::Lamp, 1);
  for (const char* typed : {"1.2345678901234567", "6.000000000000001", "0.0000010000000000000002",
                            "999999999.9999999", "123456.78901234567"}) {
    lamp.rated_voltage = ParseNumber(typed).value();
    experiment.components = {lamp};
    const std::string text = WriteExperimentText(experiment);
    EXPECT_EQ(ReadExperimentText(text).components, experiment.components) << typed;
    EXPECT_EQ(WriteExperimentText(ReadExperimentText(text)), text);
  }

  // Earlier versions wrote a large resistance of a motor out to its last binary digit. Its ratings
  // give it, so its digits do not count; given by hand, it must be as typed.
  ComponentRecord motor = NewComponent(ComponentKind::Motor, 1);
  SetQuantity(motor, Quantity::RatedVoltage, 123456789);
  SetQuantity(motor, Quantity::RatedPower, 0.000123);
  std::array<char, 32> buffer;
  const std::string in_full(
      buffer.data(),
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), motor.resistance).ptr);
  ASSERT_FALSE(HoldsAsTyped(in_full, motor.resistance)) << in_full;
  experiment.components = {motor};
  std::string text = WriteExperimentText(experiment);
  const std::string written = ShortestText(motor.resistance);
  text.replace(text.find(written), written.size(), in_full);
  EXPECT_EQ(ReadExperimentText(text).components, experiment.components) << text;
  const std::string power = "\t0.000123\t";
  text.replace(text.find(power), power.size(), "\t0.000124\t");
  EXPECT_THAT(TextRefusal(text), HasSubstr("第2行：数的有效数字太多，无法按原样保存：“" + in_full));
}

TEST(ExperimentFile, OpensAsItWasSaved) {
  Experiment experiment = Wired("变阻器7左∨ 电源1∧ 电动机3∨; 电动机2∧ 电流计1∧");
  for (int kind = 1; kind < kind_count; ++kind) {
    AddComponent(experiment, NewComponent(static_cast<ComponentKind>(kind), 10 + kind, {-kind, 9}));
  }
  experiment.components[0].resistance = 0.1 + 0.2;
  experiment.components[0].value_unknown = true;
  SetQuantity(experiment.components[2], Quantity::RatedPower, 7e-6);
  experiment.wires[0].points.clear();
  experiment.open_wires.push_back({Terminal("电源1∨"), {{-5, max_coordinate}}, {1, 2, 3}});

  for (const std::string_view password : {default_file_password, {""}, {"一个很长的密码"}}) {
    EXPECT_TRUE(DecodeExperimentFile(EncodeExperimentFile(experiment, password), password) ==
                experiment);
  }
}

// The bytes are those that `openssl enc -des-ecb -nopad` makes of the frame and, after it, the
// first eight bytes of its `sha256sum`.
TEST(ExperimentFile, IsTheFramedTextUnderDes) {
  EXPECT_EQ(EncodeExperimentFile({}, "Ferrowen"),
            std::string_view("\x69\xbf\xfb\x36\x16\xc3\x52\x14\x7c\x43\xfc\xb1"
                             "\xfa\x78\xd4\x84\x72\xe5\xfd\x1e\x0b\xe4\x7e\x16"
                             "\x2e\xd4\x53\x51\x73\x1e\x05\x82",
                             32));
  EXPECT_EQ(EncodeExperimentFile({}, "Ferrowen3.1"),
            std::string_view("\x05\x1e\x0f\xae\x7c\xd6\x44\xcf\x0a\x6d\x91\x17"
                             "\xba\xd8\xc7\x6a\xd2\x27\x09\x79\x9f\xbc\x00\x4e"
                             "\x50\xc8\x85\x59\x9f\x26\x01\xe5",
                             32));
}

TEST(ExperimentFile, IsRefusedWhenCutShortDamagedOrUnderAnotherPassword) {
  const std::string file =
      EncodeExperimentFile(ReadExperimentText(lamp_on_a_source), default_file_password);
  EXPECT_THAT(FileRefusal(file, "other"), HasSubstr("密码不对"));
  EXPECT_THAT(FileRefusal(lamp_on_a_source), HasSubstr("这不是 Ferrowen 的实验文件"));
  // Without the whole of its seal, a file is as an older version wrote it, and opens. Any other cut
  // from the end leaves it incomplete.
  const std::size_t frame_size = file.size() - 8;
  for (std::size_t size = 0; size < file.size(); ++size) {
    const char* const reason = size < 8 ? "这不是" : size != frame_size ? "文件不完整" : "accepted";
    EXPECT_THAT(FileRefusal(file.substr(0, size)), HasSubstr(reason)) << size;
  }
  // The frame is 216 bytes: line 4 of the text begins at byte 111, line 5 at 160, and the seal at
  // 216.
  const auto flipped = [&](std::size_t at) {
    return std::string(file).replace(at, 1, 1, static_cast<char>(file[at] ^ 4));
  };
  struct Case {
    std::string_view what;
    std::string damaged;
    std::string_view reason;
  };
  const Case cases[] = {
      {"a byte appended", file + "x", "文件的结尾之后还有多余的内容。"},
      {"a block appended", file + file.substr(0, 8), "文件的结尾之后还有多余的内容。"},
      {"a byte cut off", file.substr(0, file.size() - 1), "文件不完整，后面的内容已丢失。"},
      {"7 bytes cut off", file.substr(0, file.size() - 7), "文件不完整，后面的内容已丢失。"},
      {"the seal cut off", file.substr(0, file.size() - 8), "accepted"},
      {"9 bytes cut off", file.substr(0, file.size() - 9), "第5行：文件不完整，后面的内容已丢失。"},
      {"the seal and a block cut off", file.substr(0, file.size() - 16),
       "第5行：文件不完整，后面的内容已丢失。"},
      {"cut to 100 bytes", file.substr(0, 100), "第3行：文件不完整，后面的内容已丢失。"},
      {"7 bytes cut out", std::string(file).erase(120, 7), "第4行：文件已损坏。"},
      {"a block cut out", std::string(file).erase(120, 8), "第4行：文件已损坏。"},
      {"9 bytes cut out", std::string(file).erase(120, 9), "第4行：文件不完整，后面的内容已丢失。"},
      {"a bit flipped", flipped(120), "第4行：文件已损坏。"},
      {"a bit of the seal flipped", flipped(220), "文件已损坏。"},
      {"a byte put in", std::string(file).insert(120, "x"), "第4行：文件已损坏。"},
      {"a byte put in the seal", std::string(file).insert(220, "x"), "文件已损坏。"},
  };
  for (const auto& [what, damaged, reason] : cases) {
    EXPECT_EQ(FileRefusal(damaged), reason) << what;
  }
  // A flipped bit garbles the block that ends the first line, and none of it is shown.
  for (std::size_t at = 16; at < 24; ++at) {
    std::string damaged = file;
    damaged[at] ^= 1;
    EXPECT_EQ(FileRefusal(damaged), "第1行：文件已损坏，读不出它的版本。") << at;
  }
}

const std::filesystem::path lessons = FERROWEN_EXAMPLES;

std::string Contents(const std::filesystem::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

// A lesson as files were saved before they had a seal.
const std::filesystem::path unsealed_lesson =
    lessons.parent_path() / "tests/files/unsealed_measuring_a_resistance.aie";

// Saved again, a file from before the seal is the same bytes with the seal after them, so that
// whatever reads the frame alone reads both alike. The lessons are saved so.
TEST(ExperimentFile, FromBeforeTheSealOpensAndIsSealedWhenSaved) {
  const std::string old_file = Contents(unsealed_lesson);
  const std::string file = EncodeExperimentFile(
      DecodeExperimentFile(old_file, default_file_password), default_file_password);
  EXPECT_EQ(file.size(), old_file.size() + 8);
  EXPECT_TRUE(file.starts_with(old_file));
  EXPECT_EQ(file, Contents(lessons / "measuring_a_resistance.aie"));
  for (const auto& lesson : std::filesystem::directory_iterator(lessons)) {
    const std::string saved = Contents(lesson.path());
    EXPECT_EQ(EncodeExperimentFile(DecodeExperimentFile(saved, default_file_password),
                                   default_file_password),
              saved)
        << lesson.path();
  }
}

// Whether a person can read every character of `text`: UTF-8 without control or format characters,
// private use, or the mark that stands for broken bytes. Judged apart from the reader, by iconv.
bool IsReadable(std::string_view text) {
  std::wstring characters(text.size(), L'\0');
  const iconv_t to_characters = iconv_open("WCHAR_T", "UTF-8");
  char* in = const_cast<char*>(text.data());
  auto* out = reinterpret_cast<char*>(characters.data());
  std::size_t in_left = text.size();
  std::size_t out_left = characters.size() * sizeof(wchar_t);
  const bool converted = iconv(to_characters, &in, &in_left, &out, &out_left) != std::size_t(-1);
  iconv_close(to_characters);
  characters.resize(characters.size() - out_left / sizeof(wchar_t));
  const auto unreadable = [](wchar_t c) {
    const auto within = [&](wchar_t low, wchar_t high) { return low <= c && c <= high; };
    return within(0, 0x1f) || within(0x7f, 0x9f) || within(0x200b, 0x200f) ||
           within(0x2028, 0x202e) || within(0x2060, 0x206f) || c == 0xfeff || c == 0xfffd ||
           within(0xe000, 0xf8ff) || c >= 0xf0000;
  };
  return converted && std::ranges::none_of(characters, unreadable);
}

// What a message quotes of a field, if anything.
std::string_view QuotedIn(std::string_view message) {
  const std::size_t open = message.find("“");
  if (open == std::string_view::npos) return {};
  message.remove_prefix(open + std::string_view("“").size());
  return message.substr(0, message.rfind("”"));
}

// A file from before the seal, damaged: a bit flipped at byte 40, 60 or 100 showed garbled bytes,
// and a block that read as version 3.10 was taken for another version.
TEST(ExperimentFile, DamageToOneFromBeforeTheSealIsToldAsDamage) {
  const std::string file = Contents(unsealed_lesson);
  struct Case {
    std::size_t at;
    std::string_view flips;
    std::string reason;
  };
  const Case cases[] = {
      {16, std::string_view("\0\0\0\xac\0\0\x42\0", 8), "第1行：文件已损坏，读不出它的版本。"},
      {40, "\x01", "第2行：文件已损坏。"},
      {60, "\x01", "第2行：文件已损坏。"},
      {100, "\x01", "第3行：文件已损坏。"},
  };
  for (const auto& [at, flips, reason] : cases) {
    std::string damaged = file;
    for (std::size_t i = 0; i < flips.size(); ++i) damaged[at + i] ^= flips[i];
    EXPECT_EQ(FileRefusal(damaged), reason) << at;
  }

  // Without a seal, garbled bytes that happen to be plain text may still be quoted, but nothing
  // that cannot be read, and never as another version. Each lesson without its seal is as it was
  // saved before.
  for (const auto& lesson : std::filesystem::directory_iterator(lessons)) {
    std::string old_file = Contents(lesson.path());
    old_file.resize(old_file.size() - 8);
    for (std::size_t at = 0; at < old_file.size(); ++at) {
      std::string damaged = old_file;
      damaged[at] ^= static_cast<char>(1 << at % 8);
      const std::string refusal = FileRefusal(damaged);
      EXPECT_NE(refusal, "accepted") << lesson.path() << at;
      EXPECT_THAT(refusal, Not(HasSubstr("版本是"))) << lesson.path() << at;
      EXPECT_TRUE(IsReadable(QuotedIn(refusal))) << refusal;
    }
  }
}

// Every bit of each lesson flipped in turn, every block cut out or put in, and random cuts and
// inserts. Each is told as damage, with no byte of it shown, on a line that the damage reached if
// the message names one. A file may open only if it lost nothing.
class SealedLesson : public testing::TestWithParam<std::string> {
 protected:
  // The line where the block of `at` begins; damage to the file reaches no line before it.
  std::size_t LineOf(std::size_t at) const {
    const std::size_t text_at = std::clamp<std::ptrdiff_t>(
        static_cast<std::ptrdiff_t>(at / 8 * 8) - 4, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + text_at, '\n'));
  }

  // `first` is the first byte that was changed, and `last` the last one that the damage reached.
  void ExpectDamage(const std::string& damaged, std::size_t first, std::size_t last,
                    const testing::Matcher<const std::string&>& reasons) const {
    const std::string refusal = FileRefusal(damaged);
    if (refusal == "accepted") {
      EXPECT_TRUE(DecodeExperimentFile(damaged, default_file_password) == experiment) << first;
      return;
    }
    EXPECT_THAT(refusal, reasons) << first;
    if (refusal.starts_with("这不是")) {
      EXPECT_LT(first, 16);
    }
    std::size_t line = 0;
    if (std::sscanf(refusal.c_str(), "第%zu行", &line) == 1) {
      EXPECT_GE(line, LineOf(first)) << refusal << " at " << first;
      // A line end that damage made may push its fault onto the next line.
      EXPECT_LE(line, LineOf(last + 7) + 1) << refusal << " at " << first;
    }
  }

  const std::string file = Contents(lessons / (GetParam() + ".aie"));
  const Experiment experiment = DecodeExperimentFile(file, default_file_password);
  const std::string text = WriteExperimentText(experiment);
};

TEST_P(SealedLesson, IsDamagedByAnyFlippedBit) {
  const auto reasons = testing::MatchesRegex("(第[0-9]+行：)?文件已损坏(，读不出它的版本)?。");
  for (std::size_t bit = 0; bit < file.size() * 8; ++bit) {
    std::string damaged = file;
    damaged[bit / 8] ^= static_cast<char>(1 << bit % 8);
    ExpectDamage(damaged, bit / 8, bit / 8, reasons);
  }
}

TEST_P(SealedLesson, IsDamagedByAnyCutOrInsert) {
  const auto reasons = testing::MatchesRegex(
      "(第[0-9]+行：)?(文件已损坏(，读不出它的版本)?|文件不完整，后面的内容已丢失)。|"
      "这不是 Ferrowen 的实验文件，或者文件密码不对，或者文件已损坏。");
  const std::string block = file.substr(0, 8);
  for (std::size_t at = 0; at < file.size(); at += 8) {
    ExpectDamage(std::string(file).erase(at, 8), at, file.size(), reasons);
    ExpectDamage(std::string(file).insert(at, block), at, file.size(), reasons);
  }
  Dice dice(1);
  for (int round = 0; round < Rounds(2000); ++round) {
    const auto at = static_cast<std::size_t>(dice.Between(0, static_cast<int>(file.size()) - 1));
    const int size = dice.Between(1, dice.Pick(std::array{7, 9, 100}));
    std::string damaged = file;
    if (dice.OneIn(2)) {
      damaged.erase(at, static_cast<std::size_t>(size));
    } else {
      std::string bytes;
      for (int i = 0; i < size; ++i) bytes += static_cast<char>(dice.Between(0, 255));
      damaged.insert(at, bytes);
    }
    ExpectDamage(damaged, at, file.size(), reasons);
  }
}

INSTANTIATE_TEST_SUITE_P(Lessons, SealedLesson, testing::ValuesIn([] {
                           std::vector<std::string> names;
                           for (const auto& lesson : std::filesystem::directory_iterator(lessons)) {
                             names.push_back(lesson.path().stem().string());
                           }
                           return names;
                         }()),
                         [](const auto& lesson) { return lesson.param; });

}  // namespace
}  // namespace ferrowen
