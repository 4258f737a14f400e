// What is saved comes back the same, and what is damaged is refused with a reason.
#include <gmock/gmock.h>

#include "files/experiment_file.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

using testing::HasSubstr;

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
      // Bytes that no one can read are no slip of the hand, and are not shown.
      {"电灯1\t", "电阻\u202e1\t", "第3行：文件已损坏。"},  // text direction
      {"电灯1\t", "电灯\u20291\t", "第3行：文件已损坏。"},  // paragraph separator
      {"\t电灯\t", "\t电\u200b灯\t", "第3行：文件已损坏。"},
      {"\t电灯\t", "\t电灯\ufeff\t", "第3行：文件已损坏。"},
      {"\t电灯\t", "\t\ue000\t", "第3行：文件已损坏。"},        // private use
      {"\t电灯\t", "\t电\xe7\x81\t", "第3行：文件已损坏。"},    // a character cut short
      {"\t电灯\t", "\t\xed\xa0\x80\t", "第3行：文件已损坏。"},  // half of a surrogate pair
      {"\t电灯\t", "\t\xc0\xb1\t", "第3行：文件已损坏。"},      // "1", too long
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
      {"\t10\t", "\t0\t", "第3行：电灯1：电阻值必须是"},
      {"\t10\t", "\tnan\t", "第3行：不是有效的数"},
      {"\t10\t", "\t10Ω\t", "第3行：不是有效的数：“10Ω”"},
      {"\t10\t", "\t１０\t", "第3行：不是有效的数：“１０”"},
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

// The bytes are those that `openssl enc -des-ecb -nopad` makes of the frame.
TEST(ExperimentFile, IsTheFramedTextUnderDes) {
  EXPECT_EQ(EncodeExperimentFile({}, "Ferrowen"),
            std::string_view("\x69\xbf\xfb\x36\x16\xc3\x52\x14\x7c\x43\xfc\xb1"
                             "\xfa\x78\xd4\x84\x72\xe5\xfd\x1e\x0b\xe4\x7e\x16",
                             24));
  EXPECT_EQ(EncodeExperimentFile({}, "Ferrowen3.1"),
            std::string_view("\x05\x1e\x0f\xae\x7c\xd6\x44\xcf\x0a\x6d\x91\x17"
                             "\xba\xd8\xc7\x6a\xd2\x27\x09\x79\x9f\xbc\x00\x4e",
                             24));
}

TEST(ExperimentFile, IsRefusedWhenCutShortDamagedOrUnderAnotherPassword) {
  const std::string file =
      EncodeExperimentFile(ReadExperimentText(lamp_on_a_source), default_file_password);
  EXPECT_THAT(FileRefusal(file, "other"), HasSubstr("密码不对"));
  EXPECT_THAT(FileRefusal(lamp_on_a_source), HasSubstr("这不是 Ferrowen 的实验文件"));
  EXPECT_THAT(FileRefusal(file + "x"), HasSubstr("多余的内容"));
  for (std::size_t size = 0; size < file.size(); ++size) {
    EXPECT_THAT(FileRefusal(file.substr(0, size)), HasSubstr(size < 16 ? "这不是" : "文件不完整"));
  }
  // A flipped bit garbles the block that ends the first line, and none of it is shown.
  for (std::size_t at = 16; at < 24; ++at) {
    std::string damaged = file;
    damaged[at] ^= 1;
    EXPECT_EQ(FileRefusal(damaged), "第1行：文件已损坏，读不出它的版本。") << at;
  }
}

}  // namespace
}  // namespace ferrowen
