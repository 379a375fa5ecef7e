#include "tools/common/tool_fonts.h"

#include <memory>

#include "base/program_state.h"
#include "gfx/font/font_service.h"

namespace tools::common {
namespace {

struct FontsState {
  std::unique_ptr<gfx::FontService> fonts;
};

}  // namespace

gfx::FontService& ToolFonts() {
  auto& s = base::CurrentProgram().Get<FontsState>();
  if (!s.fonts) s.fonts = gfx::font::CreateFontService();
  return *s.fonts;
}

}  // namespace tools::common
