// Where the drawer puts things. That the pictures are electrically right is for the read-back
// tests.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <tuple>

#include "schematic/draw/draw_block.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Line = std::array<int, 4>;  // from its left or upper end
using Xy = std::array<int, 2>;

std::vector<Line> Lines(const Diagram& diagram) {
  std::vector<Line> lines;
  for (const auto& [a, b] : diagram.lines) {
    // Arrays compare by x first and then by y, so a stroke from 216,24 to 24,24 becomes
    // 24,24,216,24. The expected lines need not follow the direction of drawing.
    lines.push_back(std::min(Line{a.x, a.y, b.x, b.y}, Line{b.x, b.y, a.x, a.y}));
  }
  return lines;
}

std::vector<Xy> Dots(const Diagram& diagram) {
  std::vector<Xy> dots;
  for (const Point dot : diagram.dots) dots.push_back({dot.x, dot.y});
  return dots;
}

// "电灯1∧ 48,24; 电阻1∨ 144,24", in the order of drawing.
std::string Symbols(const Diagram& diagram) {
  std::string text;
  for (const DiagramSymbol& symbol : diagram.symbols) {
    text += (text.empty() ? "" : "; ") + ToText(symbol.ref) + " " +
            std::to_string(symbol.centre.x) + "," + std::to_string(symbol.centre.y);
  }
  return text;
}

// Tuples let a test compare number, place and shape at once, in the order of drawing.
auto Markers(const Diagram& diagram) {
  std::vector<std::tuple<int, int, int, MarkerShape>> markers;
  for (const auto& [number, point, shape] : diagram.markers) {
    markers.emplace_back(number, point.x, point.y, shape);
  }
  return markers;
}

// Adds a block of members written "变阻器1○ 电灯1∧", and gives its ∧.
TerminalId AddBlock(Schematic& schematic, OperatorTag tag, const std::string& members, double width,
                    double height) {
  BlockRecord block{.width_units = width, .height_units = height, .composition = {tag}};
  std::istringstream words(members);
  // Blanks part the members, and their order in the text becomes their order in the block.
  for (std::string word; words >> word;) {
    const TerminalId member = block.composition.members.emplace_back(Terminal(word));
    // A rheostat named by ○, ◎ or ● is joined by three terminals and needs the mode to say so. The
    // prefix is checked too because a block can be a member by such a mark, as 拟元件1○ is below, and
    // has no rheostat mode.
    if (!HasOtherTerminal(member) && member.Owner().Prefix() == NamePrefix::Rheostat) {
      schematic.rheostat_modes[member.Owner()] = RheostatMode::ThreeTerminals;
    }
  }
  // Blocks are named in the order in which they are added: the first is 拟元件1. A block must
  // therefore be added before the one that has it as a member.
  return PosTerminal(schematic.blocks.Add(block));
}

// At its own size, in the corner of the sheet.
Diagram Drawn(const Schematic& schematic, TerminalId ref, Pose pose = {}) {
  Sheet sheet(schematic);
  // With its corner at 0,0 a block's places follow from its size: one unit is 96 wide and 48 high,
  // so a block of 2.5 by 2 fills 240 by 96.
  DrawBlock(sheet, ref, BoxAtOwnSize(schematic.blocks, ref.Owner(), {0, 0}), pose);
  return sheet.diagram;
}

// The rails stand 24 inside the edges of the 240, at 24 and 216, and the members sit midway at
// 120. The leads and dots lie at 48, half the height, between the rows at 24 and 72.
TEST(Layout, ParallelMembersFillTheWidthBetweenTwoRails) {
  Schematic schematic;
  const Diagram diagram =
      Drawn(schematic, AddBlock(schematic, OperatorTag::Parallel, "电灯1∧ 电阻1∨", 2.5, 2));
  EXPECT_EQ(Symbols(diagram), "电灯1∧ 120,24; 电阻1∨ 120,72");
  EXPECT_THAT(Dots(diagram), ElementsAre(Xy{24, 48}, Xy{216, 48}));
  EXPECT_THAT(Lines(diagram), UnorderedElementsAre(Line{0, 48, 24, 48}, Line{216, 48, 240, 48},
                                                   Line{24, 24, 24, 72}, Line{216, 24, 216, 72},
                                                   Line{24, 24, 105, 24}, Line{135, 24, 216, 24},
                                                   Line{24, 72, 105, 72}, Line{135, 72, 216, 72}));
}

