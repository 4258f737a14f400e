// The reduction loop, and what is made of the graph that it leaves.
#include "schematic/derive/derive.h"

#include <map>

#include "schematic/blocks/members.h"
#include "schematic/derive/rules.h"
#include "schematic/derive/working_graph.h"
#include "schematic/pairs/pair_patterns.h"

namespace ferrowen {
namespace {

using Rule = bool (*)(NodeLists&, BlockTable&);

constexpr Rule rules[] = {
    MergeSeries,
    MergeParallel,
    MergeParallelThreeTerminal,
    ApplySingleThreeTerminalPatterns,
    ApplyThreeTerminalPairPatterns,
    MergeSelfLoop,
    MergeDanglingFan,
    MergeDanglingAtThreeTerminal,
    ExtendDanglingBlocks,
};

bool ApplyRules(NodeLists& nodes, BlockTable& blocks) {
  bool changed = false;
  for (const Rule rule : rules) {
    while (rule(nodes, blocks)) changed = true;
  }
  return changed;
}

// Only when the rules are stuck is a part cut off or a bridge made: the one splits the picture, and
// the other takes elements that a rule might have placed more neatly.
std::vector<DetachedPart> Reduce(NodeLists& nodes, BlockTable& blocks) {
  std::vector<DetachedPart> parts;
  while (ApplyRules(nodes, blocks) || DetachFloatingParts(nodes, blocks, parts) ||
         MergeBridgedThreeTerminal(nodes, blocks) || MergeBridge(nodes, blocks)) {
  }
  return parts;
}

// Finds what lies across the pseudo source. False if anything else is left in the graph.
bool CloseLoop(const NodeLists& nodes, Schematic& schematic) {
  const TerminalId left = PosTerminal(pseudo_source_name);
  const TerminalId right = NegTerminal(pseudo_source_name);
  const std::size_t element_count = CollectElementNames(nodes).size();
  if (element_count == 1) {
    schematic.loop = AreJoined(nodes, left, right) ? Loop::Shorted : Loop::Open;
    return true;
  }
  schematic.loop = Loop::Closed;
  schematic.top = PlainNeighbour(nodes, schematic.blocks, left);
  return element_count == 2 && schematic.top &&
         AreJoined(nodes, OtherTerminal(*schematic.top), right);
}

// A contact is marked at the first component drawn on its node. The parts therefore go last
// detached first: each is then drawn after whatever it hangs from.
void NumberFloatingParts(const std::vector<DetachedPart>& parts, const NodeLists& original_nodes,
                         Schematic& schematic) {
  std::map<NodeIndex, int> number_of;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    FloatingPartRecord& record = schematic.floating_parts.emplace_back();
    record.hanging_end = part->hanging_end;
    if (!part->node) continue;
    const int next_number = static_cast<int>(number_of.size()) + 1;
    const auto [entry, is_new] = number_of.try_emplace(*part->node, next_number);
    if (is_new) schematic.contacts.push_back(original_nodes[*part->node]);
    record.contact_number = entry->second;
  }
}

}  // namespace

std::variant<Schematic, Refusal> DeriveSchematic(const Experiment& experiment) {
  if (!FindComponent(experiment, source_name)) return Refusal::NoSource;
  const std::vector<ComponentRecord> components = ComponentsToDraw(experiment);
  if (std::ssize(components) > max_diagram_components) return Refusal::DoesNotReduce;

  Schematic schematic;
  const NodeLists original_nodes = BuildWorkingGraph(components, experiment.wires, schematic);
  NodeLists nodes = original_nodes;
  MakePseudoSource(nodes, schematic.blocks);
  const std::vector<DetachedPart> parts = Reduce(nodes, schematic.blocks);
  if (!CloseLoop(nodes, schematic)) return Refusal::DoesNotReduce;
  NumberFloatingParts(parts, original_nodes, schematic);
  return schematic;
}

}  // namespace ferrowen
