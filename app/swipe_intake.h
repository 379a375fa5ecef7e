// The swipe button on the program: its press, release and sampling, with the
// capture services, the arrow on the desktop, the chooser and command 104.
#pragma once
#include "platform/types.h"

namespace app {

void SwipeButtonDown(platform::Tick now);
void SwipeButtonUp();
void SwipeButtonTick(platform::Tick now);
void AbandonSwipeButton();

}  // namespace app
