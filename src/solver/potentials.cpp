// Dividing the potentials of each pseudo resistor among its members.
#include "solver/potentials.h"

#include <algorithm>

#include "solver/exact.h"
#include "solver/precise.h"
#include "solver/resistances.h"

namespace ferrowen::solver {
namespace {

// What an element gets of the source's voltage. The voltage across it is handed down beside the
// potentials: for a small resistance among large ones, their difference is mostly rounding noise.
template <typename Number>
struct Share {
  ElementName element;
  Number pos;
  Number neg;
  Number voltage;
};

// `near` is the potential at the terminal by which the member is named.
template <typename Number>
Share<Number> ShareOf(TerminalId member, const Number& near, const Number& far,
                      const Number& voltage) {
  return member.End() == Mark::Pos ? Share<Number>{member.Owner(), near, far, voltage}
                                   : Share<Number>{member.Owner(), far, near, -voltage};
}

// Appends the share of each member, in order.
template <typename Number>
void Divide(const Share<Number>& whole, const Composition& composition,
            const Resistances<Number>& resistances, std::vector<Share<Number>>& shares) {
  const std::vector<TerminalId>& members = composition.members;
  switch (composition.join) {
    case Join::Parallel:
      for (const TerminalId member : members) {
        shares.push_back(ShareOf(member, whole.pos, whole.neg, whole.voltage));
      }
      break;
    case Join::Series: {
      const Number current = whole.voltage / resistances.Of(whole.element);
      Number passed;
      for (const TerminalId member : members) {
        const Number& resistance = resistances.Of(member.Owner());
        const Number near = whole.pos - current * passed;
        passed += resistance;
        shares.push_back(ShareOf(member, near, whole.pos - current * passed, current * resistance));
      }
      break;
    }
    case Join::Bridge: {
      const auto [across_a, across_b, across_x, across_c, across_d] =
          BridgeFormula(resistances.OfBridgeMembers(composition), whole.voltage).voltages;
      const Number& p = whole.pos;
      const Number& q = whole.neg;
      const Number m = p - across_a;
      const Number n = p - across_c;
      shares.insert(shares.end(),
                    {ShareOf(members[0], p, m, across_a), ShareOf(members[1], m, q, across_b),
                     ShareOf(members[2], m, n, across_x), ShareOf(members[3], p, n, across_c),
                     ShareOf(members[4], n, q, across_d)});
      break;
    }
  }
}

}  // namespace

template <typename Number>
ElementResults<Number> DistributeCurrents(const Circuit& circuit, const Reduction& reduction) {
  const Resistances<Number> resistances(circuit.Components(), reduction);
  TerminalId fed_end = PosTerminal(reduction.LiveElements().front());
  if (!AreJoined(reduction.Nodes(), fed_end, PosTerminal(source_name))) {
    fed_end = OtherTerminal(fed_end);
  }

  // Depth first, with a stack of our own: a long ladder nests as deep as it is long.
  ElementResults<Number> results(circuit.Components().size());
  const Number source_voltage = Number::Typed(circuit.SourceVoltage());
  results.SetSourceCurrent(source_voltage / resistances.Of(fed_end.Owner()));
  std::vector<Share<Number>> pending = {ShareOf(fed_end, source_voltage, Number(), source_voltage)};
  while (!pending.empty()) {
    const Share<Number> share = pending.back();
    pending.pop_back();
    if (const Composition* const composition = reduction.CompositionOf(share.element)) {
      Divide(share, *composition, resistances, pending);
      std::reverse(pending.end() - std::ssize(composition->members), pending.end());
    } else {
      const Number current = share.voltage / resistances.Of(share.element);
      results.Add({share.element, share.pos, share.neg, current});
    }
  }
  return results;
}

template ElementResults<Precise> DistributeCurrents(const Circuit&, const Reduction&);
template ElementResults<Exact> DistributeCurrents(const Circuit&, const Reduction&);

}  // namespace ferrowen::solver
