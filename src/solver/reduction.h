// Rewriting a circuit, pass after pass, into as few elements as the rules allow.
//
// What cannot carry current is dropped, and each chain, bundle or bridge becomes one pseudo
// element. The solver does this once with the resistances, and once with the current meters alone.
#pragma once

#include <vector>

#include "model/groups.h"

namespace ferrowen::solver {

enum class Join { Series, Parallel, Bridge };

// What a pseudo element stands for. Each member is named by its terminal towards the pseudo
// element's ∧: a chain in order from there, a bridge in the order of BridgeMembers.
struct Composition {
  Join join;
  std::vector<TerminalId> members;
};

constexpr bool NamesCurrentMeter(ElementName element) {
  return element.Prefix() == NamePrefix::Ammeter || element.Prefix() == NamePrefix::Galvanometer ||
         element.Prefix() == NamePrefix::PseudoAmmeter;
}

class Reduction {
 public:
  // What the rules take in; all other terminals stay where they are.
  enum class Subject { AllButTheSource, CurrentMeters };

  // Reduces until no rule applies. `elements` are the real ones, in table order.
  Reduction(NodeLists nodes, std::vector<ElementName> elements, Subject subject);

  const NodeLists& Nodes() const { return nodes_; }

  // The real and pseudo elements of the subject that are left, and those that carry no current.
  const std::vector<ElementName>& LiveElements() const { return live_elements_; }
  const std::vector<ElementName>& DeadElements() const { return dead_elements_; }

  // In the order in which they were made, so members come first. They are numbered from 1.
  const std::vector<Composition>& Compositions() const { return compositions_; }

  // Null for a real element.
  const Composition* CompositionOf(ElementName element) const;

  // The real elements that the given ones stand for.
  std::vector<ElementName> ExpandPseudoNames(std::vector<ElementName> elements) const;

 private:
  // The rules, in the order of a pass.
  void DropShorted();
  void MergeSeries();
  void MergeParallel();
  void MergeBridges();
  void DropLoneTerminals();
  void DropDangling();

  bool TakesPart(TerminalId terminal) const;
  bool IsSeriesJoint(NodeIndex node) const;
  std::vector<TerminalId> TakeChain(TerminalId entry, NodeIndex start);
  std::vector<BridgeMembers> BridgesAcross(ElementName cross) const;
  void Merge(Join join, std::vector<TerminalId> members);
  void Drop(ElementName element);

  NodeLists nodes_;
  Subject subject_;
  NamePrefix pseudo_prefix_;
  std::vector<ElementName> live_elements_;
  std::vector<ElementName> dead_elements_;
  std::vector<Composition> compositions_;
  bool changed_ = false;
};

}  // namespace ferrowen::solver
