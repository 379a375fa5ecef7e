// Fuzz target: whatever the slide-show application reports (a window of any
// place and size, any master size, any position and slide count, any screen
// resolution), the program's look at the show, its slide events and its
// drawings on the slide never crash, never divide by zero, and post slide
// codes only within the slide events.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "app/program.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_process.h"
#include "platform/sim/sim_slideshow.h"
#include "session/session_state.h"
#include "shared/event_codes.h"
#include "test_support/sim_fixture.h"
#include "tools/common/slide_show.h"
#include "triggers/a_trigger.h"

namespace {

struct World {
  platform::sim::SimDesktop desktop{[] {
    platform::sim::DesktopOptions o;
    o.hostRoot = "/tmp/velmora-slideshow-fuzz";
    return o;
  }()};
  platform::sim::SimProcess& process = desktop.CreateProcess("Velmora.exe", {});
  platform::ScopedPlatform bind{process};
  test_support::NoHookLibrary hooks;
  app::Program program{hooks, nullptr};
  platform::WindowHandle control;
  World() {
    platform::sim::StartSlideShowApp(desktop);
    triggers::GetOrCreateTrigger(shared::EvNextSlide);
    triggers::BindTool(shared::EvNextSlide, tool::MakeTool<tool::TBasicTool>());
    // A control window to receive the reports, as the program's.
    platform::WindowSpec spec;
    spec.className = "TMainForm";
    control = desktop.CreateWindowFor(process.id(), spec, nullptr);
    session::State().ControlWindowHandle = control;
  }
};

// Reads values from the input as the application would hand them over.
struct Reader {
  const std::uint8_t* p;
  std::size_t n;
  double Double() {
    double v = 0;
    if (n >= sizeof v) {
      std::memcpy(&v, p, sizeof v);
      p += sizeof v;
      n -= sizeof v;
    }
    return v;
  }
  int Int() {
    std::int32_t v = 0;
    if (n >= sizeof v) {
      std::memcpy(&v, p, sizeof v);
      p += sizeof v;
      n -= sizeof v;
    }
    return v;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  Reader in{data, size};
  auto& app = world.desktop.slideShowApp;
  app.window = {in.Double(), in.Double(), in.Double(), in.Double()};
  app.masterWidth = in.Double();
  app.masterHeight = in.Double();
  app.slides = in.Int();
  app.running = true;
  app.position = in.Int();
  world.desktop.pixelsPerInch = {in.Int(), in.Int()};
  tools::common::SlideShow().LastSlide = in.Int();
  world.desktop.Window(world.control)->received.clear();
  tools::common::CheckSlideShow();
  // The program's own control window would get only slide codes.
  for (const auto& m : world.desktop.Window(world.control)->received) {
    if (m.msg != shared::InternalCommand) continue;
    if (m.wParam != shared::CmdIdleEvent || m.lParam < shared::EvNextSlide || m.lParam > shared::EvSlideLast) std::abort();
  }
  const tools::common::SlideShowInfo& info = tools::common::SlideShow().Info;
  if (info.ShowPosition != 0 && !(std::isfinite(info.SlideScale) && info.SlideScale > 0)) std::abort();
  // What the program's own tools draw lies on the screen: only the
  // application's values are hostile here.
  auto screen = [&] { return in.Int() % 20000; };
  auto width = [&] { return std::abs(in.Int() % 200); };
  std::vector<platform::Point> stroke{{screen(), screen()}, {screen(), screen()}};
  tools::common::DrawPen(stroke, width(), 0);
  tools::common::DrawShape({1, in.Int() & 3, 0, width(), 0}, {screen(), screen(), screen(), screen()});
  app.shapes.clear();
  return 0;
}
