// Names, numbers, the rule for values, and the order in which node lists come out.
#include <gmock/gmock.h>

#include <limits>

#include "model/node_lists.h"
#include "model/numbers.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

// Each terminal is followed by a bar and each list by a space. An empty list leaves no trace, so
// the expected text says nothing of lists emptied by a merge.
std::string ListsText(const NodeLists& nodes) {
  std::string text;
  for (const NodeList& list : nodes) {
    for (const TerminalId terminal : list) text += ToText(terminal) + "|";
    if (!list.empty()) text += " ";
  }
  return text;
}

TEST(Names, OnlyWellFormedIdsAreRead) {
  // Reading and writing back must give the same text, up to the highest number, 1000000.
  for (const char* text : {"电源1∧", "变阻器12右∨", "电流计1000000∨", "拟元件7◎"}) {
    EXPECT_EQ(ToText(Terminal(text)), text);
  }
  // Near misses: a missing pole, kind or number, a zero, a leading zero, a sign, a space, a number
  // past the limit, an unknown kind and a second pole.
  for (const char* text : {"", "∧", "电灯∧", "电灯1", "电灯0∧", "电灯01∧", "电灯-1∧", "电灯1 ∧",
                           "电灯1000001∧", "电灯99999999999∧", "灯1∧", "电灯1∧∧"}) {
    EXPECT_FALSE(ParseTerminalId(text)) << text;
  }
}

TEST(Names, AreNotReusedExceptForTheSourceAndAtTheLimit) {
  Experiment experiment = Wired("电源1∧; 电灯3∧; 电阻1∧; 电阻1000000∧");
  RemoveComponent(experiment, Name("电源1"));
  RemoveComponent(experiment, Name("电灯3"));
  EXPECT_EQ(NextNumber(experiment, ComponentKind::Source), 1);
  // Lamp 3 is gone, yet its number is not given out again. The source above does return to 1.
  EXPECT_EQ(NextNumber(experiment, ComponentKind::Lamp), 4);
  // One past the highest would be 1000001, which is no valid name, so the free number 2 is taken
  // instead.
  EXPECT_EQ(NextNumber(experiment, ComponentKind::Resistor), 2);
}

TEST(Numbers, AreShownWithThirteenDigitsAndALongExponent) {
  // In doubles 0.1 + 0.2 is 0.30000000000000004, which thirteen significant digits round to 0.3.
  const std::pair<double, const char*> cases[] = {{6, "6"},
                                                  {0.1 + 0.2, "0.3"},
                                                  {2.0 / 3, "0.6666666666667"},
                                                  {1e9, "1000000000"},
                                                  {1.5e-5, "1.5e-005"},
                                                  {-1e15, "-1e+015"},
                                                  {1e100, "1e+100"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text);
}

TEST(Numbers, AreWrittenOutInFullAsTheBoundsOfAValueAre) {
  EXPECT_EQ(DecimalText(1e-7), "0.0000001");
  // The largest double has 309 digits before the point, and the minus sign makes 310 characters.
  EXPECT_EQ(DecimalText(-std::numeric_limits<double>::max()).size(), 310);
  // The smallest double is written shortest as 5e-324, hence 323 zeros between the point and the
  // 5.
  EXPECT_EQ(DecimalText(std::numeric_limits<double>::denorm_min()),
            "0." + std::string(323, '0') + "5");
}

TEST(Values, MustLieInTheRangeThatTheSolverHandles) {
  for (int kind = 0; kind < kind_count; ++kind) {
    EXPECT_EQ(FindValueFault(NewComponent(static_cast<ComponentKind>(kind), 1)), std::nullopt);
  }

  ComponentRecord lamp = NewComponent(ComponentKind::Lamp, 1);
  // NaN is listed because it compares false with both bounds, so a check that only looks for
  // values outside them would let it pass.
  for (const double value : {0.0, -1.0, 9e-7, 1.1e9, std::numeric_limits<double>::quiet_NaN()}) {
    lamp.resistance = value;
    EXPECT_EQ(FindValueFault(lamp).value().text, "电阻值必须是 0.000001 到 1000000000 之间的数。")
        << value;
  }
  // Both bounds belong to the range.
  for (const double value : {1e-6, 1e9}) {
    lamp.resistance = value;
    EXPECT_EQ(FindValueFault(lamp), std::nullopt);
  }

  ComponentRecord motor = NewComponent(ComponentKind::Motor, 1);
  SetQuantity(motor, Quantity::RatedPower, 1e9);
  EXPECT_EQ(FindValueFault(motor).value().text,
            "电动机的电阻（额定电压²÷额定功率）必须大于 0.0000001 欧。");

  // Ratings that give exactly the tolerance lie on it, though in doubles some give a hair more.
  const struct {
    // The resistance is volts² ÷ watts: 0.01² ÷ 1000 is exactly 0.0000001, which is refused
    // because it must be greater. With 999.9999999999999 W it comes out a hair above and is
    // accepted.
    double volts;
    double watts;
    bool refused;
  } ratings[] = {
      {0.01, 1000, true},
      {0.003, 90, true},
      {0.0003, 0.9, true},
      {1e-6, 1e-5, true},
      {0.001, 10, true},
      {0.01, 999.9999999999999, false},
      {0.0010000000000000002, 10, false},
      {0.0009999999999999998, 10, true},
  };
  for (const auto& [volts, watts, refused] : ratings) {
    // The motor is shared by all rows, so each row sets both ratings and nothing carries over from
    // the one before.
    SetQuantity(motor, Quantity::RatedVoltage, volts);
    SetQuantity(motor, Quantity::RatedPower, watts);
    EXPECT_EQ(FindValueFault(motor).has_value(), refused) << volts << " V, " << watts << " W";
  }
}

TEST(NodeLists, TheEarlierListTakesOverTheLater) {
  NodeLists nodes;
  // The last wire joins 电阻1∧, in the third list, to 开关1∨, in the second. The second list keeps its
  // place and the third is appended to it.
  BuildNodeLists(
      Wired("电源1∧ 开关1∧; 开关1∨ 电灯1∧; 电灯1∨ 电源1∨; 电灯1∨ 电阻1∧; 电阻1∧ 开关1∨").wires,
      nodes);
  EXPECT_EQ(ListsText(nodes), "电源1∧|开关1∧| 开关1∨|电灯1∧|电灯1∨|电源1∨|电阻1∧| ");

  // The replacement takes the exact position of the old terminal. Both ends of the lamp then leave
  // the same list, and the order of the rest is unchanged.
  nodes.ReplaceNodeItems({{Terminal("开关1∨"), Terminal("拟电阻1∧")}});
  nodes.RemoveBothEnds(Name("电灯1"));
  EXPECT_EQ(ListsText(nodes), "电源1∧|开关1∧| 拟电阻1∧|电源1∨|电阻1∧| ");
  // Nodes are counted from 0, so this is the second list, where the merge put the resistor.
  EXPECT_EQ(nodes.NodeOf(Terminal("电阻1∧")), 1);
  EXPECT_EQ(nodes.NodeOf(Terminal("开关1∨")), std::nullopt);
}

}  // namespace
}  // namespace ferrowen
