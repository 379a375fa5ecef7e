// The font renderer the tools draw their own icons' texts with: one per
// program, made on first use.
#pragma once
#include "gfx/font.h"

namespace tools::common {

gfx::FontService& ToolFonts();

}  // namespace tools::common
