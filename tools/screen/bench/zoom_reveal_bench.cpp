// The zoom's pan step (one magnified copy of the frozen screen over the whole
// screen) at 2x, 3x, 4x and a frame that is no whole fraction, at three
// resolutions; and hide and reveal's work for one mouse move (the covered
// part, the band, and its fill or copy).
#include <benchmark/benchmark.h>

#include "gfx/canvas.h"
#include "tools/screen/reveal_cover.h"
#include "tools/screen/zoom_view.h"

namespace {

using tools::screen::ZoomSourceSize;

gfx::Bitmap Noise(int w, int h) {
  gfx::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.setPixel(x, y, static_cast<gfx::Color>((x * 2654435761u) ^ (y * 40503u)) & 0xFFFFFF);
  return b;
}

// Arguments: width, height, factor (0: a 13:9-ish frame of 417 x 289 pixels).
void BM_PanStep(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const int factor = static_cast<int>(state.range(2));
  const gfx::Bitmap snapshot = Noise(w, h);
  gfx::Bitmap screen(w, h);
  const ZoomSourceSize size = factor > 0 ? tools::screen::AutoZoomSize(factor, w, h)
                                         : tools::screen::FrameZoomSize({0, 0, 417, 289});
  int step = 0;
  for (auto _ : state) {
    // The pointer wanders, so every step asks for a fresh source.
    const platform::Point centre{(step * 37) % w, (step * 23) % h};
    tools::screen::Magnify(screen, snapshot, tools::screen::ZoomSource(centre, size, w, h));
    benchmark::DoNotOptimize(screen.row(0));
    ++step;
  }
}
BENCHMARK(BM_PanStep)
    ->ArgsProduct({{1024}, {768}, {2, 3, 4, 0}})
    ->ArgsProduct({{1920}, {1080}, {2, 3, 4, 0}})
    ->ArgsProduct({{3840}, {2160}, {2, 3, 4, 0}})
    ->Unit(benchmark::kMicrosecond);

// One move of the pointer by a few rows over a 3840 x 2160 colour cover:
// the new covered part, the band, and its fill (covering) or copy (revealing).
void BM_UpdateCoverMove(benchmark::State& state) {
  constexpr int W = 3840, H = 2160;
  const gfx::Bitmap snapshot = Noise(W, H);
  gfx::Bitmap screen(W, H);
  gfx::Canvas canvas(screen);
  platform::Rect covered{0, 0, W, H};
  int y = 0, dy = 3;
  for (auto _ : state) {
    y += dy;
    if (y <= 0 || y >= H - 1) dy = -dy;
    const platform::Rect now = tools::screen::CoveredFor(tools::screen::RevealDown, {100, y}, W, H);
    const tools::screen::CoverChange c = tools::screen::CoverBand(tools::screen::RevealDown, covered, now);
    if (c.covers)
      screen.FillRect({c.band.left, c.band.top, c.band.right, c.band.bottom}, 0);
    else
      canvas.BitBlt(c.band.left, c.band.top, c.band.Width(), c.band.Height(), &snapshot, c.band.left, c.band.top,
                    gfx::rop3::SrcCopy);
    covered = now;
    benchmark::DoNotOptimize(screen.row(0));
  }
}
BENCHMARK(BM_UpdateCoverMove)->Unit(benchmark::kMicrosecond);

}  // namespace
