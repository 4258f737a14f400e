// Painting a scene on the layers.
#pragma once

#include <optional>

#include "canvas/scene.h"
#include "platform/layers.h"

namespace ferrowen {

// The smallest rectangle around everything that the scene paints. Nothing if it is empty.
std::optional<Rect> ExtentOf(const Scene& scene);

// Takes layers that show `shown` (blank ones show the empty scene) to `wanted`, merged and ready
// for the screen. Paints only where the two differ, and gives that area.
std::optional<Rect> RedrawCanvas(Layers& layers, const Scene& shown, const Scene& wanted);

}  // namespace ferrowen