// Each block is entered by its ∨. In the series of four units the places stay 48, 144, 240 and
// 336, the members come in reverse, and each shows its other mark on the left. The nested pair
// turns as well, so 电灯9 comes before 电灯8.
TEST(Layout, FromTheOtherEndOnlySomeBlocksArePlainMirrorImages) {
  const struct {
    OperatorTag tag;
    const char* members;  // 拟元件1 is 电灯8 and 电灯9 in series
    double width, height;
    const char* symbols;
  } cases[] = {
      {u'-'_tag, "电灯1∧ 拟元件1∧ 电灯2∨", 4, 1,
       "电灯2∧ 48,24; 电灯9∨ 144,24; 电灯8∨ 240,24; 电灯1∨ 336,24"},
      {u'∝'_tag, "变阻器1○ 电灯1∧ 拟元件1∧ 电灯2∧", 3.5, 3,
       "电灯2∨ 72,120; 电灯1∨ 72,24; 变阻器1● 216,72; 电灯9∨ 168,120; 电灯8∨ 264,120"},
      // The cross arm and the link to the slider keep their direction.
      {u'#'_tag, "拟元件1∧ 电灯2∧ 电阻1∧ 电灯4∧ 电灯5∧", 5, 3,
       "电灯2∨ 72,24; 电灯9∨ 312,24; 电灯8∨ 408,24; 电阻1∧ 192,72; 电灯5∨ 72,120; 电灯4∨ 360,120"},
      {u'★'_tag, "变阻器1○ 电阻1∧ 拟元件1∧ 电灯2∧", 5.5, 3,
       "电灯2∨ 72,24; 电阻1∧ 168,72; 变阻器1● 264,120; 电灯9∨ 360,24; 电灯8∨ 456,24"},
      // So does what hangs.
      {u'$'_tag, "变阻器1○ 电灯1∧", 2.75, 2, "变阻器1● 72,72; 电灯1∧ 168,24"},
      {u'!'_tag, "变阻器1◎ 电灯1∧", 2, 2.25, "变阻器1● 96,30; 电灯1∧ 96,84"},
      {u'/'_tag, "变阻器1○ 变阻器2●", 2.75, 2.375, "变阻器1● 72,42; 变阻器2○ 168,90"},
  };
  for (const auto& c : cases) {
    // A new schematic for each case starts the numbering again, so that the pair added next is
    // 拟元件1 every time.
    Schematic schematic;
    AddBlock(schematic, OperatorTag::Series, "电灯8∧ 电灯9∧", 2, 1);
    const TerminalId block = AddBlock(schematic, c.tag, c.members, c.width, c.height);
    EXPECT_EQ(Symbols(Drawn(schematic, OtherTerminal(block))), c.symbols) << ToText(c.tag);
  }
}

// The outer block is 4.625 units or 222 high. Its rails run down to 198, the middle of a bottom
// row one unit high.
TEST(Layout, RailsReachTheElementBelowATallThreeTerminalBlock) {
  Schematic schematic;
  AddBlock(schematic, u'≡'_tag, "变阻器1○ 变阻器2○", 2.5, 2.25);
  const TerminalId block = AddBlock(schematic, u'╂'_tag, "拟元件1○ 电阻1∧ 电灯1∧ 电灯2∧", 5, 4.625);
  // The block is entered by ○, not by the ∧ that AddBlock gives. Other lines may be drawn besides
  // the two rails.
  EXPECT_THAT(Lines(Drawn(schematic, {block.Owner(), Mark::Hollow})),
              testing::IsSupersetOf({Line{24, 42, 24, 198}, Line{456, 42, 456, 198}}));
}

TEST(Layout, UnusedSlidersHaveNoLeadThatCouldTouchANeighbour) {
  for (const OperatorTag tag : {u'\\'_tag, u'∴'_tag}) {
    Schematic schematic;
    const Diagram diagram =
        Drawn(schematic, AddBlock(schematic, tag, "变阻器1○ 变阻器2○", 2.5, 2.25));
    // Lines puts the upper end of an upright stroke first, so line[1] is its highest point. A
    // stroke may run at 12 but no higher, while a dot has to lie below 12.
    for (const Line& line : Lines(diagram)) EXPECT_GE(line[1], 12) << ToText(tag);
    for (const Xy& dot : Dots(diagram)) EXPECT_GT(dot[1], 12) << ToText(tag);
  }
}

