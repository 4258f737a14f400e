// What the parts of the window have in common.
#pragma once

#include <functional>

#include "canvas/editor.h"

namespace ferrowen {

// A part of the window that shows the editor and may change it. A view keeps no state of the
// experiment: after a change it calls `Changed`, and the window has every view show the editor.
class View {
 public:
  struct Link {
    Editor& editor;
    std::function<void()> changed;
  };

  virtual ~View() = default;
  virtual void ShowEditor() = 0;

 protected:
  explicit View(const Link& link) : editor_(link.editor), changed_(link.changed) {}
  void Changed() const { changed_(); }

  Editor& editor_;

 private:
  std::function<void()> changed_;
};

}  // namespace ferrowen
