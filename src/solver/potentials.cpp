// Dividing the potentials of each pseudo resistor among its members.
#include "solver/potentials.h"

#include <algorithm>

#include "solver/resistances.h"

namespace ferrowen::solver {
namespace {

// An element with the potentials at its ∧ and its ∨.
struct Share {
  ElementName element;
  double pos;
  double neg;
};

// `near` is the potential at the terminal by which the member is named.
Share ShareOf(TerminalId member, double near, double far) {
  return member.End() == Mark::Pos ? Share{member.Owner(), near, far}
                                   : Share{member.Owner(), far, near};
}

// Appends the share of each member, in order.
void Divide(const Share& whole, const Composition& composition, const Resistances& resistances,
            std::vector<Share>& shares) {
  const std::vector<TerminalId>& members = composition.members;
  switch (composition.join) {
    case Join::Parallel:
      for (const TerminalId member : members) {
        shares.push_back(ShareOf(member, whole.pos, whole.neg));
      }
      break;
    case Join::Series: {
      const double current = (whole.pos - whole.neg) / resistances.Of(whole.element);
      double passed = 0;
      for (const TerminalId member : members) {
        const double near = whole.pos - current * passed;
        passed += resistances.Of(member.Owner());
        shares.push_back(ShareOf(member, near, whole.pos - current * passed));
      }
      break;
    }
    case Join::Bridge: {
      const double p = whole.pos;
      const double q = whole.neg;
      const BridgeResult bridge = BridgeFormula(resistances.OfBridgeMembers(composition), p - q);
      const double m = p - bridge.across_a;
      const double n = p - bridge.across_c;
      shares.insert(shares.end(), {ShareOf(members[0], p, m), ShareOf(members[1], m, q),
                                   ShareOf(members[2], m, n), ShareOf(members[3], p, n),
                                   ShareOf(members[4], n, q)});
      break;
    }
  }
}

}  // namespace

ElementResults DistributeCurrents(const Circuit& circuit, const Reduction& reduction) {
  const Resistances resistances(circuit.Components(), reduction);
  const NodeLists& nodes = reduction.Nodes();
  TerminalId fed_end = PosTerminal(reduction.LiveElements().front());
  if (nodes.NodeOf(fed_end) != nodes.NodeOf(PosTerminal(source_name))) {
    fed_end = OtherTerminal(fed_end);
  }

  // Depth first, with a stack of our own: a long ladder nests as deep as it is long.
  ElementResults results(circuit.Components().size());
  std::vector<Share> pending = {ShareOf(fed_end, circuit.SourceVoltage(), 0)};
  while (!pending.empty()) {
    const Share share = pending.back();
    pending.pop_back();
    if (const Composition* const composition = reduction.CompositionOf(share.element)) {
      Divide(share, *composition, resistances, pending);
      std::reverse(pending.end() - std::ssize(composition->members), pending.end());
    } else {
      const double current = (share.pos - share.neg) / resistances.Of(share.element);
      results.Add({share.element, share.pos, share.neg, current});
    }
  }
  return results;
}

}  // namespace ferrowen::solver
