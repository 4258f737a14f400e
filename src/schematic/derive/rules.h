// The rules that put one block in the place of several elements.
//
// Each acts on the first match that it finds, and tells whether there was one. Their words:
//   free       alone on its node
//   plain end  an end of a two-terminal element or block other than the pseudo source
//   hanger     a plain end whose other end is free, or the ∧ of a single-terminal block
#pragma once

#include <optional>
#include <vector>

#include "model/node_lists.h"
#include "schematic/blocks/block.h"

namespace ferrowen {

// Two-terminal elements (two_terminal_rules.cpp).

// "-": the longest chain over nodes that hold two plain ends.
bool MergeSeries(NodeLists& nodes, BlockTable& blocks);
// "|": all the elements between the same two nodes.
bool MergeParallel(NodeLists& nodes, BlockTable& blocks);
// "@": an element with both ends on one node.
bool MergeSelfLoop(NodeLists& nodes, BlockTable& blocks);
// "#": five elements whose two inner nodes hold nothing else.
bool MergeBridge(NodeLists& nodes, BlockTable& blocks);

// Three-terminal elements (three_terminal_rules.cpp, single_patterns.cpp).

// "≡": elements on the same three nodes. One that has free terminals loses them: \ / ∴ ∵.
bool MergeParallelThreeTerminal(NodeLists& nodes, BlockTable& blocks);
// One element and the two-terminal elements that leave it just two ways out.
bool ApplySingleThreeTerminalPatterns(NodeLists& nodes, BlockTable& blocks);
// One element and those across its terminals; the block has three terminals still.
bool MergeBridgedThreeTerminal(NodeLists& nodes, BlockTable& blocks);

// Hangers (hanger_rules.cpp).

// "&": all the hangers on one node.
bool MergeDanglingFan(NodeLists& nodes, BlockTable& blocks);
// ^ ~ $ !: a three-terminal element and the hangers that are alone on its terminals.
bool MergeDanglingAtThreeTerminal(NodeLists& nodes, BlockTable& blocks);
// "-": a single-terminal block and the one element that leads to it.
bool ExtendDanglingBlocks(NodeLists& nodes, BlockTable& blocks);

struct DetachedPart {
  TerminalId hanging_end;
  std::optional<NodeIndex> node;  // none for a part that is joined to nothing
};

// Takes every hanger out of the graph and appends it to `parts`.
bool DetachFloatingParts(NodeLists& nodes, const BlockTable& blocks,
                         std::vector<DetachedPart>& parts);

}  // namespace ferrowen
