// The tool windows' lifecycle: a private window per active screen tool and the
// shared one the drawing board keeps, shown over the tool area with a frozen
// picture of the screen or a fill colour, and released by a close mode.
#pragma once
#include "tool/T_tool.h"
#include "toolwindow/F_toolfm.h"

namespace toolwindow {

// Fill -1: a snapshot of the screen; any other value: that colour.
inline constexpr int SnapshotFill = -1;

// Places and shows a tool window over the tool area.
void ShowToolWindow(TToolForm& form, int fill);
// A new tool window, shown.
TToolForm& CreatePrivateWindow(int fill);
// The shared tool window, made and shown if there is none.
TToolForm& EnsureSharedWindow(int fill);
TToolForm* SharedToolWindow();
// Releases a private window by a close mode: 0 hides it leaving its last
// picture on the screen, 1 restores the screen (the starting picture when the
// shared window exists, else an ordinary hide), 2 an ordinary hide.
void ReleaseToolWindow(TToolForm& form, int mode);
// The exit routine: ends the active tool and closes the shared window (the
// drawing board stores its page first).
void ExitToolWindows();

// What a tool's activation and deactivation ask for: attach a window, set its
// cursor and take its measures; release it again (the shared window only gets
// its default cursor back).
void AttachToolWindow(tool::TTool& tool);
void DetachToolWindow(tool::TTool& tool);
// The window a tool draws on, or none.
TToolForm* FormOf(const tool::TTool& tool);

// The colour and width pop-ups of the active tool's window, one step.
void StepColorPicker(bool forward);
void StepWidthPicker(bool forward);

}  // namespace toolwindow
