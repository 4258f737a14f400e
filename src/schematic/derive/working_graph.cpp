// Building the working graph: rheostat modes, unwired terminals and the pseudo source.
#include "schematic/derive/working_graph.h"

#include "schematic/blocks/members.h"

namespace ferrowen {
namespace {

// The order of the tests decides the mode. A slider tied to both ends counts as tied to the left,
// and the tests for a missing post come after those for ties. With one post wired, the right end
// gives SliderAndRightEnd, while the left end or the slider gives LeftEndAndSlider, as does a
// rheostat with no wire.
RheostatMode FindMode(const NodeLists& nodes, ElementName rheostat) {
  const auto left = nodes.NodeOf(RheostatLeftEnd(rheostat));
  const auto slider = nodes.NodeOf(RheostatSlider(rheostat));
  const auto right = nodes.NodeOf(RheostatRightEnd(rheostat));
  // The check on `slider` itself is needed because two unwired posts compare equal and would pass
  // for tied.
  if (slider && slider == left) return RheostatMode::SliderTiedLeft;
  if (slider && slider == right) return RheostatMode::SliderTiedRight;
  if (left && left == right) return RheostatMode::EndsTied;
  if (left && slider && right) return RheostatMode::ThreeTerminals;
  if (!right) return RheostatMode::LeftEndAndSlider;
  if (!left) return RheostatMode::SliderAndRightEnd;
  return RheostatMode::BothEnds;
}

// What the left end, the slider and the right end become, by mode. A post without a mark is either
// unwired or tied to another post, which stands for both.
constexpr std::optional<Mark> marks_of_posts[][3] = {
    {Mark::Hollow, Mark::Slider, Mark::Solid},  // ThreeTerminals
    {Mark::Pos, Mark::Neg, std::nullopt},       // LeftEndAndSlider
    {std::nullopt, Mark::Pos, Mark::Neg},       // SliderAndRightEnd
    {Mark::Pos, std::nullopt, Mark::Neg},       // BothEnds
    {Mark::Pos, std::nullopt, Mark::Neg},       // SliderTiedLeft
    {Mark::Pos, std::nullopt, Mark::Neg},       // SliderTiedRight
    {Mark::Pos, Mark::Neg, std::nullopt},       // EndsTied
};

// Swaps the three posts for the terminals that the rest of the derivation works with. The mode's
// number picks the table row, so the rows must stay in the order of the enumerators. For
// SliderTiedLeft the left end becomes Pos, the right end Neg, and the slider is removed, which
// loses no connection because the left end is on the same node.
void RenamePosts(NodeLists& nodes, ElementName rheostat, RheostatMode mode) {
  const TerminalId posts[] = {RheostatLeftEnd(rheostat), RheostatSlider(rheostat),
                              RheostatRightEnd(rheostat)};
  for (std::size_t i = 0; i < std::size(posts); ++i) {
    if (const std::optional<Mark> mark = marks_of_posts[static_cast<int>(mode)][i]) {
      nodes.ReplaceNodeItems({{posts[i], {rheostat, *mark}}});
    } else {
      nodes.Remove(posts[i]);
    }
  }
}

// Gives the switch's terminal that faces the pole, not the one on its far side. Anything other
// than a lone neighbour that is a switch gives nothing.
std::optional<TerminalId> SwitchBeside(const NodeLists& nodes, TerminalId pole) {
  const std::optional<TerminalId> neighbour = SoleNeighbour(nodes, pole);
  if (neighbour && TerminalOwner(*neighbour).Prefix() == NamePrefix::Switch) return neighbour;
  return std::nullopt;
}

}  // namespace

std::vector<ComponentRecord> ComponentsToDraw(const Experiment& experiment) {
  IdMap<ElementName, bool> is_drawn(experiment.components.size());
  // The source is marked before the wires are read, so it is kept even when nothing is connected
  // to it.
  is_drawn[source_name] = true;
  for (const WireRecord& wire : experiment.wires) {
    is_drawn[TerminalComponent(wire.from)] = true;
    is_drawn[TerminalComponent(wire.to)] = true;
  }
  std::vector<ComponentRecord> components;
  for (const ComponentRecord& component : experiment.components) {
    // Only true is ever stored, so finding an entry is the whole test. Walking the table and not
    // the wires gives a component with several wires just once.
    if (is_drawn.Find(component.name)) components.push_back(component);
  }
  return components;
}

NodeLists BuildWorkingGraph(std::span<const ComponentRecord> components,
                            std::span<const WireRecord> wires, Schematic& schematic) {
  NodeLists nodes(2 * components.size());
  // The wires must be in before the loop, since FindMode reads a rheostat's mode from the nodes on
  // which its posts lie.
  BuildNodeLists(wires, nodes);
  for (const ComponentRecord& component : components) {
    const ElementName name = component.name;
    if (component.kind == ComponentKind::Switch && component.state == switch_closed) {
      schematic.closed_switches.insert(name);
    }
    if (component.kind == ComponentKind::Rheostat) {
      const RheostatMode mode = FindMode(nodes, name);
      schematic.rheostat_modes[name] = mode;
      // This has to follow FindMode, which looks the posts up by the names that are replaced here.
      RenamePosts(nodes, name, mode);
      // In this mode all three posts are wired, and after renaming there is no Pos or Neg terminal
      // to add.
      if (mode == RheostatMode::ThreeTerminals) continue;
    }
    // Connecting a terminal to itself enters it without joining it to anything else. For a
    // rheostat this must come after the renaming, which brings in the Pos and Neg names.
    for (const TerminalId end : {PosTerminal(name), NegTerminal(name)}) nodes.Connect(end, end);
  }
  return nodes;
}

void MakePseudoSource(NodeLists& nodes, BlockTable& blocks) {
  const std::optional<TerminalId> left = SwitchBeside(nodes, PosTerminal(source_name));
  const std::optional<TerminalId> right = SwitchBeside(nodes, NegTerminal(source_name));
  Members row;
  // Members are named by the end at which the row enters them from the left. The left switch is
  // therefore entered at its far terminal, and the right one at the terminal that touches the
  // source.
  if (left) row.push_back(OtherTerminal(*left));
  row.push_back(PosTerminal(source_name));
  // A single switch may close a ring with the source and so be found from both poles. Its terminal
  // at the negative pole is then the far terminal already at the front of the row, and the
  // comparison keeps it from being added twice.
  if (right && right != row.front()) row.push_back(*right);
  MakeBlock(nodes, blocks, {OperatorTag::PseudoSource, row}, InARow(blocks, row),
            {row.front(), OtherTerminal(row.back())});
}

}  // namespace ferrowen