// The marks show how far a block turns: in a mirror image each member shows its other mark on the
// left, while in the last case 电阻1 and 电阻2 keep their ∧ there.
TEST(PairLayout, FromTheOtherEndTheMembersHaveTheirOwnPlacesAndOrder) {
  const struct {
    OperatorTag tag;
    const char* between;  // 拟元件1 is 电灯1 in a box three units wide
    double width, height;
    const char* symbols;
  } cases[] = {
      // Mirror images, short rows and all.
      {u'υ'_tag, "电阻1∧ 拟元件1∧", 4.75, 2.125,
       "变阻器2● 72,78; 电灯1∨ 264,78; 电阻1∨ 264,30; 变阻器1● 360,30"},
      {u'┻'_tag, "电阻1∧ 电阻2∧ 电阻3∧", 3.5, 3,
       "变阻器2● 72,120; 电阻3∨ 168,120; 电阻1∨ 168,72; 电阻2∨ 168,24; 变阻器1● 264,24"},
      // A short row keeps to the left of the screen.
      {u'х'_tag, "拟元件1∧ 电阻1∧", 4.5, 2.125,
       "电阻1∨ 72,30; 变阻器2● 168,30; 电灯1∨ 168,78; 变阻器1● 360,78"},
      {u'ㄗ'_tag, "电阻1∧ 拟元件1∧", 4.5, 2.125,
       "变阻器2● 72,72; 变阻器1● 168,72; 电阻1∨ 264,72; 电灯1∨ 264,24"},
      {u'з'_tag, "电阻1∧ 电阻2∧ 拟元件1∧", 5.5, 3,
       "电灯1∨ 168,24; 变阻器2● 72,120; 电阻1∨ 168,72; 变阻器1● 360,24; 电阻2∨ 456,24"},
      // Only the leads change places.
      {u'┙'_tag, "电阻1∧ 电阻2∧", 3, 3.25,
       "电阻2∧ 96,30; 变阻器1○ 192,30; 电阻1∧ 192,78; 变阻器2○ 192,126"},
  };
  for (const auto& [tag, between, width, height, symbols] : cases) {
    Schematic schematic;
    // A parallel block with one member is a way to give a single lamp a box of three units. It is
    // added first and so becomes 拟元件1.
    AddBlock(schematic, OperatorTag::Parallel, "电灯1∧", 3, 1);
    const TerminalId block =
        AddBlock(schematic, tag, "变阻器1○ " + std::string(between) + " 变阻器2●", width, height);
    EXPECT_EQ(Symbols(Drawn(schematic, OtherTerminal(block))), symbols) << ToText(tag);
  }
}

// The block is 336 by 60. A half turn about its middle at 168,30 swaps the places 264 and 72 and
// leaves the resistor where it is, now with ∨ on its left.
TEST(PairLayout, ALinkedSeriesTurnsHalfRoundAndKeepsItsWires) {
  Schematic schematic;
  const TerminalId block = AddBlock(schematic, u'ㄑ'_tag, "变阻器1◎ 电阻1∧ 变阻器2◎", 3.5, 1.25);
  const Diagram forward = Drawn(schematic, block);
  const Diagram backward = Drawn(schematic, OtherTerminal(block));
  EXPECT_EQ(Symbols(forward), "变阻器1○ 264,30; 电阻1∧ 168,30; 变阻器2○ 72,30");
  EXPECT_EQ(Symbols(backward), "变阻器2● 264,30; 电阻1∨ 168,30; 变阻器1● 72,30");
  // Compared in any order, because the same strokes may be drawn in another sequence.
  EXPECT_THAT(Lines(backward), testing::UnorderedElementsAreArray(Lines(forward)));
}

// The expected dots are the two at the sides and one on the slider's side; an extra dot where the
// wires cross would fail the match.
TEST(PairLayout, ACrossCoupledPairFollowsItsPoseAndHasNoDotOnItsCrossing) {
  Schematic schematic;
  const TerminalId block{AddBlock(schematic, u'〓'_tag, "变阻器1○ 变阻器2●", 1.75, 2.375).Owner(),
                         Mark::Hollow};
  const Diagram upright = Drawn(schematic, block);
  EXPECT_EQ(Symbols(upright), "变阻器1○ 72,36; 变阻器2○ 72,84");
  EXPECT_THAT(Dots(upright), UnorderedElementsAre(Xy{24, 57}, Xy{144, 57}, Xy{84, 12}));

  // This pose is a half turn of the block of 168 by 114 about 84,57. 变阻器1 goes from 72,36 to
  // 96,78, and the dot at 84,12 comes out at 84,102.
  const Diagram turned = Drawn(schematic, block, {Side::Right, true});
  EXPECT_EQ(Symbols(turned), "变阻器2● 96,30; 变阻器1● 96,78");
  EXPECT_THAT(Dots(turned), UnorderedElementsAre(Xy{24, 57}, Xy{144, 57}, Xy{84, 102}));
}

