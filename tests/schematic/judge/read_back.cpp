// Comparing what a diagram shows with what is wired.
#include "schematic/judge/read_back.h"

#include <map>
#include <set>
#include <utility>

#include "schematic/judge/ink.h"

namespace ferrowen {
namespace {

using judge::Fault;
using judge::Ink;
using judge::Patch;
using judge::PointText;

// What a symbol covers, without its two connection points.
Patch Body(const DiagramSymbol& symbol) {
  constexpr int half_height = 12;
  // One pixel less than symbol_reach on either side lets a wire end on a connection point without
  // touching the body.
  return Patch::Around(symbol.centre, symbol_reach - 1, half_height);
}

std::string NameOf(const DiagramSymbol& symbol) { return ToText(TerminalOwner(symbol.ref)); }

Point SliderPoint(const DiagramSymbol& symbol) {
  return symbol.centre + Point{0, symbol.slider_below ? slider_reach : -slider_reach};
}

// The run must be vertical and end exactly at the slider point: with its top end if the slider is
// below, with its bottom end if it is above. A wire that carries on past that point does not
// qualify.
bool IsSliderLead(const Patch& run, const DiagramSymbol& symbol) {
  const Point end = symbol.slider_below ? Point{run.left, run.top} : Point{run.right, run.bottom};
  return symbol.mode == RheostatMode::ThreeTerminals && run.left == run.right &&
         end == SliderPoint(symbol);
}

void CheckOnCanvas(const Diagram& diagram, const Ink& ink) {
  const auto check = [&](const Patch& patch, const std::string& what) {
    // Patch edges are inclusive, so on a canvas 100 wide the last allowed column is 99.
    if (patch.left < 0 || patch.top < 0 || patch.right >= diagram.size.width ||
        patch.bottom >= diagram.size.height) {
      throw Fault{what + " leaves the canvas at " + PointText({patch.right, patch.bottom})};
    }
  };
  // Dots and contact numbers are on wires.
  for (const Patch& run : ink.Runs()) check(run, "a wire");
  for (const DiagramSymbol& symbol : diagram.symbols) check(Body(symbol), "a symbol");
}

void CheckSymbolsAreClear(const Diagram& diagram, const Ink& ink) {
  for (const DiagramSymbol& symbol : diagram.symbols) {
    const Patch body = Body(symbol);
    for (const DiagramSymbol& other : diagram.symbols) {
      // Bodies need more distance from each other than from wires: with one ending at x 50,
      // another beside it may start at 53 but not at 52. A wire just has to share no pixel with
      // the body.
      if (&other != &symbol && body.Touches(Body(other), 2)) {
        throw Fault{NameOf(symbol) + " overlaps " + NameOf(other)};
      }
    }
    for (const Patch& run : ink.Runs()) {
      if (run.Touches(body) && !IsSliderLead(run, symbol)) {
        throw Fault{"a wire runs through " + NameOf(symbol)};
      }
    }
  }
}

// The set holds the source and each component that has a wire. Drawing a symbol erases its name,
// so a second symbol of that name, or one for an unwired component, finds nothing to erase. Names
// left at the end were never drawn.
void CheckComponents(const Diagram& diagram, const Experiment& experiment) {
  std::set<ElementName> expected = {source_name};
  for (const WireRecord& wire : experiment.wires) {
    expected.insert({TerminalComponent(wire.from), TerminalComponent(wire.to)});
  }
  for (const DiagramSymbol& symbol : diagram.symbols) {
    if (expected.erase(TerminalOwner(symbol.ref)) == 0) {
      throw Fault{NameOf(symbol) + " is drawn twice, or has no wire"};
    }
    const ComponentRecord& component = *FindComponent(experiment, TerminalOwner(symbol.ref));
    const bool closed = component.kind == ComponentKind::Switch && component.state == switch_closed;
    // A mode must be present exactly for rheostats. The last test wants the ref to have another
    // terminal in all cases but the three-terminal mode; an empty mode compares unequal to it, so
    // other kinds need one too.
    if (symbol.closed != closed ||
        symbol.mode.has_value() != (component.kind == ComponentKind::Rheostat) ||
        HasOtherTerminal(symbol.ref) == (symbol.mode == RheostatMode::ThreeTerminals)) {
      throw Fault{NameOf(symbol) + " has the wrong symbol"};
    }
  }
  if (!expected.empty()) throw Fault{ToText(*expected.begin()) + " is missing"};
}

// A binding post, and where its symbol shows it, if it does.
struct Post {
  TerminalId terminal;
  std::optional<Point> point;
};

std::vector<Post> PostsOf(const DiagramSymbol& symbol) {
  const ElementName name = TerminalOwner(symbol.ref);
  Point pos = symbol.centre - Point{symbol_reach, 0};
  Point neg = symbol.centre + Point{symbol_reach, 0};
  // By default the positive post is on the left. A ref that ends in Neg or Solid turns the symbol
  // round.
  if (symbol.ref.End() == Mark::Neg || symbol.ref.End() == Mark::Solid) std::swap(pos, neg);
  if (!symbol.mode) return {{PosTerminal(name), pos}, {NegTerminal(name), neg}};

  // The slider starts without a point, and a post that still has none after the switch is not
  // shown. In LeftEndAndSlider the swap gives the slider the right-hand point and hides the right
  // end. In EndsTied the exchange hands the slider `neg` and moves the right end to `pos`, next to
  // the left end.
  Post left{RheostatLeftEnd(name), pos}, slider{RheostatSlider(name)};
  Post right{RheostatRightEnd(name), neg};
  switch (*symbol.mode) {
    case RheostatMode::ThreeTerminals: slider.point = SliderPoint(symbol); break;
    case RheostatMode::LeftEndAndSlider: std::swap(slider.point, right.point); break;
    case RheostatMode::SliderAndRightEnd: std::swap(slider.point, left.point); break;
    case RheostatMode::BothEnds: break;
    case RheostatMode::SliderTiedLeft: slider.point = pos; break;
    case RheostatMode::SliderTiedRight: slider.point = neg; break;
    case RheostatMode::EndsTied: slider.point = std::exchange(right.point, pos); break;
  }
  return {left, slider, right};
}

// Two posts must share a net of the picture exactly if they share a node of the wiring.
void CheckConnections(const Diagram& diagram, const Ink& ink, const Experiment& experiment) {
  std::vector<Post> posts;
  std::map<TerminalId, int> index_of;
  for (const DiagramSymbol& symbol : diagram.symbols) {
    for (const Post& post : PostsOf(symbol)) {
      index_of[post.terminal] = static_cast<int>(posts.size());
      posts.push_back(post);
    }
  }
  judge::Partition nodes(posts.size());
  for (const WireRecord& wire : experiment.wires) {
    // CheckComponents has made sure that each wired component is drawn, so at() finds both
    // terminals. Its std::out_of_range would not be caught as a Fault.
    nodes.Join(index_of.at(wire.from), index_of.at(wire.to));
  }

  std::map<int, TerminalId> first_on_net, first_on_node;
  for (int i = 0; i < std::ssize(posts); ++i) {
    const auto& [terminal, point] = posts[i];
    // A hidden post gets a net of its own: post 0 gets -1, post 4 gets -5. Real nets are indices
    // of runs and never negative, so the two cannot collide.
    const int net = point ? ink.NetAt(*point, ToText(terminal)) : -1 - i;
    // Each post is compared by the first post seen on its net and the first on its node. The two
    // groupings agree exactly if these match for all posts. If the picture joins A with B but the
    // wiring joins A with C, B yields A as drawn and B as wired, and is reported as wrongly joined
    // to A.
    const TerminalId drawn = first_on_net.try_emplace(net, terminal).first->second;
    const TerminalId wired = first_on_node.try_emplace(nodes.Find(i), terminal).first->second;
    if (drawn == wired) continue;
    throw Fault{ToText(terminal) + (drawn == terminal ? " is not joined to " + ToText(wired)
                                                      : " is wrongly joined to " + ToText(drawn))};
  }

  for (int i = 0; i < std::ssize(ink.Runs()); ++i) {
    const Patch& run = ink.Runs()[i];
    // By now each net that reaches a shown post is in the map, so a run whose net is absent
    // connects to no symbol.
    if (!first_on_net.contains(ink.NetOfRun(i))) {
      throw Fault{"a stray wire lies at " + PointText({run.left, run.top})};
    }
  }
}

}  // namespace

std::optional<std::string> FindDiagramFault(const Diagram& diagram, const Experiment& experiment) {
  try {
    // This has to come first, since CheckConnections relies on the symbols matching the wired
    // components. The Ink constructor throws Faults of its own, so it too belongs inside the try.
    // The first Fault ends the checks; other exceptions pass through to the caller.
    CheckComponents(diagram, experiment);
    const Ink ink(diagram);
    CheckOnCanvas(diagram, ink);
    CheckSymbolsAreClear(diagram, ink);
    CheckConnections(diagram, ink, experiment);
  } catch (const Fault& fault) {
    return fault.reason;
  }
  return std::nullopt;
}

}  // namespace ferrowen
