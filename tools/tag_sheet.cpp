// Draws the smallest block of every tag on one sheet: `ferrowen-tag-sheet docs/tags.png`.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <iostream>
#include <map>
#include <string>

#include "platform/qt/painter_surface.h"
#include "schematic/derive/derive.h"
#include "schematic/draw/layouts/families.h"
#include "schematic/judge/random_circuits.h"
#include "schematic/pairs/circuits/pair_circuits.h"

namespace ferrowen {
namespace {

// In pixels.
constexpr int sheet_width = 1560;
constexpr int gap = 24;
constexpr int label_height = 30;

// Enough for each tag that is no pair to turn up with no blocks among its members.
constexpr int random_circuits = 20'000;

struct Specimen {
  Schematic schematic;
  ElementName block;
  Box box;
};
using Specimens = std::map<OperatorTag, Specimen>;

void KeepSmallestBlocks(const Experiment& experiment, Specimens& specimens) {
  const auto derived = DeriveSchematic(experiment);
  const Schematic* const schematic = std::get_if<Schematic>(&derived);
  if (!schematic) return;
  const auto area = [](const Box& box) { return box.width * box.height; };
  for (const BlockRecord& block : schematic->blocks) {
    const Box box = BoxAtOwnSize(schematic->blocks, block.name, {});
    const auto kept = specimens.find(block.composition.tag);
    if (kept != specimens.end() && area(kept->second.box) <= area(box)) continue;
    specimens[block.composition.tag] = {*schematic, block.name, box};
  }
}

Specimens CollectSpecimens() {
  Specimens specimens;
  for (const pairs::Pattern& pattern : pairs::PatternsInOrder()) {
    KeepSmallestBlocks(SmallestPairCircuit(pattern, Mark::Pos), specimens);
  }
  Dice dice(1);
  for (int i = 0; i < random_circuits; ++i) KeepSmallestBlocks(RandomNest(dice, 2), specimens);
  return specimens;
}

// Sets the specimens in lines like words, a paragraph to a family. Gives the height of the sheet.
int Arrange(Specimens& specimens) {
  double bottom = 0;
  for (const auto family : families) {
    Spot next{gap, bottom + 2 * gap};
    for (const Layout& layout : family()) {
      Box& box = specimens.at(layout.tag).box;
      if (next.x + box.width + gap > sheet_width) next = {gap, bottom + gap};
      box.x = next.x;
      box.y = next.y + label_height;
      next.x = box.Right() + 2 * gap;
      bottom = std::max(bottom, box.Bottom());
    }
  }
  return static_cast<int>(bottom) + gap;
}

// Some Chinese fonts leave two of the tone marks blank. The Latin accents look the same.
std::string Glyph(OperatorTag tag) {
  return tag == u'ˊ'_tag ? "´" : tag == u'ˋ'_tag ? "`" : ToText(tag);
}

// Some tags look alike, such as the Greek ο and the Cyrillic о, so the label has the code too.
void PaintLabel(OperatorTag tag, Point corner, Surface& surface) {
  const QString code = QString::asprintf("U+%04X", static_cast<unsigned>(tag));
  surface.WriteText(corner, Glyph(tag), {.pixel_size = 22});
  surface.WriteText(corner + Point{30, 8}, code.toStdString(), {.colour = {128, 128, 128}});
}

QImage PaintSheet(const Specimens& specimens, int height) {
  QImage image(sheet_width, height, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  QPainter painter(&image);
  PainterSurface surface(painter);
  for (const auto& [tag, specimen] : specimens) {
    Sheet sheet(specimen.schematic);
    sheet.contacts.clear();
    DrawBlock(sheet, PosTerminal(specimen.block), specimen.box);
    PaintDiagram(sheet.diagram, surface);
    PaintLabel(tag, ToPixel({specimen.box.x, specimen.box.y - label_height}), surface);
  }
  return image;
}

}  // namespace
}  // namespace ferrowen

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: ferrowen-tag-sheet FILE.png\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication application(argc, argv);

  ferrowen::Specimens specimens = ferrowen::CollectSpecimens();
  const int height = ferrowen::Arrange(specimens);
  if (!ferrowen::PaintSheet(specimens, height).save(argv[1], "PNG", 0)) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
}
