// Which block two coupled rheostats are reduced to.
#include "schematic/pairs/pair_patterns.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "schematic/derive/derive.h"
#include "schematic/pairs/circuits/pair_circuits.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

// "a b; c d": the terminals of each node, in order.
NodeLists Nodes(const std::string& text) {
  // Splits at each semicolon and then at white space, so blanks around a semicolon do not matter
  // and the literals of a long wiring can be joined without one.
  NodeLists nodes;
  std::istringstream lists(text);
  for (std::string list; std::getline(lists, list, ';');) {
    std::istringstream items(list);
    std::string first;
    items >> first;
    // Connecting the first terminal to itself enters it even when it stands alone. Without this, a
    // loose end such as 变阻器2● in the first case below would be no node at all.
    nodes.Connect(Terminal(first), Terminal(first));
    for (std::string item; items >> item;) nodes.Connect(Terminal(first), Terminal(item));
  }
  return nodes;
}

// The same form, without the nodes that have been emptied.
std::string NodesText(const NodeLists& nodes) {
  std::string text;
  for (const NodeList& node : nodes) {
    for (const TerminalId terminal : node) {
      // The front terminal opens a new node and gets the semicolon, unless it is the first of the
      // whole text. An emptied node never enters the inner loop, so it leaves no separator behind.
      if (!text.empty()) text += terminal == node.front() ? "; " : " ";
      text += ToText(terminal);
    }
  }
  return text;
}

// "变阻器1●μ电阻1∧μ变阻器2● 右左 3×1.125" for each block, separated by commas.
std::string BlocksText(const BlockTable& blocks) {
  std::string text;
  for (const BlockRecord& block : blocks) {
    const auto& [tag, members] = block.composition;
    for (const TerminalId member : members) {
      // The tag's text stands between the members of one block, and a comma goes before the front
      // member of the next. This relies on no block having its front member twice.
      if (!text.empty()) text += member == members.front() ? ", " : ToText(tag);
      text += ToText(member);
    }
    text += " ";
    for (const Side side : block.sides) text += side == Side::Left ? "左" : "右";
    text += " " + NumberText(block.width_units) + "×" + NumberText(block.height_units);
  }
  return text;
}

TEST(PairPatterns, MakeTheBlockOfTheFirstPatternThatFits) {
  const struct {
    const char* what;
    const char* before;
    const char* blocks;
    const char* after;
  } cases[] = {
      {"a link between two fixed ends; a neighbour on an end of the block stays outside",
       "变阻器1◎ 变阻器2◎; 变阻器1○ 电阻1∧; 电阻1∨ 变阻器2○; 变阻器1● 电灯1∧; 电灯1∨; 变阻器2●",
       "变阻器1●μ电阻1∧μ变阻器2● 右左 3×1.125", "拟元件1∧ 电灯1∧; 电灯1∨; 拟元件1∨"},
      {"the block's ends keep their places among the other terminals",
       "变阻器1○ 电阻1∧; 电阻1∨ 变阻器2●; 变阻器1● 电阻2∧; 变阻器2◎ 电阻3∧;"
       "电阻2∨ 拟电源1∧ 电阻3∨; 变阻器1◎ 电阻4∧; 电阻4∨ 拟电源1∨ 变阻器2○",
       "变阻器1●ㄈ电阻1∧ㄈ电阻2∨ㄈ电阻4∧ㄈ电阻3∨ㄈ变阻器2○ 右右 4.5×3",
       "拟电源1∧ 拟元件1∧; 拟元件1∨ 拟电源1∨"},
      {"a joiner across the fixed ends",
       "变阻器1● 变阻器2○ 电灯1∧; 变阻器1○ 变阻器2● 电灯1∨; 变阻器1◎ 拟电源1∧; 变阻器2◎ 拟电源1∨",
       "变阻器1○┐电灯1∨┐变阻器2○ 左右 2×3.25", "拟元件1∧ 拟电源1∧; 拟元件1∨ 拟电源1∨"},
      {"an open shape goes before a closed one, though both its ends are then on one node",
       "变阻器1◎ 变阻器2●; 变阻器1● 变阻器2◎; 变阻器1○ 变阻器2○ 拟电源1∧; 拟电源1∨",
       "变阻器1○ι变阻器2○ 左右 2.5×2", "拟元件1∧ 拟元件1∨ 拟电源1∧; 拟电源1∨"},
      {"a 〓 block has its ○ where two fixed ends meet, and pairs again at once",
       "变阻器1● 变阻器2○ 变阻器3○; 变阻器1○ 变阻器2◎ 变阻器3●; 变阻器1◎ 变阻器2● 拟电源1∧;"
       "变阻器3◎ 拟电源1∨",
       "变阻器1●〓变阻器2● 右左 1.75×2.375, 拟元件1◎η变阻器3◎ 左右 3.75×2.625",
       "拟元件2∧ 拟电源1∧; 拟元件2∨ 拟电源1∨"},
  };
  for (const auto& [what, before, expected_blocks, after] : cases) {
    SCOPED_TRACE(what);
    // The pass rewrites the nodes in place: terminals inside a new block vanish, and the block's
    // own ends take over. In the first case 变阻器1● becomes 拟元件1∧ beside the lamp, 变阻器2● becomes
    // 拟元件1∨, and the nodes at both ends of 电阻1 are left empty.
    NodeLists nodes = Nodes(before);
    BlockTable blocks;
    EXPECT_TRUE(ApplyThreeTerminalPairPatterns(nodes, blocks));
    EXPECT_EQ(BlocksText(blocks), expected_blocks);
    EXPECT_EQ(NodesText(nodes), after);
  }
}

