// Telling the kinds of terminal apart.
#include "schematic/blocks/terminals.h"

#include <string_view>
#include <utility>

namespace ferrowen {

// Sorts terminals and elements by kind for the rules. IsPlainEnd relies on IsSingleTerminal, which
// looks up the block's tag and, for a chain, follows its last member.
std::vector<ElementName> ListThreeTerminalElements(const NodeLists& nodes) {
  std::vector<ElementName> elements;
  IdMap<ElementName, bool> seen;
  for (const NodeList& node : nodes) {
    for (const TerminalId terminal : node) {
      if (HasOtherTerminal(terminal)) continue;
      const ElementName owner = TerminalOwner(terminal);
      // Marks the owner as seen and tests the old mark in one step, so an element met on three
      // nodes is listed once.
      if (!std::exchange(seen[owner], true)) elements.push_back(owner);
    }
  }
  return elements;
}

bool IsSingleTerminal(ElementName element, const BlockTable& blocks) {
  const BlockRecord* const block = blocks.Find(element);
  if (!block) return false;
  const auto& [tag, members] = block->composition;
  // ExtendDanglingBlocks puts the single-terminal block last, so the last member decides for the
  // whole chain, however deeply nested.
  if (tag == OperatorTag::Series) return IsSingleTerminal(TerminalOwner(members.back()), blocks);
  constexpr std::u16string_view single_terminal_tags = u"@&∴∵^~";
  return single_terminal_tags.find(static_cast<char16_t>(tag)) != std::u16string_view::npos;
}

bool IsPlainEnd(TerminalId terminal, const BlockTable& blocks) {
  const ElementName owner = TerminalOwner(terminal);
  return HasOtherTerminal(terminal) && owner != pseudo_source_name &&
         !IsSingleTerminal(owner, blocks);
}

}  // namespace ferrowen
