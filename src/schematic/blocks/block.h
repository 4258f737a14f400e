// A block of the circuit diagram: several elements that are laid out together, as one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/id_map.h"
#include "model/names.h"

namespace ferrowen {

// How a block's members are joined, which also selects its layout. Each of the 181 tags is one
// character. Those that code treats singly have names; tables write theirs as u'α'_tag.
enum class OperatorTag : char16_t {
  PseudoSource = u'*',
  Series = u'-',
  Parallel = u'|',
  Bridge = u'#',
  SelfLoop = u'@',
  Fan = u'&',
};

constexpr OperatorTag operator""_tag(char16_t character) { return OperatorTag{character}; }

// The character, in UTF-8.
std::string ToText(OperatorTag tag);

// The end of its box at which a three-terminal element has its ○ terminal.
enum class Side { Left, Right };

constexpr Side OppositeSide(Side side) { return side == Side::Left ? Side::Right : Side::Left; }

// The fixed ends of a three-terminal element that is drawn with this side.
constexpr Mark LeftFixedEnd(Side side) { return side == Side::Left ? Mark::Hollow : Mark::Solid; }
constexpr Mark RightFixedEnd(Side side) { return LeftFixedEnd(OppositeSide(side)); }

// Each member is named by one of its terminals, which tells how it is turned. The members of the
// pseudo source are its switches and the source from left to right, each by its left end.
struct Composition {
  OperatorTag tag;
  std::vector<TerminalId> members;
};

struct BlockRecord {
  ElementName name;
  // In grid units; a real component measures 1 × 1. Always multiples of 1/8 or a smaller power of
  // two, and so exact.
  double width_units = 1;
  double height_units = 1;
  Composition composition;
  // For the block drawn from its ∧ end. A block around one three-terminal element uses the first;
  // a pair block has one for its first member and one for its last.
  std::array<Side, 2> sides{};
};

inline constexpr ElementName pseudo_source_name{NamePrefix::PseudoSource, 1};

// The blocks of one diagram, in the order in which they were made.
class BlockTable {
 public:
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }
  std::size_t size() const { return records_.size(); }

  // Appends a record, names it 拟电源1 or the next 拟元件, and gives that name.
  ElementName Add(BlockRecord record);

  // Null for a real component. The pointer holds until the next Add.
  const BlockRecord* Find(ElementName name) const;
  BlockRecord* Find(ElementName name);

  double BlockWidth(ElementName name) const;
  double BlockHeight(ElementName name) const;

 private:
  std::vector<BlockRecord> records_;
  IdMap<ElementName, std::size_t> index_of_;
  int block_counter_ = 0;
};

}  // namespace ferrowen
