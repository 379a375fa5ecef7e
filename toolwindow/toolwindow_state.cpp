#include "toolwindow/toolwindow_state.h"

#include <cstdio>
#include <cstdlib>

#include "base/program_state.h"
#include "gfx/font/font_service.h"
#include "platform/platform.h"
#include "toolwindow/F_toolfm.h"

namespace toolwindow {
namespace {

// Opens the real font service on the first text anybody measures or draws.
class LazyFonts final : public gfx::FontService {
 public:
  std::shared_ptr<const gfx::FontFace> Open(const gfx::Font& font) override {
    if (!real_) real_ = gfx::font::CreateFontService(dpi());
    return real_->Open(font);
  }
  int dpi() const override {
    // Font sizes in points go by the screen's pixels per inch down.
    if (!dpi_) dpi_ = platform::HasPlatform() ? platform::os().screen().PixelsPerInch().y : 96;
    return dpi_ > 0 ? dpi_ : 96;
  }

 private:
  std::unique_ptr<gfx::FontService> real_;
  mutable int dpi_ = 0;
};

}  // namespace

ToolWindowState::ToolWindowState() : fonts(std::make_unique<LazyFonts>()) {}

// The windows go while the platform that made them is still bound.
ToolWindowState::~ToolWindowState() {
  SharedToolWindow = nullptr;
  forms.clear();
  released.clear();
}

ToolWindowState& State() { return base::CurrentProgram().Get<ToolWindowState>(); }

ToolWindowHost& Host() {
  ToolWindowHost* host = State().host;
  if (!host) {
    std::fputs("the program set no host for its tool windows\n", stderr);
    std::abort();
  }
  return *host;
}

gfx::FontService& Fonts() { return *State().fonts; }

}  // namespace toolwindow
