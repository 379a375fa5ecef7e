// The system mouse read as relative motion (counts, not pointer positions),
// shared with every other program: the motion still arrives while the pointer
// is held still by a 1 x 1 clip, and while the program is in the background.
#pragma once
#include <optional>

#include "platform/types.h"

namespace platform {

class RelativeMouse {
 public:
  virtual ~RelativeMouse() = default;
  // Opens the reader for the window, once; true when it runs (also when it
  // already ran). False when the system has no such reader or it cannot be
  // opened: then nothing stays open.
  virtual bool Open(WindowHandle owner) = 0;
  // Ends the reader; nothing happens when it does not run.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // The motion since the previous read (0, 0 when the mouse stood still), or
  // none when the reader does not run or the read failed.
  virtual std::optional<Point> Read() = 0;
};

}  // namespace platform
