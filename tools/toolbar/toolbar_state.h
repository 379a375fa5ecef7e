// The toolbar room's state: the toolbar numbers in use, the one toolbar
// window all toolbar tools share, and the program's host. One object per
// program (base/program_state.h); it is made before the trigger table's, as
// the toolbars the table owns give their numbers back here as they go.
#pragma once
#include <bitset>
#include <memory>

#include "tools/toolbar/toolbar_host.h"

namespace base {
class ProgramSteps;
}

namespace tools::toolbar {

class TTabBar;

struct ToolbarState {
  ToolbarState();
  ~ToolbarState();
  ToolbarState(const ToolbarState&) = delete;
  ToolbarState& operator=(const ToolbarState&) = delete;

  // One bit per number; only 0..99 are ever set.
  std::bitset<256> numbersInUse;
  std::unique_ptr<TTabBar> window;
  ToolbarHost* host = nullptr;
};

ToolbarState& State();
// The program's host; aborts when the program has not set one.
ToolbarHost& Host();
// The toolbar window, made on first use.
TTabBar& TabBar();

// "Open Tabbar" (the window) and "Close Forms" (it goes).
void RegisterSteps(base::ProgramSteps& steps);

// Closes the toolbar as its close button does, when it shows and no
// activation waits (command 127, the pointer left it). False when it did not show.
bool CloseToolbarIfShown();

}  // namespace tools::toolbar
