// A tool's CursorId as the pointer over its window: 0 the arrow, -1 none,
// other negative numbers the form library's standard cursors (-21 the hand),
// positive numbers the program's cursors of the screen cursor table.
#pragma once
#include <cstdint>

#include "platform/resources.h"

namespace toolwindow {

platform::CursorHandle CursorFor(std::int16_t cursorId);

}  // namespace toolwindow
