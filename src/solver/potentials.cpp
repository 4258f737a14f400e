// Dividing the potentials of each pseudo resistor among its members.
#include "solver/potentials.h"

#include <algorithm>

#include "solver/resistances.h"

namespace ferrowen::solver {
namespace {

// What an element gets of the source's voltage. The voltage across it is handed down beside the
// potentials: for a small resistance among large ones, their difference is mostly rounding noise.
struct Share {
  ElementName element;
  double pos;
  double neg;
  double voltage;
};

// `near` is the potential at the terminal by which the member is named.
Share ShareOf(TerminalId member, double near, double far, double voltage) {
  return member.End() == Mark::Pos ? Share{member.Owner(), near, far, voltage}
                                   : Share{member.Owner(), far, near, -voltage};
}

// Appends the share of each member, in order.
void Divide(const Share& whole, const Composition& composition, const Resistances& resistances,
            std::vector<Share>& shares) {
  const std::vector<TerminalId>& members = composition.members;
  switch (composition.join) {
    case Join::Parallel:
      for (const TerminalId member : members) {
        shares.push_back(ShareOf(member, whole.pos, whole.neg, whole.voltage));
      }
      break;
    case Join::Series: {
      const double current = whole.voltage / resistances.Of(whole.element);
      double passed = 0;
      for (const TerminalId member : members) {
        const double resistance = resistances.Of(member.Owner());
        const double near = whole.pos - current * passed;
        passed += resistance;
        shares.push_back(ShareOf(member, near, whole.pos - current * passed, current * resistance));
      }
      break;
    }
    case Join::Bridge: {
      const auto [across_a, across_b, across_x, across_c, across_d] =
          BridgeFormula(resistances.OfBridgeMembers(composition), whole.voltage).voltages;
      const double p = whole.pos;
      const double q = whole.neg;
      const double m = p - across_a;
      const double n = p - across_c;
      shares.insert(shares.end(),
                    {ShareOf(members[0], p, m, across_a), ShareOf(members[1], m, q, across_b),
                     ShareOf(members[2], m, n, across_x), ShareOf(members[3], p, n, across_c),
                     ShareOf(members[4], n, q, across_d)});
      break;
    }
  }
}

}  // namespace

ElementResults DistributeCurrents(const Circuit& circuit, const Reduction& reduction) {
  const Resistances resistances(circuit.Components(), reduction);
  TerminalId fed_end = PosTerminal(reduction.LiveElements().front());
  if (!AreJoined(reduction.Nodes(), fed_end, PosTerminal(source_name))) {
    fed_end = OtherTerminal(fed_end);
  }

  // Depth first, with a stack of our own: a long ladder nests as deep as it is long.
  ElementResults results(circuit.Components().size());
  const double source_voltage = circuit.SourceVoltage();
  std::vector<Share> pending = {ShareOf(fed_end, source_voltage, 0, source_voltage)};
  while (!pending.empty()) {
    const Share share = pending.back();
    pending.pop_back();
    if (const Composition* const composition = reduction.CompositionOf(share.element)) {
      Divide(share, *composition, resistances, pending);
      std::reverse(pending.end() - std::ssize(composition->members), pending.end());
    } else {
      const double current = share.voltage / resistances.Of(share.element);
      results.Add({share.element, share.pos, share.neg, current});
    }
  }
  return results;
}

}  // namespace ferrowen::solver
