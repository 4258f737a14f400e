// The needle positions of the dials, which the scales in their pictures must match.
#include "canvas/needles.h"

#include <algorithm>
#include <array>

namespace ferrowen {
namespace {

// clang-format off
// From index -4.
constexpr std::array<Needle, 9> single_galvanometer = {{
    {{20, 19}, {38, 28}}, {{22, 15}, {39, 27}}, {{27, 11}, {39, 27}}, {{33,  9}, {39, 27}},
    {{40,  9}, {39, 27}},
    {{49,  9}, {39, 27}}, {{56, 11}, {39, 27}}, {{60, 15}, {39, 27}}, {{61, 19}, {40, 28}},
}};

// From index -1.
constexpr std::array<Needle, 6> single_meter = {{
    {{20, 19}, {38, 28}},
    {{22, 14}, {39, 27}}, {{33,  9}, {39, 27}}, {{52, 10}, {39, 27}}, {{60, 16}, {39, 27}},
    {{61, 19}, {40, 28}},
}};

// The pivot of a dual dial is hidden, so its needle ends on the dial's lower edge.
constexpr int dual_foot_y = 57;
// The index of a dual galvanometer counts from the middle of the scale, while the table counts
// from the left. Index 0 thus reads the row for 30, {59, 15, 59}, an upright needle, and -30 reads
// the row for 0.
constexpr int dual_centre = 30;
// The foot has no y here, because `dual_foot_y` serves all rows.
struct DualRow { int tip_x, tip_y, foot_x; };

// From index -1.
constexpr std::array<DualRow, 63> dual_meter = {{
    {  9, 45, 33},
    { 15, 37, 42}, { 16, 36, 43}, { 17, 34, 44}, { 18, 33, 45}, { 19, 32, 45},
    { 20, 31, 46}, { 22, 30, 47}, { 23, 28, 48}, { 25, 28, 48}, { 26, 27, 49},
    { 28, 26, 50}, { 29, 25, 50}, { 30, 23, 51}, { 32, 23, 52}, { 34, 23, 52},
    { 35, 22, 53}, { 36, 21, 53}, { 38, 20, 54}, { 39, 19, 54}, { 40, 18, 54},
    { 42, 18, 55}, { 44, 18, 55}, { 46, 18, 56}, { 48, 17, 56}, { 49, 17, 57},
    { 51, 17, 57}, { 53, 16, 58}, { 54, 15, 58}, { 56, 16, 58}, { 57, 15, 59},
    { 59, 15, 59}, { 61, 15, 59}, { 62, 17, 60}, { 64, 16, 60}, { 65, 16, 60},
    { 68, 15, 61}, { 69, 17, 61}, { 71, 17, 62}, { 73, 17, 62}, { 74, 18, 63},
    { 76, 18, 63}, { 78, 19, 64}, { 80, 19, 64}, { 81, 20, 65}, { 83, 21, 65},
    { 85, 21, 66}, { 86, 22, 66}, { 88, 23, 67}, { 89, 24, 67}, { 91, 25, 68},
    { 92, 26, 69}, { 93, 27, 69}, { 94, 28, 70}, { 95, 29, 70}, { 97, 30, 71},
    { 98, 31, 72}, { 99, 32, 73}, {101, 33, 74}, {102, 35, 75}, {102, 36, 76},
    {104, 37, 77}, {110, 45, 85},
}};
// clang-format on

template <typename Row, std::size_t count>
Row RowAt(const std::array<Row, count>& rows, int first_index, int index) {
  // `first_index` is the needle index of the first row. An index beyond either end gets the
  // outermost row instead of reading outside the table: in `single_meter`, which starts at -1,
  // index 2 gives row 3, while 9 would give row 10 and is held at row 5.
  return rows[std::clamp(index - first_index, 0, static_cast<int>(count) - 1)];
}

// Expects an index counted from the left end of the scale: 0 to 60 sweep over it, and -1 and 61
// are the rows beyond its ends.
Needle DualNeedle(int index) {
  const DualRow row = RowAt(dual_meter, -1, index);
  return {{row.tip_x, row.tip_y}, {row.foot_x, dual_foot_y}, 2};
}

}  // namespace

std::optional<Needle> NeedleOf(ComponentKind kind, int index) {
  switch (kind) {
    // Index 0 is the fifth of the nine rows, the needle that stands almost upright, and negative
    // indices lean to the left.
    case ComponentKind::SingleGalvanometer: return RowAt(single_galvanometer, -4, index);
    case ComponentKind::SingleAmmeter:
    // Ammeter and voltmeter share one table, so changing a row moves the needles of both.
    case ComponentKind::SingleVoltmeter: return RowAt(single_meter, -1, index);
    // The offset is added before the clamping, so this meter comes to rest at the end rows from
    // -31 and 31 on.
    case ComponentKind::DualGalvanometer: return DualNeedle(dual_centre + index);
    case ComponentKind::DualAmmeter:
    case ComponentKind::DualVoltmeter: return DualNeedle(index);
    case ComponentKind::Source:
    case ComponentKind::Switch:
    case ComponentKind::Lamp:
    case ComponentKind::Resistor:
    case ComponentKind::Rheostat:
    case ComponentKind::Motor: break;
  }
  return std::nullopt;
}

}  // namespace ferrowen
