#include "kinhook/d_trig_toolbar.h"

namespace kinhook {

bool OverToolbar(ToolbarMemo& memo, uint32_t under, uint32_t now, bool (*rootIsToolbar)(uint32_t window)) {
  if (under == 0) return false;
  constexpr uint32_t TickMask = 0x7FFFFFFFu;
  uint64_t last = __atomic_load_n(&memo.packed, __ATOMIC_RELAXED);
  if (last != 0 && static_cast<uint32_t>(last >> 32) == under) {
    uint32_t then = static_cast<uint32_t>(last >> 1) & TickMask;
    // Ages on the 31-bit clock; a memo from "the future" (a clock that went
    // back by a wrap) is as stale as an old one.
    if ((((now & TickMask) - then) & TickMask) < ToolbarMemoMs) return (last & 1) != 0;
  }
  bool toolbar = rootIsToolbar(under);
  uint64_t packed = static_cast<uint64_t>(under) << 32 | static_cast<uint64_t>(now & TickMask) << 1 | (toolbar ? 1 : 0);
  __atomic_store_n(&memo.packed, packed, __ATOMIC_RELAXED);
  return toolbar;
}

}  // namespace kinhook
