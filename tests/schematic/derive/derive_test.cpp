// Which blocks a wiring is reduced to.
#include "schematic/derive/derive.h"

#include <gmock/gmock.h>

#include "support/circuits.h"

namespace ferrowen {
namespace {

Schematic Derived(std::string_view nodes) {
  return std::get<Schematic>(DeriveSchematic(Wired(nodes)));
}

// "电灯1∧-电灯2∧ 2×1": the members joined by the tag, and the size.
std::string BlockText(const BlockRecord& block) {
  std::string text;
  for (const TerminalId member : block.composition.members) {
    text += (text.empty() ? "" : ToText(block.composition.tag)) + ToText(member);
  }
  return text + " " + NumberText(block.width_units) + "×" + NumberText(block.height_units);
}

std::vector<std::string> BlockTexts(const Schematic& schematic) {
  std::vector<std::string> texts;
  for (const BlockRecord& block : schematic.blocks) texts.push_back(BlockText(block));
  return texts;
}

TEST(Derive, NestsTheLoadsAcrossTheSourceAndItsSwitch) {
  const Schematic schematic =
      Derived("电源1∧ 开关1∨; 开关1∧ 电灯1∧; 电灯1∨ 电阻1∧ 电阻2∨; 电阻1∨ 电阻2∧ 电源1∨");
  EXPECT_THAT(
      BlockTexts(schematic),
      testing::ElementsAre("开关1∧*电源1∧ 2×1", "电阻1∧|电阻2∨ 1.5×2", "电灯1∧-拟元件1∧ 2.5×2"));
  EXPECT_EQ(schematic.loop, Loop::Closed);
  EXPECT_EQ(schematic.top, Terminal("拟元件2∧"));
}

}  // namespace
}  // namespace ferrowen
