// Laying a pattern over two three-terminal elements: whether it fits, and the block that it makes.
#pragma once

#include <array>
#include <optional>

#include "model/node_lists.h"
#include "schematic/pairs/pattern_order.h"

namespace ferrowen::pairs {

struct Tip {
  TerminalId terminal;
  NodeIndex node;
};

// A terminal of a three-terminal element, and the far end of its neighbour if it has one.
struct Lead {
  Tip own;
  std::optional<Tip> far_end;
};

// The leads of ○, ◎ and ●.
using Leads = std::array<Lead, 3>;

Leads LeadsOf(ElementName element, const NodeLists& nodes, const BlockTable& blocks);

// Replaces the ordered pair by the block of the first pattern that fits it, if any does.
bool MergePair(const Leads& first, const Leads& second, NodeLists& nodes, BlockTable& blocks);

}  // namespace ferrowen::pairs