TEST(Contacts, ANumberIsWrittenOnceAtTheFirstComponentDrawnOnItsNode) {
  Schematic schematic;
  const TerminalId block = AddBlock(schematic, OperatorTag::Series, "电灯1∧ 电阻1∨", 2, 1);
  // A contact's number is its place in this list, counted from 1. The second node holds the two
  // terminals that meet in the middle of the series, yet gets a single flag.
  schematic.contacts = {{Terminal("电阻1∧")}, {Terminal("电阻1∨"), Terminal("电灯1∨")}};
  constexpr MarkerShape flag = MarkerShape::FlagUp;
  EXPECT_THAT(Markers(Drawn(schematic, block)),
              ElementsAre(std::tuple(2, 84, 24, flag), std::tuple(1, 180, 24, flag)));
  // From the other end the resistor is drawn first, so it now carries number 2, at 84 on its
  // right, and number 1 moves to its left terminal at 12.
  EXPECT_THAT(Markers(Drawn(schematic, OtherTerminal(block))),
              ElementsAre(std::tuple(1, 12, 24, flag), std::tuple(2, 84, 24, flag)));
}

TEST(Contacts, TheFlagsOfARheostatFollowItsPose) {
  using enum MarkerShape;
  Schematic schematic;
  // The rheostat is drawn without a block, so its mode is set by hand.
  schematic.rheostat_modes[Name("变阻器1")] = RheostatMode::ThreeTerminals;
  schematic.contacts = {{Terminal("变阻器1○")}, {Terminal("变阻器1◎")}, {Terminal("变阻器1●")}};
  // Side::Left puts ○ on the left at 12, although the rheostat is named by its ●. The slider's
  // flag stands 16 above the middle at 24.
  EXPECT_THAT(Markers(Drawn(schematic, Terminal("变阻器1●"))),
              ElementsAre(std::tuple(1, 12, 24, FlagDown), std::tuple(2, 48, 8, FlagRight),
                          std::tuple(3, 84, 24, FlagUp)));
  // Turned, ○ is at 84 and the slider's flag at 40. Up or down goes with the side of the picture
  // and not with the mark: the left end keeps FlagDown and the right end FlagUp.
  EXPECT_THAT(Markers(Drawn(schematic, Terminal("变阻器1●"), {Side::Right, true})),
              ElementsAre(std::tuple(1, 84, 24, FlagUp), std::tuple(2, 48, 40, FlagRight),
                          std::tuple(3, 12, 24, FlagDown)));
}

TEST(Page, TheCircuitStandsAboveTheSourceAndIsAsWide) {
  Schematic schematic{.loop = Loop::Closed, .top = Terminal("电灯1∨")};
  AddBlock(schematic, OperatorTag::PseudoSource, "电源1∧ 开关1∧", 2, 1);
  schematic.closed_switches = {Name("开关1")};
  const Diagram closed = LayOutDiagram(schematic);
  // Two units make 192, and a margin of 30 on each side makes 252. Two rows of 48 with the same
  // margins make 156.
  EXPECT_EQ(closed.size, (Size{252, 156}));
  EXPECT_EQ(Symbols(closed), "电灯1∨ 126,54; 电源1∧ 78,102; 开关1∧ 174,102");
  // The switch is the last symbol drawn, as the line above shows.
  EXPECT_TRUE(closed.symbols.back().closed);
  EXPECT_THAT(Lines(closed), testing::IsSupersetOf({Line{30, 54, 30, 102}, {222, 54, 222, 102}}));

  schematic.loop = Loop::Shorted;
  schematic.top.reset();
  // With nothing on top, a plain wire runs across at the height where the lamp stood.
  EXPECT_THAT(Lines(LayOutDiagram(schematic)), testing::Contains(Line{30, 54, 222, 54}));
}

TEST(Page, FloatingPartsFollowAnOpenSource) {
  Schematic schematic{.loop = Loop::Open, .contacts = {{Terminal("电源1∨"), Terminal("电灯1∨")}}};
  AddBlock(schematic, OperatorTag::PseudoSource, "电源1∧", 1, 1);
  schematic.floating_parts = {{Terminal("电灯1∨"), 1},
                              {AddBlock(schematic, OperatorTag::Series, "电阻1∧ 电阻2∧", 2, 1)}};
  const Diagram diagram = LayOutDiagram(schematic);
  // The parts begin at 40, ten to the right of the source, so the wider one ends at 232 and the
  // margin makes 262. Rows lie 60 apart, at 54, 114 and 174.
  EXPECT_EQ(diagram.size, (Size{262, 228}));
  EXPECT_EQ(Symbols(diagram), "电源1∧ 78,54; 电灯1∨ 88,114; 电阻1∧ 88,174; 电阻2∧ 184,174");
  // Both ends of the node show the same number, each as a ring at the end of its lead: 78 + 48 for
  // the source and 88 - 48 for the lamp. The resistors are on no listed contact and get none.
  EXPECT_THAT(Markers(diagram), ElementsAre(std::tuple(1, 126, 54, MarkerShape::Ring),
                                            std::tuple(1, 40, 114, MarkerShape::Ring)));
}

}  // namespace
}  // namespace ferrowen
