// The judge of diagrams, tried on a picture made by hand and on ways to spoil it.
#include <gmock/gmock.h>

#include <functional>

#include "schematic/judge/read_back.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

// Semicolons part the three nodes. The source lies across the whole rheostat, the meter leads from
// the slider back to the source's ∨, and the lamp hangs on that same node by its ∧ alone, since
// its ∨ stands in no node.
constexpr std::string_view wiring =
    "电源1∧ 变阻器1左∧; 变阻器1右∨ 电流表1∨ 电源1∨ 电灯1∧; 变阻器1左∨ 电流表1∧";

//          ┌── A ──┐
//     ┌── ═╧═ ─────● 1        1 ── ⊗ ──
//     └──── ┤├ ────┘
Diagram Divider() {
  // The test changes these items by index, so their order matters: lines[2] is the slider's wire,
  // symbols 0 to 3 are rheostat, meter, source and lamp, and pop_back takes the lamp. Wires stop
  // 15 short of a symbol's centre, as 65 and 95 do for the rheostat at 80. The lamp's wire meets
  // the rest through the two markers numbered 1.
  return {.size = {400, 200},
          .lines = {{{30, 80}, {65, 80}},
                    {{95, 80}, {220, 80}},
                    {{80, 70}, {80, 40}},
                    {{80, 40}, {145, 40}},
                    {{175, 40}, {220, 40}},
                    {{220, 40}, {220, 130}},
                    {{220, 130}, {135, 130}},
                    {{105, 130}, {30, 130}},
                    {{30, 130}, {30, 80}},
                    {{260, 80}, {295, 80}},
                    {{325, 80}, {360, 80}}},
          .dots = {{220, 80}},
          .symbols = {{Terminal("变阻器1○"), {80, 80}, false, RheostatMode::ThreeTerminals},
                      {Terminal("电流表1∧"), {160, 40}},
                      {Terminal("电源1∧"), {120, 130}},
                      {Terminal("电灯1∧"), {310, 80}}},
          .markers = {{1, {200, 80}}, {1, {260, 80}}}};
}

using Change = std::function<void(Diagram&)>;

Change AddWire(Point from, Point to) {
  // The points are captured by value because the change runs after this call has returned.
  return [=](Diagram& d) { d.lines.push_back({from, to}); };
}

Change AddDot(Point point) {
  return [=](Diagram& d) { d.dots.push_back(point); };
}

Change Both(Change first, Change second) {
  // Holds copies of both changes, so add_crossing can serve in several rows.
  return [=](Diagram& d) {
    first(d);
    second(d);
  };
}

TEST(Judge, TellsWhatIsWrongWithADrawing) {
  // A stub from the source's left wire that runs out across the slider's wire.
  const Change add_crossing = Both(AddWire({30, 80}, {30, 55}), AddWire({30, 55}, {100, 55}));
  const Change move_lamp_onto_meter = [](Diagram& d) { d.symbols[3].centre = {170, 20}; };
  // A verdict need only be part of the fault's text. The wire from {120, 40} down to {120, 80}
  // touches both the meter's wire and the rheostat's and so joins two nodes; stopped at 78 it
  // leaves a gap of 2.
  const std::pair<Change, std::string> changes[] = {
      {[](Diagram&) {}, "sound"},
      {[](Diagram& d) { d.dots.clear(); }, "sound"},
      {add_crossing, "sound"},
      {Both(add_crossing, AddDot({80, 55})), "wrongly joined"},
      // Where a stroke ends does not show on paper: the crossing in 〓 is drawn like this.
      {Both(add_crossing, AddWire({30, 55}, {80, 55})), "sound"},
      {AddWire({120, 40}, {120, 80}), "wrongly joined"},
      {AddWire({120, 40}, {120, 78}), "all but touch"},
      {[](Diagram& d) { d.lines[2].to.y = 50; }, "电流表1∧ is not joined to 变阻器1左∨"},
      {[](Diagram& d) { d.lines[2].from.y = 60; }, "变阻器1左∨ is on no wire"},
      {[](Diagram& d) { d.symbols[1].ref = Terminal("电流表1∨"); }, "电流表1∧ is wrongly joined"},
      {[](Diagram& d) { d.symbols[0].ref = Terminal("变阻器1●"); }, "wrongly joined"},
      {[](Diagram& d) { d.symbols[0].mode = RheostatMode::BothEnds; }, "wrong symbol"},
      {[](Diagram& d) { d.symbols.pop_back(); }, "电灯1 is missing"},
      {[](Diagram& d) { d.symbols.push_back(d.symbols[1]); }, "电流表1 is drawn twice"},
      {move_lamp_onto_meter, "电流表1 overlaps 电灯1"},
      {AddWire({160, 10}, {160, 30}), "runs through 电流表1"},
      {AddWire({360, 80}, {400, 80}), "leaves the canvas"},
      {AddWire({360, 80}, {370, 90}), "slants"},
      {AddWire({300, 150}, {350, 150}), "stray wire"},
      {AddDot({5, 5}), "a dot is on no wire"},
      {[](Diagram& d) { d.markers.pop_back(); }, "contact 1 has no partner"},
      {[](Diagram& d) { d.markers.clear(); }, "电灯1∧ is not joined"},
  };
  for (const auto& [apply, verdict] : changes) {
    // A fresh picture for each row keeps the changes from adding up.
    Diagram diagram = Divider();
    apply(diagram);
    // No fault reads as "sound", so the sound rows and the spoilt ones share one check.
    EXPECT_THAT(FindDiagramFault(diagram, Wired(wiring)).value_or("sound"),
                testing::HasSubstr(verdict));
  }
}

}  // namespace
}  // namespace ferrowen
