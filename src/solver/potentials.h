// From the one element that is left across the source back to every real element inside it.
#pragma once

#include <vector>

#include "solver/circuit.h"
#include "solver/reduction.h"

namespace ferrowen::solver {

// Potentials are measured from the source's ∨. `Number` is Precise, or Exact where that cannot
// decide.
template <typename Number>
struct ElementResultRecord {
  ElementName name;
  Number potential_pos;
  Number potential_neg;
  Number current;  // from ∧ to ∨
};

// Holds the components and rheostat halves that are part of the source's loop.
template <typename Number>
class ElementResults {
 public:
  explicit ElementResults(std::size_t expected_count = 0) : index_of_(expected_count) {
    records_.reserve(expected_count);
  }

  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

  void Add(const ElementResultRecord<Number>& record) {
    index_of_[record.name] = static_cast<std::uint32_t>(records_.size());
    records_.push_back(record);
  }

  const ElementResultRecord<Number>* Find(ElementName element) const {
    const std::uint32_t* const index = index_of_.Find(element);
    return index ? &records_[*index] : nullptr;
  }

  // The size of what flows through the source, which no element's current exceeds.
  const Number& SourceCurrent() const { return source_current_; }
  void SetSourceCurrent(const Number& current) { source_current_ = current; }

  // From ∧ to ∨; 0 for an element outside the loop.
  Number VoltageAcross(ElementName element) const {
    const ElementResultRecord<Number>* const record = Find(element);
    return record ? record->potential_pos - record->potential_neg : Number();
  }

 private:
  std::vector<ElementResultRecord<Number>> records_;
  IdMap<ElementName, std::uint32_t> index_of_;
  Number source_current_;
};

// `reduction` must have left exactly one element, with an end on each terminal of the source.
template <typename Number>
ElementResults<Number> DistributeCurrents(const Circuit& circuit, const Reduction& reduction);

}  // namespace ferrowen::solver
