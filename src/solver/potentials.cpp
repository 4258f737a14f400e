// Dividing the potentials of each pseudo resistor among its members.
#include "solver/potentials.h"

#include <algorithm>
#include <cmath>

#include "solver/resistances.h"

namespace ferrowen::solver {
namespace {

// What an element gets of the source's voltage. The voltage across it is handed down beside the
// potentials: for a small resistance among large ones, their difference is mostly rounding noise.
struct Share {
  ElementName element;
  Precise pos;
  Precise neg;
  Precise voltage;
};

// `near` is the potential at the terminal by which the member is named.
Share ShareOf(TerminalId member, const Precise& near, const Precise& far, const Precise& voltage) {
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
      const Precise current = whole.voltage / resistances.Of(whole.element);
      Precise passed;
      for (const TerminalId member : members) {
        const Precise& resistance = resistances.Of(member.Owner());
        const Precise near = whole.pos - current * passed;
        passed += resistance;
        shares.push_back(ShareOf(member, near, whole.pos - current * passed, current * resistance));
      }
      break;
    }
    case Join::Bridge: {
      const auto [across_a, across_b, across_x, across_c, across_d] =
          BridgeFormula(resistances.OfBridgeMembers(composition), whole.voltage).voltages;
      const Precise& p = whole.pos;
      const Precise& q = whole.neg;
      const Precise m = p - across_a;
      const Precise n = p - across_c;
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
  const Precise source_voltage = Precise::Typed(circuit.SourceVoltage());
  results.SetSourceCurrent(std::abs((source_voltage / resistances.Of(fed_end.Owner())).Rough()));
  std::vector<Share> pending = {ShareOf(fed_end, source_voltage, Precise(), source_voltage)};
  while (!pending.empty()) {
    const Share share = pending.back();
    pending.pop_back();
    if (const Composition* const composition = reduction.CompositionOf(share.element)) {
      Divide(share, *composition, resistances, pending);
      std::reverse(pending.end() - std::ssize(composition->members), pending.end());
    } else {
      const Precise current = share.voltage / resistances.Of(share.element);
      results.Add({share.element, share.pos, share.neg, current});
    }
  }
  return results;
}

}  // namespace ferrowen::solver
