// The frame Kinhook.dll and the simulated library share, through a recording
// environment: the timer period, what install and remove do with and without
// the block, the high-resolution timer, and the walk up to a top-level window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kinhook/d_trig_frame.h"

namespace kinhook::test {
namespace {

struct Recorder {
  uint32_t minPeriod = 1;
  bool blockThere = true;
  alignas(8) shared::MouseHookSharedData block{};  // aligned as a mapped view is
  std::vector<std::string> calls;
  uintptr_t nextHook = 0x40;
  uint32_t nextTimer = 7;
};
Recorder* rec;

void Call(const std::string& what) { rec->calls.push_back(what); }

constexpr FrameEnvironment recording{
    [] { return rec->minPeriod; },
    [](uint32_t ms) { Call("begin " + std::to_string(ms)); },
    [](uint32_t ms) { Call("end " + std::to_string(ms)); },
    [](bool mouse) {
      Call(mouse ? "hook mouse" : "hook keyboard");
      return rec->nextHook++;
    },
    [](uintptr_t h) { Call("unhook " + std::to_string(h)); },
    [](uint32_t interval, uint32_t resolution, TimerKind kind, uintptr_t context) {
      Call(std::string(kind == TimerKind::Watch ? "watch " : "hires ") + std::to_string(interval) + "/" +
           std::to_string(resolution) + " for " + std::to_string(context));
      return rec->nextTimer++;
    },
    [](uint32_t id) { Call("kill " + std::to_string(id)); },
    [] { return rec->blockThere ? BlockView{&rec->block, 0} : BlockView{nullptr, 0}; },
    [](BlockView) {},
    [] { Call("undo swap"); },
    [] { Call("release kept view"); },
};

class Frame : public ::testing::Test {
 protected:
  Frame() { rec = &r; }
  ~Frame() override { rec = nullptr; }
  Recorder r;
  FrameState s{};
};

TEST_F(Frame, InstallRaisesThePeriodHooksAndWatchesOnlyWithTheBlock) {
  r.block.MouseHook = r.block.KeyboardHook = 99;
  r.block.Reserved4056 = 5;
  InstallHooks(recording, s);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"begin 5", "hook mouse", "hook keyboard", "watch 100/30 for 0"}));
  EXPECT_EQ(r.block.MouseHook, 0x40);
  EXPECT_EQ(r.block.KeyboardHook, 0x41);
  EXPECT_EQ(r.block.Reserved4056, 0);
  r.calls.clear();
  // The block's handles may have been overwritten: remove takes away its own.
  r.block.MouseHook = 1234;
  RemoveHooks(recording, s);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"undo swap", "unhook 64", "unhook 65", "kill 7", "end 5",
                                               "release kept view"}));
  r.calls.clear();
  RemoveHooks(recording, s);  // twice: nothing left to undo but the view, which may have been kept since
  EXPECT_EQ(r.calls, (std::vector<std::string>{"release kept view"}));
}

TEST_F(Frame, WithoutTheBlockOnlyThePeriodIsRaisedUntilRemove) {
  r.blockThere = false;
  InstallHooks(recording, s);
  RemoveHooks(recording, s);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"begin 5", "end 5", "release kept view"}));
}

TEST_F(Frame, ThePeriodIsFiveMillisecondsOrTheDevicesMinimum) {
  for (auto [least, period] : std::map<uint32_t, uint32_t>{{0, 5}, {1, 5}, {5, 5}, {16, 16}}) {
    r.calls.clear();
    r.minPeriod = least;
    r.blockThere = false;
    InstallHooks(recording, s);
    RemoveHooks(recording, s);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"begin " + std::to_string(period), "end " + std::to_string(period),
                                                 "release kept view"}))
        << least;
  }
}

TEST_F(Frame, AHighResolutionTimerReplacesTheOneRunning) {
  EXPECT_EQ(StartHiResTimer(recording, s, 20, 0, 0x1234), 7u);
  EXPECT_EQ(StartHiResTimer(recording, s, 60, 0, 0x1234), 8u);
  StopHiResTimer(recording, s);
  StopHiResTimer(recording, s);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"hires 20/3 for 4660", "kill 7", "hires 60/10 for 4660", "kill 8"}));
}

}  // namespace
}  // namespace kinhook::test
