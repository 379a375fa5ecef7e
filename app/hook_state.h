// The main program's side of the shared hook block: it creates the block, keeps
// it mapped for the whole run and rewrites it through UpdateHookState.
#pragma once
#include "shared/A_globtr.h"
#include "platform/types.h"
#include "tool/tool_host.h"

namespace app {

// The mapped block, or none when it could not be created.
shared::MouseHookSharedData* HookData();

// The single-instance check: creates the block before anything else runs. When
// it already exists and names a live control window of another process, that
// copy is told to show its configuration window (command 126) and false is
// returned. A block without such a window (left behind, or made by another
// program) is taken over, and the debugger output says so.
bool ClaimHookData();
// "Install Hooks": maps the block and writes the control window and the initial
// values. Without a block the program runs without shared data.
void InitHookData();
void CloseHookData();
// Mode 0 clears and 1 sets the tool-active flag, 3 sets and 4 clears the
// dialog-open flag, 2 changes neither; every mode copies in again all that
// the hook library reads.
void UpdateHookState(tool::HookStateMode mode);
// The hook library's cursor lock and the time until which it keeps quiet.
void LockHookCursor(platform::Point at);
void UnlockHookCursor();
void QuietHooksUntil(platform::Tick due);
// The floating toolbar's rectangle while it shows (all zeros when it hides):
// outside it the hook library reports command 127.
void PublishToolbarRect(platform::Rect r);

}  // namespace app
