// Scenes drawn by the platform's GDI (Windows build only).
#pragma once

#include <span>
#include <string>

#include "gfx/testing/scene.h"

namespace gfx::testing {

// Draws the commands on a copy of inOut in a 32-bit DIB section and puts the
// result back into inOut.
[[nodiscard]] bool DrawSceneWithGdi(std::span<const SceneOp> ops, Bitmap& inOut, std::string& error);

}  // namespace gfx::testing
