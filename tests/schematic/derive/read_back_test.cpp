// From the wires to the picture and back: every diagram must show the circuit that is wired.
#include "schematic/judge/read_back.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "schematic/derive/derive.h"
#include "schematic/judge/random_circuits.h"

namespace ferrowen {
namespace {

// Draws and judges circuits, and notes the ways round in which it has seen each tag.
class ReadBack : public testing::Test {
 protected:
  // "sound", "refused", or what is wrong.
  std::string Verdict(const Experiment& experiment) {
    const auto result = DeriveSchematic(experiment);
    const Schematic* const schematic = std::get_if<Schematic>(&result);
    if (!schematic) return "refused";
    const Diagram diagram = LayOutDiagram(*schematic);
    if (const auto fault = FindDiagramFault(diagram, experiment)) return *fault;
    NoteOrientations(*schematic, diagram);
    return "sound";
  }

  void ExpectOrientations(std::u16string_view tags, std::size_t count) {
    for (const char16_t tag : tags) {
      EXPECT_EQ(orientations_[OperatorTag{tag}].size(), count) << ToText(OperatorTag{tag});
    }
  }

  static constexpr std::u16string_view three_terminal_tags = u"≡┿┾╆╀╁╉╂";

 private:
  void NoteOrientations(const Schematic& schematic, const Diagram& diagram) {
    const auto note_outermost = [&](TerminalId ref) {
      const BlockRecord* const block = schematic.blocks.Find(TerminalOwner(ref));
      if (block) orientations_[block->composition.tag].insert({ref.End(), false});
    };
    if (schematic.top) note_outermost(*schematic.top);
    for (const auto& part : schematic.floating_parts) note_outermost(part.hanging_end);

    // A three-terminal block lies as its first member does.
    for (const BlockRecord& block : schematic.blocks) {
      const auto& [tag, members] = block.composition;
      if (three_terminal_tags.find(static_cast<char16_t>(tag)) == std::string::npos) continue;
      for (const DiagramSymbol& symbol : diagram.symbols) {
        if (TerminalOwner(symbol.ref) != TerminalOwner(members.front())) continue;
        orientations_[tag].insert({symbol.ref.End(), symbol.slider_below});
      }
    }
  }

  // The terminal on the left, and whether the slider is below.
  std::map<OperatorTag, std::set<std::pair<Mark, bool>>> orientations_;
};

TEST_F(ReadBack, SchoolCircuits) {
  const std::string_view circuits[] = {
      // Measuring a resistance by voltmeter and ammeter.
      "电源1∧ 开关1∧; 开关1∨ 电流表1∧; 电流表1∨ 电阻1∧ 电压表1∧;"
      "电阻1∨ 电压表1∨ 变阻器1左∧; 变阻器1左∨ 电源1∨",
      // The same from a potential divider.
      "电源1∧ 开关1∧; 开关1∨ 变阻器1左∧ 电流表1∧; 电流表1∨ 电灯1∧ 电压表1∧;"
      "电灯1∨ 电压表1∨ 变阻器1左∨; 变阻器1右∨ 电源1∨",
      // Wheatstone's bridge.
      "电源1∧ 电阻1∧ 电阻3∧; 电阻1∨ 电阻2∧ 电流计1∧; 电阻3∨ 电阻4∧ 电流计1∨;"
      "电阻2∨ 电阻4∨ 开关1∧; 开关1∨ 电源1∨",
      // The slide-wire bridge, and with its source and meter exchanged.
      "电源1∧ 电阻1∧ 变阻器1左∧; 电阻1∨ 电阻2∧ 电流计1∧; 电流计1∨ 变阻器1左∨;"
      "电阻2∨ 变阻器1右∨ 电源1∨",
      "电流计1∧ 电阻1∧ 变阻器1左∧; 电阻1∨ 电阻2∧ 电源1∧; 电源1∨ 变阻器1左∨;"
      "电阻2∨ 变阻器1右∨ 电流计1∨",
      // Lamps with a main switch and branch switches.
      "电源1∧ 开关1∧; 开关1∨ 开关2∧ 开关3∧; 开关2∨ 电灯1∧; 开关3∨ 电灯2∧; 电灯1∨ 电灯2∨ 电源1∨",
  };
  for (const std::string_view nodes : circuits) EXPECT_EQ(Verdict(Wired(nodes)), "sound") << nodes;
}

TEST_F(ReadBack, NestsAreAlwaysDrawnAndReachEveryLayoutFromEachEnd) {
  for (int seed = 0; seed < Rounds(6000); ++seed) {
    Dice dice(seed);
    const Experiment experiment = RandomNest(dice, 1 + seed % 4);
    ASSERT_EQ(Verdict(experiment), "sound") << WiringText(experiment);
  }
  ExpectOrientations(u"-|#\\/$!αεγζβ☆△◇★▲◆≮∪∝≌≯∩∞∽", 2);
  ExpectOrientations(u"@&∴∵^~", 1);
}

// Only the layouts of pairs turn a slider downwards.
TEST_F(ReadBack, TanglesAreRightOrRefused) {
  for (int seed = 0; seed < Rounds(12000); ++seed) {
    Dice dice(seed);
    const int rheostats = dice.Between(0, 3), others = dice.Between(0, 7);
    const Experiment experiment = RandomTangle(dice, rheostats, others, dice.Between(1, 2));
    ASSERT_THAT(Verdict(experiment), testing::AnyOf("sound", "refused")) << WiringText(experiment);
  }
  ExpectOrientations(three_terminal_tags, 4);
}

// The loop hangs at the very bottom of its row, along which the pair leads a slider's wire.
TEST_F(ReadBack, ASelfLoopKeepsClearOfAWireBelowIt) {
  EXPECT_EQ(Verdict(Wired("变阻器4右∨ 变阻器4左∨; 变阻器1左∧ 电流计1∨; 电源1∨ 变阻器1左∨;"
                          "变阻器2左∨ 变阻器1左∨; 变阻器4右∨ 变阻器3左∧; 变阻器4右∨ 变阻器4左∧;"
                          "变阻器2左∧ 电源1∧; 变阻器2右∨ 变阻器3右∨; 电源1∧ 电流计1∧;"
                          "变阻器3左∨ 变阻器1右∨")),
            "sound");
}

// Each resistor of a ladder adds a level of nesting.
TEST_F(ReadBack, TheDeepestNestIsDrawnAndALargerOneRefused) {
  Netlist netlist;
  netlist.Add(ComponentKind::Source, 0, 1);
  for (int count = 2; count <= max_diagram_components; ++count) {
    const Netlist::Node rung = count / 2;
    netlist.Add(ComponentKind::Resistor, rung, count % 2 == 0 ? 0 : rung + 1);
  }
  netlist.Add(ComponentKind::Lamp, netlist.NewNode(), netlist.NewNode());  // has no wire
  EXPECT_EQ(Verdict(netlist.Build()), "sound");
  netlist.Add(ComponentKind::Lamp, 0, 1);
  EXPECT_EQ(Verdict(netlist.Build()), "refused");
}

}  // namespace
}  // namespace ferrowen
