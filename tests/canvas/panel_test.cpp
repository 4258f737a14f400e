// What the property panel shows, and the edits that are made through it.
#include "canvas/panel.h"

#include "hand.h"

namespace ferrowen {
namespace {

using enum ComponentKind;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

// The boxes from top to bottom, each enabled one in brackets, and then the mark.
std::string Summary(const PanelContents& panel) {
  // The bar is added even to an empty box, so a value that turns up in the wrong box changes the
  // summary.
  const auto box = [](const ValueBox& value) {
    return (value.enabled ? "[" + value.text + "]" : value.text) + "|";
  };
  // A source gives "电源|[6]|0||||√": an enabled voltage of 6, a fixed resistance of 0, then nothing
  // for the slider, the rated voltage and the rating.
  return panel.category + "|" + box(panel.voltage) + box(panel.resistance) + panel.slider + "|" +
         box(panel.rated_voltage) + box(panel.rating) + (panel.mark == ValueMark::Tick ? "√" : "?");
}

using Panel = Hand;

// Relies on a newly placed component being the selected one, since both the panel and the toggle
// work on the selection.
TEST_F(Panel, ShowsEachKindsValuesOrHidesThem) {
  const struct {
    ComponentKind kind;
    std::string_view given;
    std::string_view hidden;
  } cases[] = {
      {Source, "电源|[6]|0||||√", "电源|未知|0||||?"},
      {Switch, "开关||0||||√", "开关||0||||√"},
      {Lamp, "电灯||[10]||[6]||√", "电灯||未知||未知||?"},
      {Resistor, "电阻||[100]||||√", "电阻||未知||||?"},
      {Rheostat, "变阻器||[50]|1/2|||√", "变阻器||未知|1/2|||?"},
      {Motor, "电动机||||[6]|[2]|√", "电动机||||未知|未知|?"},
      {SingleAmmeter, "电流表||≈0|||[1]|√", "电流表||≈0|||未知|?"},
      {DualAmmeter, "电流表||≈0|||3|√", "电流表||≈0|||3|√"},
      {SingleVoltmeter, "电压表||∞||[10]||√", "电压表||∞||未知||?"},
      {DualVoltmeter, "电压表||∞||15||√", "电压表||∞||15||√"},
      {SingleGalvanometer, "电流计||≈0|||[0.6]|√", "电流计||≈0|||未知|?"},
      {DualGalvanometer, "电流计||≈0|||[0.6]|√", "电流计||≈0|||未知|?"},
  };
  for (const auto& [kind, given, hidden] : cases) {
    ResetExperiment(editor);
    Place(kind, {100, 100});
    EXPECT_EQ(Summary(PanelOf(editor)), given);
    // Placing was an edit itself, so the flag is cleared to show what the toggle alone does.
    editor.experiment_modified = false;
    ToggleValueUnknown(editor);
    EXPECT_EQ(Summary(PanelOf(editor)), hidden);
    // A switch, a dual ammeter and a dual voltmeter have nothing to hide. Their two summaries are
    // equal, and the toggle must then not count as an edit.
    EXPECT_EQ(editor.experiment_modified, given != hidden) << given;
  }
}

TEST_F(Panel, DescribesTheRangeInUseAndTheLampDamageMode) {
  Place(DualVoltmeter, {100, 100});
  // One click leaves a wire begun at the low-range post. That is enough to bring the meter to 3V,
  // before any wire is finished.
  Click(Tool::Wire, PostOf("电压表1∧"));
  EXPECT_EQ(PanelOf(editor).description,
            "  理想电压表，内阻无穷大，其两端相当于断开；量程值为电压表的额定电压值，"
            "当前额定电压为3V。\r\n  电压表未连接导线时，用选择工具双击可随意切换电压表类型。\r\n"
            "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。");
  // Dropping the unfinished wire frees the range, and the meter reads 15V again.
  OnCanvasRightDown(editor);
  EXPECT_THAT(PanelOf(editor).description, HasSubstr("最大额定电压为15V"));

  Place(Lamp, {300, 100});
  EXPECT_THAT(PanelOf(editor).description, EndsWith("可修复已损坏的电灯。"));
  // The lamp stays selected, so its description has to follow the mode without a new selection.
  SetLampDamageMode(editor, LampDamageMode::PictureOnly);
  EXPECT_THAT(PanelOf(editor).description, EndsWith("＞1.1额定电压损坏。"));
}

TEST_F(Panel, TakesAllTheValuesTypedOrNone) {
  Place(Motor, {100, 100});
  editor.experiment_modified = false;
  const Experiment before = experiment;
  for (const char* const bad : {"0", "-2", "", "2W", "nan", "inf", "1e10", "1e-7"}) {
    // The good "12" comes first on purpose: it must not be stored when the power after it is
    // refused. The fault names the quantity that was at fault.
    EXPECT_THAT(EnterValues(editor, {{Quantity::RatedVoltage, "12"}, {Quantity::RatedPower, bad}}),
                Optional(FieldsAre(Quantity::RatedPower, StartsWith("额定功率"))))
        << bad;
  }
  EXPECT_EQ(experiment, before);
  EXPECT_FALSE(editor.experiment_modified);

  EXPECT_EQ(EnterValues(editor, {{Quantity::RatedVoltage, "12"}, {Quantity::RatedPower, "4"}}),
            std::nullopt);
  // The resistance follows from the ratings: 12 squared over 4 is 36.
  EXPECT_EQ(Component("电动机1").resistance, 36);
  EXPECT_TRUE(editor.experiment_modified);
}

// The number of digits alone does not decide. "1.2345678901234567" has 17 and is taken, while
// "8.000000000000499" has 16 and is refused: doubles between 8 and 16 lie about 1.8e-15 apart, too
// coarse for every 15th decimal. Trailing zeros do no harm.
TEST_F(Panel, TakesAValueOnlyAsTypedAndShowsItWhole) {
  const struct {
    ComponentKind kind;
    Quantity quantity;
    const char* typed;
    const char* shown;  // none where it is refused
  } cases[] = {
      {Source, Quantity::Voltage, "8.000000000000499", nullptr},
      {SingleVoltmeter, Quantity::RatedVoltage, "5.9999999999999999", nullptr},
      {Resistor, Quantity::Resistance, "0.0000009999999999999999", nullptr},
      {Resistor, Quantity::Resistance, "1.0000000000000000000", "1"},
      {Source, Quantity::Voltage, "1.2345678901234567", "1.2345678901234567"},
      {Lamp, Quantity::Resistance, "1.2345678901234567e-6", "1.2345678901234567e-006"},
      {Lamp, Quantity::RatedVoltage, "6.000000000000001", "6.000000000000001"},
  };
  for (const auto& [kind, quantity, typed, shown] : cases) {
    ResetExperiment(editor);
    Place(kind, {100, 100});
    // A copy, since a reference would later compare the record with itself.
    const ComponentRecord before = experiment.components[0];
    const std::optional<ValueFault> fault = EnterValues(editor, {{quantity, typed}});
    if (!shown) {
      EXPECT_THAT(fault, Optional(FieldsAre(quantity, HasSubstr("有效数字太多")))) << typed;
      EXPECT_EQ(experiment.components[0], before);
      continue;
    }
    ASSERT_EQ(fault, std::nullopt) << typed;
    const PanelContents panel = PanelOf(editor);
    // The cases use three quantities only. One that used a power or a current would need an arm of
    // its own, or the rated voltage would be read for it.
    const ValueBox& box = quantity == Quantity::Voltage      ? panel.voltage
                          : quantity == Quantity::Resistance ? panel.resistance
                                                             : panel.rated_voltage;
    EXPECT_EQ(box.text, shown);
  }
}

TEST_F(Panel, LeavesEveryValueThatWasNotChangedAsItWas) {
  Place(Motor, {100, 100});
  // 6.000000000000001 would become 6 if the panel rounded what it shows, and the text handed back
  // below would then change the value.
  ASSERT_EQ(EnterValues(editor, {{Quantity::RatedVoltage, "6.000000000000001"},
                                 {Quantity::RatedPower, "1.2345678901234567"}}),
            std::nullopt);
  // The dialog offers the values as the panel shows them; only the power is typed anew.
  const PanelContents panel = PanelOf(editor);
  ASSERT_EQ(EnterValues(editor, {{Quantity::RatedVoltage, panel.rated_voltage.text},
                                 {Quantity::RatedPower, "3"}}),
            std::nullopt);
  // Compared exactly: the text has to make the whole way out and back to the same double.
  EXPECT_EQ(Component("电动机1").rated_voltage, 6.000000000000001);
  EXPECT_EQ(Component("电动机1").rated_power, 3);

  // A file may give a motor a resistance of its own, which the ratings left as they were keep.
  FindComponent(editor.experiment, Name("电动机1"))->resistance = 7;
  // Worked out anew from about 6V and 3W the resistance would be about 12, so a 7 that survives
  // shows that unchanged ratings leave it alone.
  const ComponentRecord before = Component("电动机1");
  ASSERT_EQ(EnterValues(editor, {{Quantity::RatedVoltage, PanelOf(editor).rated_voltage.text},
                                 {Quantity::RatedPower, PanelOf(editor).rating.text}}),
            std::nullopt);
  EXPECT_EQ(Component("电动机1"), before);
}

}  // namespace
}  // namespace ferrowen
