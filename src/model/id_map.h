// A flat hash map from element names or terminal ids to small values.
//
// The circuit is solved on every mouse move, and most of a solve is look-ups in such maps.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace ferrowen {

template <typename Id, typename Value>
class IdMap {
 public:
  explicit IdMap(std::size_t expected_count = 0) : slots_(std::bit_ceil(4 * expected_count + 8)) {}

  // Null if the id has no value. The pointer holds until the next insertion.
  const Value* Find(Id id) const {
    const Slot& slot = slots_[IndexOf(id.Key())];
    return slot.key == vacant ? nullptr : &slot.value;
  }

  // Inserts a default value if the id has none.
  Value& operator[](Id id) {
    std::size_t index = IndexOf(id.Key());
    if (slots_[index].key == vacant) {
      if (2 * ++count_ > slots_.size()) {
        Grow();
        index = IndexOf(id.Key());
      }
      slots_[index].key = id.Key();
    }
    return slots_[index].value;
  }

 private:
  static constexpr std::uint32_t vacant = ~std::uint32_t{0};  // the key of no id

  struct Slot {
    std::uint32_t key = vacant;
    Value value{};
  };

  // The slot that holds the key, or the vacant one where it belongs.
  std::size_t IndexOf(std::uint32_t key) const {
    constexpr std::uint32_t golden_ratio = 0x9e3779b9;
    const std::uint32_t hash = key * golden_ratio;
    std::size_t index = std::uint64_t{hash} * slots_.size() >> 32;
    while (slots_[index].key != key && slots_[index].key != vacant) {
      index = (index + 1) & (slots_.size() - 1);
    }
    return index;
  }

  void Grow() {
    const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
    for (const Slot& slot : old) {
      if (slot.key != vacant) slots_[IndexOf(slot.key)] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace ferrowen
