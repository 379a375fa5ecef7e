// What the tool window asks of the program it runs in: the drawing board's
// part in the shared window and the key sender Media Center needs. The
// program implements it (app/) and sets it into the room's state.
#pragma once

namespace toolwindow {

class ToolWindowHost {
 public:
  virtual ~ToolWindowHost() = default;
  // A new shared window starts at the drawing board's first page (5000).
  virtual void SharedWindowOpened() = 0;
  // Before the shared window goes, the drawing board stores its page (it may
  // ask the user).
  virtual void StorePageBeforeExit() = 0;
  // The shared window's sorter button: the page sorter opens, or closes when open.
  virtual void TogglePageSorter() = 0;
  // Alt+Enter held for the time, to the foreground window (the key sender of
  // the command tools, which lie above this room).
  virtual void SendAltEnter(int holdMs) = 0;
};

}  // namespace toolwindow
