// From the one element that is left across the source back to every real element inside it.
#pragma once

#include <vector>

#include "solver/circuit.h"
#include "solver/precise.h"
#include "solver/reduction.h"

namespace ferrowen::solver {

// Potentials are measured from the source's ∨.
struct ElementResultRecord {
  ElementName name;
  Precise potential_pos;
  Precise potential_neg;
  Precise current;  // from ∧ to ∨
};

// Holds the components and rheostat halves that are part of the source's loop.
class ElementResults {
 public:
  explicit ElementResults(std::size_t expected_count = 0) : index_of_(expected_count) {
    records_.reserve(expected_count);
  }

  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

  void Add(const ElementResultRecord& record) {
    index_of_[record.name] = static_cast<std::uint32_t>(records_.size());
    records_.push_back(record);
  }

  const ElementResultRecord* Find(ElementName element) const {
    const std::uint32_t* const index = index_of_.Find(element);
    return index ? &records_[*index] : nullptr;
  }

  // What flows through the source, which no element's current exceeds.
  double SourceCurrent() const { return source_current_; }
  void SetSourceCurrent(double current) { source_current_ = current; }

  // From ∧ to ∨; 0 for an element outside the loop.
  double VoltageAcross(ElementName element) const {
    const ElementResultRecord* const record = Find(element);
    return record ? (record->potential_pos - record->potential_neg).Rough() : 0;
  }

 private:
  std::vector<ElementResultRecord> records_;
  IdMap<ElementName, std::uint32_t> index_of_;
  double source_current_ = 0;
};

// `reduction` must have left exactly one element, with an end on each terminal of the source.
ElementResults DistributeCurrents(const Circuit& circuit, const Reduction& reduction);

}  // namespace ferrowen::solver
