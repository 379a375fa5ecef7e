// The tool window's hot paths on the simulated desktop: showing a window with
// a snapshot of the screen (capture, show, the first full present) at 1920 x
// 1080 and 3840 x 2160, and presenting a 400 x 400 dirty rectangle, what one
// mouse move of a pen or spotlight costs.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "session/screen_metrics.h"
#include "test_support/sim_fixture.h"
#include "toolwindow/tool_windows.h"

namespace {

struct Bench {
  explicit Bench(int width, int height)
      : desktop([&] {
          platform::sim::DesktopOptions o;
          o.hostRoot = root;
          o.primaryMonitor = {0, 0, width, height};
          return o;
        }()) {
    session::MeasureScreens();
    // A slide show under the tool window, so the snapshot has a picture to take.
    platform::WindowSpec spec;
    spec.className = "screenClass";
    spec.caption = "Slide 1";
    spec.bounds = {0, 0, width, height};
    spec.visible = true;
    auto& slides = desktop.CreateProcess("POWERPNT.EXE", {});
    desktop.CreateWindowFor(slides.id(), spec, nullptr);
  }
  std::string root = test_support::MakeTempFolder();
  platform::sim::SimDesktop desktop;
  platform::sim::SimProcess& process = desktop.CreateProcess("Velmora.exe", {});
  platform::ScopedPlatform bind{process};
  test_support::NoHookLibrary hooks;
  app::Program program{hooks, nullptr};
};

void BM_ShowWithSnapshot(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    toolwindow::TToolForm& form = toolwindow::CreatePrivateWindow(toolwindow::SnapshotFill);
    benchmark::DoNotOptimize(form.Surface.data());
    state.PauseTiming();
    toolwindow::ReleaseToolWindow(form, 2);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowWithSnapshot)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

void BM_PresentDirty400(benchmark::State& state) {
  Bench b(3840, 2160);
  toolwindow::TToolForm& form = toolwindow::CreatePrivateWindow(toolwindow::SnapshotFill);
  int step = 0;
  for (auto _ : state) {
    // A 400 x 400 square drawn where the pointer went, then shown.
    const int x = 100 + (step * 37) % 3000, y = 100 + (step * 23) % 1600;
    form.Surface.FillRect({x, y, x + 400, y + 400}, static_cast<gfx::Color>(step * 0x10101));
    form.Present({x, y, x + 400, y + 400});
    ++step;
  }
}
BENCHMARK(BM_PresentDirty400)->Unit(benchmark::kMicrosecond);

}  // namespace
