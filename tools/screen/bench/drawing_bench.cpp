// What one mouse move costs the drawing tools, without the presenting (the
// tool window's own benchmark covers that): a spotlight's frame recomposed
// where the spot was and is, for spots from 40 x 40 to 1200 x 900 on screens
// up to 7680 x 2160, and a pen segment at widths 1, 22 and 100.
#include <benchmark/benchmark.h>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "tools/screen/shape_frame.h"
#include "tools/screen/shape_geometry.h"

namespace {

using namespace tools::screen;

void BM_SpotlightMove(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  int spotW = static_cast<int>(state.range(2)), spotH = static_cast<int>(state.range(3));
  gfx::Bitmap screen(w, h, 0x336699), veil, work(w, h);
  gfx::Canvas canvas(work);
  ShapeLook look;
  look.variant = VariantSpotlight;
  look.fillMode = FillSemiTransparent;
  look.shapeType = ShapeEllipse;
  look.borderWidth = 2;
  ShapeFrame frame;
  frame.Prepare(look, screen, veil, nullptr);
  frame.DrawAt(canvas, w / 2, h / 2, {.full = true}, spotW, spotH);
  // A quick move: 7 pixels across and 3 down, back and forth.
  int x = w / 2, y = h / 2, dx = 7, dy = 3;
  for (auto _ : state) {
    if (x + dx >= w || x + dx < spotW) dx = -dx;
    if (y + dy >= h || y + dy < spotH) dy = -dy;
    x += dx;
    y += dy;
    benchmark::DoNotOptimize(frame.DrawAt(canvas, x, y, {}, spotW, spotH));
  }
}
BENCHMARK(BM_SpotlightMove)
    ->Args({1920, 1080, 40, 40})
    ->Args({1920, 1080, 400, 400})
    ->Args({1920, 1080, 1200, 900})
    ->Args({3840, 2160, 40, 40})
    ->Args({3840, 2160, 400, 400})
    ->Args({3840, 2160, 1200, 900})
    ->Args({7680, 2160, 40, 40})
    ->Args({7680, 2160, 400, 400})
    ->Args({7680, 2160, 1200, 900})
    ->Unit(benchmark::kMicrosecond);

void BM_PenSegment(benchmark::State& state) {
  gfx::Bitmap surface(3840, 2160, 0xFFFFFF);
  gfx::Canvas canvas(surface);
  canvas.setPen({gfx::PenStyle::Solid, static_cast<int>(state.range(0)), 0x0000FF});
  int x = 1000, y = 1000, step = 0;
  canvas.MoveTo(x, y);
  for (auto _ : state) {
    // A short stroke of a hand's move: a dozen pixels, turning.
    x += (step % 4 < 2) ? 12 : -12;
    y += (step % 4 == 1 || step % 4 == 2) ? 5 : -5;
    ++step;
    canvas.LineTo(x, y);
  }
}
BENCHMARK(BM_PenSegment)->Arg(1)->Arg(22)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
