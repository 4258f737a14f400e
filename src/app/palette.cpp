// The palette's buttons, of which the one for the tool in hand is down.
#include "app/palette.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/application.h"
#include "app/texts.h"
#include "app/widgets.h"
#include "canvas/commands.h"
#include "platform/qt/conversions.h"

namespace ferrowen {
namespace {

// Two constant tables become two grids of checkable buttons, and a click on one changes the tool
// in the editor and then reports it through Changed(). The buttons hold no choice of their own:
// ShowEditor() works out from the editor which one is down. NewButton() records each button beside
// its entry, and ShowEditor() walks that list.
constexpr int columns = 2;
constexpr QSize icon_size{32, 32};
constexpr QSize button_size{62, 60};

constexpr Palette::Entry tools[] = {
    {Tool::Select, "select", texts::select_tool},
    {Tool::Move, "move", texts::move_tool},
    {Tool::Wire, "wire", texts::wire_tool},
    {Tool::Delete, "delete", texts::delete_tool},
};

// `name` stays null here, and NewButton() reads it only for an entry without a kind.
constexpr Palette::Entry Placing(ComponentKind kind, const char* icon) {
  return {.tool = Tool::Place, .icon = icon, .kind = kind};
}

constexpr Palette::Entry components[] = {
    Placing(ComponentKind::Source, "source"),
    Placing(ComponentKind::Switch, "switch"),
    Placing(ComponentKind::Lamp, "lamp"),
    Placing(ComponentKind::Motor, "motor"),
    Placing(ComponentKind::Resistor, "resistor"),
    Placing(ComponentKind::Rheostat, "rheostat"),
    Placing(ComponentKind::SingleAmmeter, "ammeter"),
    Placing(ComponentKind::SingleVoltmeter, "voltmeter"),
    Placing(ComponentKind::SingleGalvanometer, "galvanometer"),
};

}  // namespace

Palette::Palette(const Link& link) : View(link) {
  MakeCard(this);
  auto* const column = new QVBoxLayout(this);
  column->setContentsMargins(6, 6, 6, 6);
  column->setSpacing(2);
  column->addWidget(NewHeading(texts::tools_heading));
  column->addLayout(NewGrid(tools));
  column->addSpacing(6);
  column->addWidget(NewHeading(texts::components_heading));
  column->addLayout(NewGrid(components));
  column->addStretch();
}

void Palette::ShowEditor() {
  for (const auto& [entry, button] : buttons_) {
    // Every component entry has Tool::Place, so the tool alone would press all nine buttons at
    // once. With Place and Lamp in the editor, only the lamp's button passes both tests.
    button->setChecked(entry.tool == editor_.current_tool &&
                       (!entry.kind || entry.kind == editor_.kind_to_place));
  }
}

QLayout* Palette::NewGrid(std::span<const Entry> entries) {
  auto* const grid = new QGridLayout;
  for (const Entry& entry : entries) {
    // count() is the number of buttons already placed, so the fifth entry finds 4 and goes to row
    // 2, column 0.
    grid->addWidget(NewButton(entry), grid->count() / columns, grid->count() % columns);
  }
  return grid;
}

QToolButton* Palette::NewButton(const Entry& entry) {
  auto* const button = new QToolButton;
  button->setText(entry.kind ? ToQt(ToText(PrefixOf(*entry.kind))) : entry.name);
  button->setObjectName("单选框_" + button->text());
  button->setIcon(Icon(entry.icon));
  button->setIconSize(icon_size);
  button->setFixedSize(button_size);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setCheckable(true);
  // Qt flips a checkable button at each click, even the one already down, so the state it shows is
  // provisional until ShowEditor() sets it from the editor.
  connect(button, &QToolButton::clicked, this, [this, entry] {
    if (entry.kind) {
      ChooseComponentTool(editor_, *entry.kind);
    } else {
      ChooseTool(editor_, entry.tool);
    }
    Changed();
  });
  buttons_.emplace_back(entry, button);
  return button;
}

}  // namespace ferrowen
