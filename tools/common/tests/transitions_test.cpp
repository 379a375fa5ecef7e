// The transition effects: the bands of each effect, round by round, and a run
// on the simulated desktop's clock that Esc or a mouse button cuts short.
#include "tools/common/transitions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "test_support/sim_fixture.h"

namespace tools::common {
namespace {

// A band as the span it covers along the effect's axis (rows or columns).
using Span = std::pair<int, int>;

struct RoundsCase {
  const char* name;
  int effect, width, height, step;
  std::vector<std::vector<Span>> rounds;  // the spans of each round, in order
};

std::vector<std::vector<Span>> Spans(int effect, const std::vector<std::vector<platform::Rect>>& rounds) {
  const bool columns = effect == EffectWipeLeft || effect == EffectWipeRight || effect == EffectVerticalWipeOut;
  std::vector<std::vector<Span>> out;
  for (const auto& round : rounds) {
    out.emplace_back();
    for (const platform::Rect& r : round) out.back().push_back(columns ? Span{r.left, r.right} : Span{r.top, r.bottom});
  }
  return out;
}

class Rounds : public ::testing::TestWithParam<RoundsCase> {};

TEST_P(Rounds, BandsComeInTheEffectsOrder) {
  const RoundsCase& c = GetParam();
  EXPECT_EQ(Spans(c.effect, TransitionRounds(c.effect, c.width, c.height, c.step)), c.rounds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Rounds,
    ::testing::Values(RoundsCase{"down", EffectWipeDown, 10, 7, 3, {{{0, 3}}, {{3, 6}}, {{6, 7}}}},
                      RoundsCase{"up", EffectWipeUp, 10, 7, 3, {{{4, 7}}, {{1, 4}}, {{0, 1}}}},
                      RoundsCase{"right", EffectWipeRight, 7, 10, 3, {{{0, 3}}, {{3, 6}}, {{6, 7}}}},
                      RoundsCase{"left", EffectWipeLeft, 7, 10, 3, {{{4, 7}}, {{1, 4}}, {{0, 1}}}},
                      // From the middle row 3: down to 7 and up to 0 at once.
                      RoundsCase{"horizontal_out", EffectHorizontalWipeOut, 5, 7, 2, {{{3, 5}, {1, 3}}, {{5, 7}, {0, 1}}}},
                      // From the middle column 4; the upper front arrives first.
                      RoundsCase{"vertical_out", EffectVerticalWipeOut, 9, 3, 4, {{{4, 8}, {0, 4}}, {{8, 9}}}},
                      RoundsCase{"step_0_counts_as_1", EffectWipeDown, 4, 2, 0, {{{0, 1}}, {{1, 2}}}},
                      RoundsCase{"none", EffectNone, 10, 7, 3, {}},
                      RoundsCase{"unknown", 9, 10, 7, 3, {}},
                      RoundsCase{"empty_area", EffectWipeDown, 0, 7, 3, {}}),
    [](const ::testing::TestParamInfo<RoundsCase>& info) { return std::string(info.param.name); });

// Every wipe draws every pixel exactly once, whatever the step; the wipe out of
// the middle of 768 rows at step 1 takes 384 rounds.
TEST(RoundsCover, EveryPixelOnce) {
  for (int effect = EffectWipeDown; effect <= EffectVerticalWipeOut; ++effect)
    for (int step : {1, 2, 5, 13, 40})
      for (auto [w, h] : {std::pair{31, 17}, std::pair{16, 33}}) {
        std::vector<int> hits(static_cast<std::size_t>(w * h), 0);
        for (const auto& round : TransitionRounds(effect, w, h, step))
          for (const platform::Rect& r : round)
            for (int y = r.top; y < r.bottom; ++y)
              for (int x = r.left; x < r.right; ++x) ++hits[static_cast<std::size_t>(y * w + x)];
        for (int i = 0; i < w * h; ++i)
          ASSERT_EQ(hits[static_cast<std::size_t>(i)], 1)
              << "effect " << effect << " step " << step << " " << w << "x" << h << " pixel " << i % w << "," << i / w;
      }
  EXPECT_EQ(TransitionRounds(EffectHorizontalWipeOut, 1024, 768, 1).size(), 384u);
  EXPECT_EQ(TransitionRounds(EffectVerticalWipeOut, 1024, 768, 1).size(), 512u);
}

// A target that keeps what reached the screen: each band with the clock's
// time when it was shown.
class RecordingTarget final : public TransitionTarget {
 public:
  RecordingTarget(int w, int h, platform::sim::SimDesktop& d) : screen(w, h), canvas_(screen), desktop_(d) {
    screen.Fill(0);
  }
  gfx::Canvas& Canvas() override { return canvas_; }
  void Present(platform::Rect band) override { shown.push_back({band, desktop_.Elapsed()}); }

  struct Shown {
    platform::Rect band;
    std::uint64_t at;
  };
  gfx::Bitmap screen;
  std::vector<Shown> shown;

 private:
  gfx::Canvas canvas_;
  platform::sim::SimDesktop& desktop_;
};

gfx::Bitmap Picture(int w, int h) {
  gfx::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.setPixel(x, y, gfx::Rgb(x & 0xFF, y & 0xFF, 7));
  return b;
}

class Transition : public test_support::SimTest {
 protected:
  void SetUp() override { desktop().SetTimeline(&timeline); }
  void TearDown() override { desktop().SetTimeline(nullptr); }
  test_support::LambdaTimeline timeline;
};

constexpr std::uint32_t VkEscape = 0x1B;

// Wipe down over 400 x 300 in steps of 100 with 20 ms between rounds: three
// bands, each at least 20 ms after the one before and no more than one step of
// the 15.6 ms system clock later, and then the picture is whole.
TEST_F(Transition, RunsBandByBandOnTheClock) {
  RecordingTarget target(500, 400, desktop());
  const gfx::Bitmap source = Picture(400, 300);
  const std::uint64_t t0 = desktop().Elapsed();
  EXPECT_TRUE(RunTransition(target, source, {50, 60, 450, 360}, EffectWipeDown, 100, 20));
  ASSERT_EQ(target.shown.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const int top = 60 + 100 * static_cast<int>(i);
    EXPECT_EQ(target.shown[i].band, (platform::Rect{50, top, 450, top + 100}));
    if (i == 0) {
      EXPECT_EQ(target.shown[i].at, t0);
    } else {
      const std::uint64_t gap = target.shown[i].at - target.shown[i - 1].at;
      EXPECT_GE(gap, 20u);
      EXPECT_LE(gap, 20u + 16u);
    }
  }
  for (auto [x, y] : {std::pair{50, 60}, {449, 359}, {200, 250}})
    EXPECT_EQ(target.screen.pixel(x, y), source.pixel(x - 50, y - 60));
  EXPECT_EQ(target.screen.pixel(49, 60), 0u);
  EXPECT_EQ(target.screen.pixel(450, 359), 0u);
}

// Esc goes down 40 ms in (during the second pause: the second band shows at
// the clock's step after 20 ms, 31 ms in) and up at 75 ms: no
// further band is drawn; the transition waits for the release and then shows
// the whole picture at once. A mouse button held when it is called delays
// its start until it is released.
TEST_F(Transition, EscStopsItMidWayAndTheRestAppearsAtOnce) {
  const std::uint64_t t0 = desktop().Elapsed();
  timeline.At(t0 + 40, [&] { desktop().Key(VkEscape, true); });
  timeline.At(t0 + 75, [&] { desktop().Key(VkEscape, false); });
  RecordingTarget target(400, 300, desktop());
  const gfx::Bitmap source = Picture(400, 300);
  EXPECT_FALSE(RunTransition(target, source, {0, 0, 400, 300}, EffectWipeDown, 100, 20));
  ASSERT_EQ(target.shown.size(), 3u);
  EXPECT_EQ(target.shown[0].band, (platform::Rect{0, 0, 400, 100}));
  EXPECT_EQ(target.shown[1].band, (platform::Rect{0, 100, 400, 200}));
  EXPECT_EQ(target.shown[2].band, (platform::Rect{0, 0, 400, 300}));
  EXPECT_GE(target.shown[2].at - t0, 75u);
  EXPECT_TRUE(target.screen.SamePixels(source));
}

TEST_F(Transition, AHeldButtonDelaysTheStart) {
  const std::uint64_t t0 = desktop().Elapsed();
  desktop().PressButton(platform::sim::SimDesktop::Button::Left, true);
  timeline.At(t0 + 45, [&] { desktop().PressButton(platform::sim::SimDesktop::Button::Left, false); });
  RecordingTarget target(40, 30, desktop());
  EXPECT_TRUE(RunTransition(target, Picture(40, 30), {0, 0, 40, 30}, EffectVerticalWipeOut, 10, 0));
  ASSERT_EQ(target.shown.size(), 4u);  // two rounds of two bands
  EXPECT_GE(target.shown[0].at - t0, 45u);
}

// The list the dialogs offer, made at start-up in number order.
TEST_F(Transition, TheEffectListIsMadeAtStartUp) {
  EXPECT_TRUE(EffectList().empty());
  StartProgram();
  const std::vector<std::string> names = {"None",       "Wipe Down",           "Wipe Up",          "Wipe Left",
                                          "Wipe Right", "Horizontal Wipe Out", "Vertical Wipe Out"};
  ASSERT_EQ(EffectList().size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(EffectList()[i].Name, names[i]);
    EXPECT_EQ(EffectList()[i].Effect.Number, static_cast<int>(i));
  }
}

}  // namespace
}  // namespace tools::common
