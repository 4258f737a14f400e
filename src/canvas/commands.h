// What the palette, the menus, the panel and the timers ask of the editor.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "canvas/editor.h"

namespace ferrowen {

void ChooseTool(Editor& editor, Tool tool);
void ChooseComponentTool(Editor& editor, ComponentKind kind);
// Takes up the brush, unless the wire tool is in hand.
void ChooseWireColour(Editor& editor, Colour colour);

// Puts an experiment that was read from a file in the place of the open one.
void OpenExperiment(Editor& editor, Experiment experiment);

void SetShowLabels(Editor& editor, bool show);
// The mode in which lamps only look burnt out repairs those that are.
void SetLampDamageMode(Editor& editor, LampDamageMode mode);
void ResizeCanvas(Editor& editor, Size size);

// Hides the selected component's values from the panel, or shows them again.
void ToggleValueUnknown(Editor& editor);

// Gives the selected component the values that the user typed. If one of them will not do, changes
// nothing and tells which.
std::optional<ValueFault> EnterValues(Editor& editor, const std::map<Quantity, std::string>& typed);

// Turns the motor in a slot on by one frame.
void OnMotorTimerTick(Editor& editor, std::size_t slot);

}  // namespace ferrowen
