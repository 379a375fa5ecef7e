// The view of the block a process keeps: mapped once by the first call that
// finds the block, shared by the later ones, never pulled from under a call,
// and let go for good by a release.
#include <gtest/gtest.h>

#include "kinhook/d_trig_frame.h"
#include "kinhook/d_trig_internal.h"

namespace kinhook::test {
namespace {

struct Counts {
  shared::MouseHookSharedData block{};
  bool blockThere = true;
  int opens = 0, closes = 0, sleeps = 0;
  KeptBlock kept{};
  bool keeping = true;
};
Counts* c;

constexpr Environment env{
    [] { return 1000u; },
    [](uint32_t) { return false; },
    [](uint32_t) { return false; },
    [] { return false; },
    [](bool) {},
    [] { return shared::Point32{0, 0}; },
    [](shared::Point32) {},
    [](uint32_t) { ++c->sleeps; },
    [](int32_t) { return 0u; },
    [](int32_t, uint32_t, int32_t) {},
    [](shared::Point32) { return false; },
    [](shared::Point32, shared::Point32) {},
    [] {
      ++c->opens;
      return c->blockThere ? BlockView{&c->block, 77} : BlockView{nullptr, 0};
    },
    [](BlockView v) {
      EXPECT_EQ(v.data, &c->block);
      EXPECT_EQ(v.token, 77u);
      ++c->closes;
    },
    [] { return c->keeping ? &c->kept : nullptr; },
};

class KeptView : public ::testing::Test {
 protected:
  KeptView() { c = &counts; }
  ~KeptView() override { c = nullptr; }
  shared::MouseHookSharedData* Call() { return detail::CallView(env).data(); }
  Counts counts;
};

TEST_F(KeptView, MappedOnceAndSharedUntilReleasedThenEachCallMapsItsOwn) {
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Call(), &counts.block);
  EXPECT_EQ(counts.opens, 1);
  EXPECT_EQ(counts.closes, 0);
  EXPECT_EQ(counts.kept.users, 0);
  ReleaseKeptBlock(env, counts.kept, 100);
  EXPECT_EQ(counts.closes, 1);
  EXPECT_EQ(counts.sleeps, 0);
  // Nothing is kept again: every later call lets its view go at its end.
  EXPECT_EQ(Call(), &counts.block);
  EXPECT_EQ(Call(), &counts.block);
  EXPECT_EQ(counts.opens, 3);
  EXPECT_EQ(counts.closes, 3);
  ReleaseKeptBlock(env, counts.kept, 100);  // twice: nothing more to let go
  EXPECT_EQ(counts.closes, 3);
}

TEST_F(KeptView, NoBlockYetIsLookedForAgainByTheNextCall) {
  counts.blockThere = false;
  EXPECT_EQ(Call(), nullptr);
  EXPECT_EQ(Call(), nullptr);
  counts.blockThere = true;
  EXPECT_EQ(Call(), &counts.block);
  EXPECT_EQ(Call(), &counts.block);
  EXPECT_EQ(counts.opens, 3);
  EXPECT_EQ(counts.closes, 0);
}

TEST_F(KeptView, ACallThatMeetsAnotherMappingTheViewMapsItsOwn) {
  counts.kept.data = detail::KeptOpening;
  EXPECT_EQ(Call(), &counts.block);
  EXPECT_EQ(counts.opens, 1);
  EXPECT_EQ(counts.closes, 1);
  EXPECT_EQ(counts.kept.data, detail::KeptOpening);
}

TEST_F(KeptView, AReleaseNeverUnmapsAViewACallIsUsing) {
  ASSERT_EQ(Call(), &counts.block);
  {
    detail::CallView inFlight(env);  // another thread's call, still running
    ASSERT_EQ(inFlight.data(), &counts.block);
    ReleaseKeptBlock(env, counts.kept, 20);
    EXPECT_EQ(counts.sleeps, 20);
    EXPECT_EQ(counts.closes, 0);
    // Calls that start now do not touch the released view.
    EXPECT_EQ(Call(), &counts.block);
    EXPECT_EQ(counts.closes, 1);
  }
  EXPECT_EQ(counts.kept.users, 0);
  EXPECT_EQ(counts.closes, 1);
}

TEST_F(KeptView, WithoutKeepingEveryCallMapsAndLetsGo) {
  counts.keeping = false;
  Call();
  Call();
  EXPECT_EQ(counts.opens, 2);
  EXPECT_EQ(counts.closes, 2);
}

}  // namespace
}  // namespace kinhook::test
