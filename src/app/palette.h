// The buttons of the tools and the components.
#pragma once

#include <QFrame>
#include <QToolButton>
#include <optional>
#include <span>
#include <vector>

#include "app/view.h"

namespace ferrowen {

class Palette : public QFrame, public View {
 public:
  struct Entry {
    Tool tool;
    const char* icon;
    const char* name = nullptr;  // a component goes by its name prefix
    std::optional<ComponentKind> kind;
  };

  explicit Palette(const Link& link);

  void ShowEditor() override;

 private:
  QLayout* NewGrid(std::span<const Entry> entries);
  QToolButton* NewButton(const Entry& entry);

  std::vector<std::pair<Entry, QToolButton*>> buttons_;
};

}  // namespace ferrowen
