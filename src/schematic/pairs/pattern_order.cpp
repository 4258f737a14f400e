// The order in which the shapes and their turns are tried.
#include "schematic/pairs/pattern_order.h"

#include <map>
#include <string_view>
#include <utility>

namespace ferrowen::pairs {
namespace {

// Named for the sides of X and Y: lr has the ○ of X on the left and that of Y on the right.
constexpr Turn ll{{Side::Left, Side::Left}};
constexpr Turn lr{{Side::Left, Side::Right}};
constexpr Turn rl{{Side::Right, Side::Left}};
constexpr Turn rr{{Side::Right, Side::Right}};

constexpr Turn Exchanged(Turn turn) { return {turn.sides, true}; }

// Each of these tags in order, and each tag in all these turns before the next.
struct Run {
  std::u16string_view tags;
  std::vector<Turn> turns = {ll, lr, rl, rr};
};

// Every pair is offered in both orders, so an exchanged turn only lets its shape go before the
// patterns that follow. A shape that is its own mirror image needs only two turns.
std::vector<Run> Runs() {
  // clang-format off
  return {
      // Open, both joins direct.
      {u"η", {lr, ll}},
      {u"θι", {lr, rl, ll, Exchanged(ll)}},
      {u"κ", {rr, lr, rl, ll, Exchanged(rr), Exchanged(lr), Exchanged(rl), Exchanged(ll)}},

      // Open, one link. They go by the direct join: the two sliders,
      {u"μ", {rl, rr, ll, lr}},
      // two fixed ends (a line for each of ○○, ○●, ●● and ●○),
      {u"ν", {rl}}, {u"π", {Exchanged(ll)}}, {u"λ", {rl}}, {u"π", {ll}},
      {u"ν", {rr}}, {u"π", {Exchanged(rl)}}, {u"λ", {rr}}, {u"π", {lr}},
      {u"ν", {lr}}, {u"π", {Exchanged(rr)}}, {u"λ", {lr}}, {u"π", {rr}},
      {u"ν", {ll}}, {u"π", {Exchanged(lr)}}, {u"λ", {ll}}, {u"π", {rl}},
      // and a slider with a fixed end (◎○, ◎●, ○◎ and ●◎).
      {u"ο", {Exchanged(rl)}}, {u"ξ", {rl}}, {u"ο", {Exchanged(rr)}}, {u"ξ", {ll}},
      {u"ο", {Exchanged(ll)}}, {u"ξ", {rr}}, {u"ο", {Exchanged(lr)}}, {u"ξ", {lr}},
      {u"ο", {rr, rl}}, {u"ξ", {Exchanged(ll), Exchanged(rl)}},
      {u"ο", {lr, ll}}, {u"ξ", {Exchanged(lr), Exchanged(rr)}},

      // Open, two links.
      {u"σ", {rl, lr, rr, ll}},
      {u"τ", {rl, ll, rr, lr}},
      {u"ρ", {lr, ll}},
      {u"υ", {rr, rl, lr, ll, Exchanged(rr), Exchanged(rl), Exchanged(lr), Exchanged(ll)}},

      // Closed, with no neighbour but a link.
      {u"м", {ll, lr, rr, rl, Exchanged(ll), Exchanged(lr), Exchanged(rr), Exchanged(rl)}},
      {u"ㄊ"},
      {u"ё", {ll, lr}},
      {u"ь", {ll, lr, rl, rr, Exchanged(ll), Exchanged(lr), Exchanged(rl), Exchanged(rr)}},
      {u"ㄑ"},
      {u"ω", {ll, rr, lr, rl}},

      // Twin rails, then stepped.
      {u"а"}, {u"б", {ll, lr}}, {u"вг"}, {u"д", {ll, rr, lr, rl}}, {u"е", {ll, lr}},
      {u"ж"}, {u"з", {ll, lr}}, {u"ийк"}, {u"л", {ll, lr}},

      // Ladders, series and stacks, each first without its link and then with it.
      {u"нопрстуфхцчшщъы"}, {u"эюяㄅㄉˇˋㄓˊ˙ㄚㄞㄢㄦㄆ"},
      {u"ㄍㄐㄔㄗㄧㄛㄣㄇㄋ"}, {u"ㄕㄘㄨㄜㄠㄤㄈㄌㄏ"},
      {u"ㄒㄖㄙㄩㄝㄡㄥφψ"}, {u"└┌┕┍┖┎┗┏┘"},

      // Bridged: across the fixed ends, across an end and a slider, joined and crossed sliders.
      {u"┐", {ll, lr}}, {u"┙"}, {u"┑┛┓", {ll, lr}},
      {u"┤├┥┝┦┞┧┟┨┠┩┡┪┢┫┣"},
      {u"┴┬┵┭┶┮┷┯┸┰"},
      {u"┹┱┺┲┻┳╄┼╅┽"},

      // Last, the one block that still has three terminals.
      {u"〓"},
  };
  // clang-format on
}

std::vector<Pattern> Expand(const std::vector<std::vector<Family>>& groups) {
  std::map<OperatorTag, std::pair<const Family*, const Shape*>> by_tag;
  for (const std::vector<Family>& families : groups) {
    for (const Family& family : families) {
      for (const Shape& shape : family.shapes) by_tag[shape.tag] = {&family, &shape};
    }
  }
  std::vector<Pattern> patterns;
  for (const Run& run : Runs()) {
    for (const char16_t tag : run.tags) {
      const auto [family, shape] = by_tag.at(OperatorTag{tag});
      for (const Turn& turn : run.turns) patterns.push_back({*family, *shape, turn});
    }
  }
  return patterns;
}

}  // namespace

const std::vector<Pattern>& PatternsInOrder() {
  static const std::vector groups{OpenFamilies(), ClosedFamilies(), BridgedFamilies()};
  static const std::vector<Pattern> patterns = Expand(groups);
  return patterns;
}

}  // namespace ferrowen::pairs
