// The answer to "is the pointer over the floating toolbar" remembered per
// process: asked again for another window under the pointer or once the
// remembered time has gone, never mixed up between windows.
#include <gtest/gtest.h>

#include <map>

#include "kinhook/d_trig_toolbar.h"

namespace kinhook::test {
namespace {

std::map<uint32_t, bool> roots;  // window -> its root is the toolbar
int asked = 0;
bool RootIsToolbar(uint32_t window) {
  ++asked;
  return roots[window];
}

TEST(ToolbarMemo, AskedOncePerWindowUnderThePointerWithinTheRememberedTime) {
  roots = {{0x10020, true}, {0x10030, false}, {0xFFFF0040u, true}};
  struct Step {
    uint32_t under, now;
    bool toolbar;
    int asked;  // lookups so far
  };
  const Step steps[] = {
      {0, 1000, false, 0},                       // no window: nothing to ask
      {0x10020, 1000, true, 1},                  // first time
      {0x10020, 1000 + ToolbarMemoMs - 1, true, 1},  // remembered
      {0x10030, 1600, false, 2},                 // another window
      {0x10030, 1700, false, 2},                 // a "no" is remembered as well
      {0x10020, 1710, true, 3},                  // the first window again: only the last is kept
      {0x10020, 1710 + ToolbarMemoMs, true, 4},  // stale: asked again
      {0xFFFF0040u, 3000, true, 5},              // a handle with the top bit set
      {0xFFFF0040u, 3001, true, 5},
      // Across the clock's wrap the age still counts from the answer.
      {0x10030, 0xFFFFFFF0u, false, 6},
      {0x10030, 0x00000010u, false, 6},
      {0x10030, 0x00000010u + ToolbarMemoMs, false, 7},
      // A clock that went back (the memo lies ahead) asks again.
      {0x10030, 0x00000005u, false, 8},
  };
  ToolbarMemo memo{};
  asked = 0;
  for (const Step& s : steps) {
    EXPECT_EQ(OverToolbar(memo, s.under, s.now, RootIsToolbar), s.toolbar) << std::hex << s.under << " at " << s.now;
    EXPECT_EQ(asked, s.asked) << std::hex << s.under << " at " << s.now;
  }
}

TEST(ToolbarMemo, AChangedAnswerIsSeenOnceTheRememberedTimeHasGone) {
  roots = {{0x20000, false}};
  ToolbarMemo memo{};
  EXPECT_FALSE(OverToolbar(memo, 0x20000, 50, RootIsToolbar));
  roots[0x20000] = true;  // moved under the toolbar
  EXPECT_FALSE(OverToolbar(memo, 0x20000, 50 + ToolbarMemoMs - 1, RootIsToolbar));
  EXPECT_TRUE(OverToolbar(memo, 0x20000, 50 + ToolbarMemoMs, RootIsToolbar));
}

}  // namespace
}  // namespace kinhook::test
