// Which blocks a wiring is reduced to.
#include "schematic/derive/derive.h"

#include <gmock/gmock.h>

#include "support/circuits.h"

namespace ferrowen {
namespace {

// For wirings that do reduce: a refusal makes std::get throw and fails the test.
Schematic Derived(std::string_view nodes) {
  return std::get<Schematic>(DeriveSchematic(Wired(nodes)));
}

// "电灯1∧-电灯2∧ 2×1": the members joined by the tag, and the size.
std::string BlockText(const BlockRecord& block) {
  // Text that is still empty marks the first member, so the tag stands only between members.
  std::string text;
  for (const TerminalId member : block.composition.members) {
    text += (text.empty() ? "" : ToText(block.composition.tag)) + ToText(member);
  }
  return text + " " + NumberText(block.width_units) + "×" + NumberText(block.height_units);
}

// The order of the blocks is kept, since tests pick the row of the source from the front and the
// last load block from the back.
std::vector<std::string> BlockTexts(const Schematic& schematic) {
  std::vector<std::string> texts;
  for (const BlockRecord& block : schematic.blocks) texts.push_back(BlockText(block));
  return texts;
}

TEST(Derive, NestsTheLoadsAcrossTheSourceAndItsSwitch) {
  // 电阻2 is wired the other way round, so its ∨ end shares a node with 电阻1∧. That pair becomes
  // 拟元件1, 1.5 wide, and in series with the lamp it gives 1 + 1.5 = 2.5. 拟元件2, the whole load, is
  // then the top.
  const Schematic schematic =
      Derived("电源1∧ 开关1∨; 开关1∧ 电灯1∧; 电灯1∨ 电阻1∧ 电阻2∨; 电阻1∨ 电阻2∧ 电源1∨");
  EXPECT_THAT(
      BlockTexts(schematic),
      testing::ElementsAre("开关1∧*电源1∧ 2×1", "电阻1∧|电阻2∨ 1.5×2", "电灯1∧-拟元件1∧ 2.5×2"));
  EXPECT_EQ(schematic.loop, Loop::Closed);
  EXPECT_EQ(schematic.top, Terminal("拟元件2∧"));
}

TEST(Derive, TakesOneSwitchFromEachSideOfTheSource) {
  // A switch joins the row only if nothing else shares its node with the source: in the last case
  // the lamp does, and the row stays 1×1. Of three switches in a ring the outer two are taken and
  // 开关2 is left as the load, so the loop is closed, not shorted.
  const struct {
    std::string_view nodes;
    std::string_view row;
    Loop loop;
  } cases[] = {
      {"电源1∧", "电源1∧ 1×1", Loop::Open},
      {"电源1∧ 电源1∨", "电源1∧ 1×1", Loop::Shorted},
      {"电源1∨ 开关1∨", "电源1∧*开关1∨ 2×1", Loop::Open},
      {"电源1∧ 开关1∧; 开关1∨ 电源1∨", "开关1∨*电源1∧ 2×1", Loop::Shorted},
      {"电源1∧ 开关1∧; 开关1∨ 开关2∧; 开关2∨ 开关3∧; 开关3∨ 电源1∨", "开关1∨*电源1∧*开关3∨ 3×1",
       Loop::Closed},
      {"电源1∧ 开关1∧ 电灯1∧; 开关1∨ 电灯1∨ 电源1∨", "电源1∧ 1×1", Loop::Closed},
  };
  for (const auto& [nodes, row, loop] : cases) {
    const Schematic schematic = Derived(nodes);
    EXPECT_EQ(BlockTexts(schematic).front(), row) << nodes;
    EXPECT_EQ(schematic.loop, loop) << nodes;
  }
}

TEST(Derive, TellsHowARheostatIsWired) {
  using enum RheostatMode;
  // 左∧ is the left end, 右∨ the right end and 左∨ the slider. A lone left end or slider counts as
  // the left half, a lone right end as the right half. With all three on one node, the tie to the
  // left wins.
  const std::pair<std::string_view, RheostatMode> cases[] = {
      {"电源1∧ 变阻器1左∧; 电源1∨ 变阻器1右∨; 电灯1∧ 变阻器1左∨", ThreeTerminals},
      {"电源1∧ 变阻器1左∧; 电源1∨ 变阻器1左∨", LeftEndAndSlider},
      {"电源1∧ 变阻器1左∧", LeftEndAndSlider},
      {"电源1∧ 变阻器1左∨", LeftEndAndSlider},
      {"电源1∧ 变阻器1左∨; 电源1∨ 变阻器1右∨", SliderAndRightEnd},
      {"电源1∧ 变阻器1右∨", SliderAndRightEnd},
      {"电源1∧ 变阻器1左∧; 电源1∨ 变阻器1右∨", BothEnds},
      {"电源1∧ 变阻器1左∧ 变阻器1左∨; 电源1∨ 变阻器1右∨", SliderTiedLeft},
      {"电源1∧ 变阻器1左∧ 变阻器1左∨ 变阻器1右∨", SliderTiedLeft},
      {"电源1∧ 变阻器1左∨ 变阻器1右∨", SliderTiedRight},
      {"电源1∧; 变阻器1左∧ 变阻器1右∨", EndsTied},
  };
  for (const auto& [nodes, mode] : cases) {
    EXPECT_EQ(Derived(nodes).rheostat_modes.at(Name("变阻器1")), mode) << nodes;
  }
}

TEST(Derive, MakesABridgeTallEnoughForItsArms) {
  // Each string gathers the terminals of one node. Three lamps lie side by side in the upper left
  // arm and three motors in the lower one.
  std::string left = "电源1∧", upper = "电流计1∧", lower = "电流计1∨";
  for (const std::string number : {"1", "2", "3"}) {
    left += " 电灯" + number + "∧ 电动机" + number + "∧";
    upper += " 电灯" + number + "∨";
    lower += " 电动机" + number + "∨";
  }
  const Schematic schematic =
      Derived(left + ";" + upper + " 电阻1∧;" + lower + " 电阻2∧; 电阻1∨ 电阻2∨ 电源1∨");
  // Three loads side by side are 3 high, and two such arms above each other need 6. Only the size
  // is checked, not the members.
  EXPECT_THAT(BlockTexts(schematic).back(), testing::EndsWith(" 4.5×6"));
}

// 电灯2 leads to a ring of lamps with two resistors hanging on it. 电阻3 hangs beside 电灯2, and
// the voltmeter lies apart.
TEST(Derive, NumbersFloatingPartsFromTheCircuitOutwards) {
  const Schematic schematic = Derived(
      "电压表1∧ 电压表1∨; 电源1∧ 电灯1∧ 电灯2∧ 电阻3∧; 电灯1∨ 电源1∨; 电灯2∨ 电灯3∧ 电灯5∨;"
      "电灯3∨ 电灯4∧ 电阻1∧; 电灯4∨ 电灯5∧ 电阻2∧");
  std::vector<std::string> parts;
  for (const auto& [end, number] : schematic.floating_parts) {
    // An end may belong to a derived block or to a plain component. A block is shown by its first
    // member, so the expected text does not depend on derived numbers.
    const BlockRecord* const block = schematic.blocks.Find(TerminalOwner(end));
    // A part without a number prints as 0. The voltmeter is one, being joined only to itself.
    parts.push_back(ToText(block ? block->composition.members.front() : end) + " " +
                    std::to_string(number.value_or(0)));
  }
  EXPECT_THAT(parts,
              testing::ElementsAre("电灯2∧ 1", "电阻2∧ 2", "电阻1∧ 3", "电阻3∧ 1", "电压表1∧ 0"));
  // The size is asserted first because the next check indexes the list.
  ASSERT_EQ(schematic.contacts.size(), 3u);
  EXPECT_THAT(schematic.contacts[1],
              testing::ElementsAre(Terminal("电灯4∨"), Terminal("电灯5∧"), Terminal("电阻2∧")));
}

TEST(Derive, SaysWhyThereIsNoDiagram) {
  const auto refusal = [](const Experiment& experiment) {
    return std::get<Refusal>(DeriveSchematic(experiment));
  };
  EXPECT_EQ(refusal({}), Refusal::NoSource);
  EXPECT_EQ(refusal(Wired("电灯1∧ 电灯2∧")), Refusal::NoSource);

  // Five nodes, each joined to every other: as the load, and lying apart from the source.
  for (const Netlist::Node pole : {1, 9}) {
    // With pole 1 the source sits on nodes 1 and 2 of the mesh; with pole 9 it uses nodes 9 and
    // 10, which the mesh does not touch.
    Netlist netlist;
    netlist.Add(ComponentKind::Source, pole, pole + 1);
    // Taking b below a joins each pair once, ten resistors in all. Every node has four of them and
    // no two share both ends, so there is no series or parallel pair to begin with.
    for (int a = 1; a <= 5; ++a) {
      for (int b = 1; b < a; ++b) netlist.Add(ComponentKind::Resistor, a, b);
    }
    EXPECT_EQ(refusal(netlist.Build()), Refusal::DoesNotReduce);
  }
}

}  // namespace
}  // namespace ferrowen
