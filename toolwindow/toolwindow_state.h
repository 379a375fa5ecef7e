// The tool window room's state: every tool window alive (the private ones and
// the shared one), the shared window, the Media Center shrink's taskbar mark,
// the fonts the windows' canvases draw text with, and the program's host.
// One object per program (base/program_state.h).
#pragma once
#include <memory>
#include <vector>

#include "gfx/font.h"
#include "platform/types.h"
#include "toolwindow/toolwindow_host.h"

namespace toolwindow {

class TToolForm;

struct ToolWindowState {
  ToolWindowState();
  ~ToolWindowState();
  ToolWindowState(const ToolWindowState&) = delete;
  ToolWindowState& operator=(const ToolWindowState&) = delete;

  std::vector<std::unique_ptr<TToolForm>> forms;
  // Released forms: their windows are gone, the objects wait until no handler
  // of theirs is running (a form is released from inside its own handlers).
  std::vector<std::unique_ptr<TToolForm>> released;
  TToolForm* SharedToolWindow = nullptr;
  // ShrinkMediaCenter hid the taskbar; it comes back once Media Center moves.
  bool TaskbarHidden = false;
  platform::Rect MediaCenterRect;
  // The fonts open on first use: that is not free, and most tools draw no text.
  std::unique_ptr<gfx::FontService> fonts;
  ToolWindowHost* host = nullptr;
};

ToolWindowState& State();
// The program's host; aborts when the program has not set one.
ToolWindowHost& Host();
// The font service of the screen's resolution, opened on first use.
gfx::FontService& Fonts();

}  // namespace toolwindow