TEST(PairPatterns, LeaveAPairThatTheCircuitEntersThreeTimes) {
  for (const std::string wiring : {
           // The source is neither a link nor a joiner.
           "变阻器1◎ 变阻器2◎; 变阻器1○ 拟电源1∧; 拟电源1∨ 变阻器2○; 变阻器1●; 变阻器2●",
           "变阻器1○ 变阻器2○ 拟电源1∧; 变阻器1● 变阻器2● 拟电源1∨; 变阻器1◎; 变阻器2◎",
           // Something else is on an inner node.
           "变阻器1◎ 变阻器2◎ 电灯1∧; 变阻器1○ 变阻器2○; 变阻器1●; 变阻器2●; 电灯1∨",
           "变阻器1○ 变阻器2○ 电灯1∧ 电灯2∧; 变阻器1● 变阻器2● 电灯1∨; 变阻器1◎; 变阻器2◎; 电灯2∨",
           // The two joins lead to different elements.
           "变阻器1○ 变阻器2○ 电灯1∧; 变阻器1● 变阻器2● 电灯2∨; 变阻器1◎ 电灯1∨; 变阻器2◎; 电灯2∧",
       }) {
    NodeLists nodes = Nodes(wiring);
    BlockTable blocks;
    EXPECT_FALSE(ApplyThreeTerminalPairPatterns(nodes, blocks)) << wiring;
    // A pass that finds nothing must leave the nodes untouched, order included. The wirings above
    // have to be written exactly as NodesText prints them, with one space between terminals and ";
    // " between nodes, or this fails for the spelling alone.
    EXPECT_EQ(NodesText(nodes), wiring);
  }
}

// No pattern is hidden behind an earlier one or behind another rule.
TEST(PairPatterns, EachIsChosenForItsSmallestCircuit) {
  std::set<OperatorTag> tags;
  for (const pairs::Pattern& pattern : pairs::PatternsInOrder()) {
    const Experiment circuit = SmallestPairCircuit(pattern, Mark::Pos);
    SCOPED_TRACE(ToText(pattern.shape.tag) + ": " + WiringText(circuit));
    // std::get throws if the derivation refuses the circuit, so a refusal fails the test too.
    const auto schematic = std::get<Schematic>(DeriveSchematic(circuit));
    // The pair has to be the first block made, as it is looked up under the first block's name.
    const BlockRecord& block = *schematic.blocks.Find(Name("拟元件1"));
    EXPECT_EQ(ToText(block.composition.tag), ToText(pattern.shape.tag));
    EXPECT_EQ(block.sides, pattern.turn.sides);
    // The front member tells which rheostat was taken as the first. SmallestPairCircuit moves the
    // wires that start at rheostat 1 to the front so that this number is settled by the pattern,
    // and not by the order in which the wires were added.
    EXPECT_EQ(TerminalOwner(block.composition.members.front()).Number(),
              pattern.turn.exchanged ? 2 : 1);
    tags.insert(block.composition.tag);
  }
  // The set holds a tag once, however many patterns share it. Adding or removing a shape in the
  // pattern table means changing this count.
  EXPECT_EQ(tags.size(), 140u);
}

}  // namespace
}  // namespace ferrowen
