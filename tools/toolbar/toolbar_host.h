// What the floating toolbar asks of the program it runs in: the hook library
// learns where the toolbar lies, so that it reports the pointer leaving it
// (command 127). The program implements it (app/) and sets it into the room's
// state.
#pragma once
#include "platform/types.h"

namespace tools::toolbar {

class ToolbarHost {
 public:
  virtual ~ToolbarHost() = default;
  // The toolbar's window rectangle while it shows; all zeros when it hides.
  virtual void PublishToolbarRect(platform::Rect r) = 0;
};

}  // namespace tools::toolbar
