#include "tools/toolbar/toolbar_state.h"

#include <cstdio>
#include <cstdlib>

#include "base/program_state.h"
#include "base/program_steps.h"
#include "platform/platform.h"
#include "session/program_window.h"
#include "shared/event_codes.h"
#include "tool/tool_state.h"
#include "tools/toolbar/f_tabbar.h"

namespace tools::toolbar {

// The window shows tools' icons and ends tools: the tool room's state must
// outlive it.
ToolbarState::ToolbarState() { (void)tool::State(); }

// The window goes while the platform that made it is still bound.
ToolbarState::~ToolbarState() { window.reset(); }

ToolbarState& State() { return base::CurrentProgram().Get<ToolbarState>(); }

ToolbarHost& Host() {
  ToolbarHost* host = State().host;
  if (!host) {
    std::fputs("the program set no host for its toolbars\n", stderr);
    std::abort();
  }
  return *host;
}

TTabBar& TabBar() {
  std::unique_ptr<TTabBar>& w = State().window;
  if (!w) w = std::make_unique<TTabBar>();
  return *w;
}

void RegisterSteps(base::ProgramSteps& steps) {
  steps.Add("Open Tabbar", [] { (void)TabBar(); });
  steps.Add("Close Forms", [] {
    // The toolbar ended with the active tool before; its window goes now.
    if (State().window && State().window->Visible()) State().window->HideToolbar();
    State().window.reset();
  });
}

bool CloseToolbarIfShown() {
  ToolbarState& s = State();
  if (!s.window || !s.window->Visible()) return false;
  // A tool picked on the toolbar (or elsewhere) waits to start: the pointer
  // wanders meanwhile, and that closes nothing.
  const tool::ToolState& t = tool::State();
  if (t.PendingActivation && tool::FindTool(t.PendingActivation)) return false;
  session::PostCommand(shared::CmdDeactivate, s.window->Owner());
  return true;
}

}  // namespace tools::toolbar
