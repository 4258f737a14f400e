// A monkey at the mouse: seeded random events, aimed well enough to build circuits.
#pragma once

#include "canvas/editor.h"
#include "support/seeds.h"

namespace ferrowen {

class Monkey {
 public:
  explicit Monkey(int seed) : dice_(seed) {}

  // One press, move, release, command or edit.
  void Poke(Editor& editor);

 private:
  void UseMouse(Editor& editor);
  void TakeTool(Editor& editor);
  void GiveCommand(Editor& editor);
  Point Aim(const Editor& editor);

  Dice dice_;
};

}  // namespace ferrowen
