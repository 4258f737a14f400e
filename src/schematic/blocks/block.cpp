// The block table.
#include "schematic/blocks/block.h"

#include <utility>

namespace ferrowen {

// Stores blocks in a vector and finds them by name through an index map. Add names a record before
// filing it, and the size lookups fall back to 1 for a name with no block, the measure of a real
// component. Tags are written out as UTF-8, for which three bytes suffice.
std::string ToText(OperatorTag tag) {
  const auto code = static_cast<unsigned>(tag);
  const auto tail = [code](int shift) { return static_cast<char>(0x80 | (code >> shift & 0x3f)); };
  if (code < 0x80) return {static_cast<char>(code)};
  // For α, 0x3b1, this gives 0xce and 0xb1.
  if (code < 0x800) return {static_cast<char>(0xc0 | code >> 6), tail(0)};
  return {static_cast<char>(0xe0 | code >> 12), tail(6), tail(0)};
}

ElementName BlockTable::Add(BlockRecord record) {
  record.name = record.composition.tag == OperatorTag::PseudoSource
                    ? pseudo_source_name
                    : ElementName(NamePrefix::Block, ++block_counter_);
  // The size before the append is the new record's position, which stays valid when the vector
  // moves its contents.
  index_of_[record.name] = records_.size();
  return records_.emplace_back(std::move(record)).name;
}

const BlockRecord* BlockTable::Find(ElementName name) const {
  const std::size_t* const index = index_of_.Find(name);
  return index ? &records_[*index] : nullptr;
}

BlockRecord* BlockTable::Find(ElementName name) {
  return const_cast<BlockRecord*>(std::as_const(*this).Find(name));
}

double BlockTable::BlockWidth(ElementName name) const {
  const BlockRecord* const block = Find(name);
  return block ? block->width_units : 1;
}

double BlockTable::BlockHeight(ElementName name) const {
  const BlockRecord* const block = Find(name);
  return block ? block->height_units : 1;
}

}  // namespace ferrowen
