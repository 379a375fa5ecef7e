// Whether the pointer is over the floating toolbar, asked on every mouse
// message of every program. Climbing from the window under the pointer to its
// root and reading the root's class costs several round trips to the window
// server, more than the rest of a plain move; so each process remembers the
// answer for the last window found under the pointer, for a short while. A
// window's class never changes and its handle is not reused while it lives;
// only a window moved under another root (SetParent) is seen late, by at most
// the remembered time.
#pragma once
#include <cstdint>

namespace kinhook {

// One process's last answer (plain data, zero at start): the window's handle in
// the upper 32 bits (window handles are 32 bits wide across processes), the
// clock's low 31 bits and the answer below. Read and written whole, atomically:
// the hooks of several threads of a process share it.
struct ToolbarMemo {
  uint64_t packed;
};
inline constexpr uint32_t ToolbarMemoMs = 500;

// under: the window under the pointer (0: none); now: the clock;
// rootIsToolbar: the climb and the class test for a window not remembered.
bool OverToolbar(ToolbarMemo& memo, uint32_t under, uint32_t now, bool (*rootIsToolbar)(uint32_t window));

}  // namespace kinhook
