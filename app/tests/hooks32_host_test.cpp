// The host of the 32-bit hooks over a whole run of the program: started once
// with the hooks, given the program's process id, ended at shutdown while the
// hooks are still there; never started where no 32-bit programs run; a
// missing host file is noted and the program runs on.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/hooks32_host.h"
#include "app/program.h"
#include "platform/sim/sim_desktop.h"
#include "session/session_state.h"
#include "shared/event_codes.h"
#include "test_support/sim_fixture.h"

namespace {

using platform::sim::HelperRun;

const char* const HostPath = "C:\\Program Files\\Orvanta Nimbra\\Kinhost32.exe";

struct Case {
  const char* name;
  bool runs32Bit;
  bool hostFile;
  int runs;            // helper programs started
  bool missingNoted;   // the note that the host did not start
};

platform::sim::DesktopOptions OptionsFor(const Case& c) {
  platform::sim::DesktopOptions o;
  o.runs32BitPrograms = c.runs32Bit;
  return o;
}

class Hooks32HostTest : public test_support::SimTest, public ::testing::WithParamInterface<Case> {
 protected:
  Hooks32HostTest() : SimTest(OptionsFor(GetParam())) {}
};

// Records, when the hooks go, whether the host had been ended by then.
class HooksWatchingTheHost final : public shared::HookLibrary {
 public:
  explicit HooksWatchingTheHost(platform::sim::SimDesktop& d) : desktop(d) {}
  void InstallHooks() override { runsAtInstall = desktop.helperRuns.size(); }
  void RemoveHooks() override {
    hostEndedBeforeRemoval = !desktop.helperRuns.empty() && desktop.helperRuns[0].ended;
  }
  std::uint32_t StartHiResTimer(std::uint32_t, std::uint32_t, std::uint64_t) override { return 0; }
  void StopHiResTimer() override {}
  platform::sim::SimDesktop& desktop;
  std::size_t runsAtInstall = 99;
  bool hostEndedBeforeRemoval = false;
};

TEST_P(Hooks32HostTest, StartsWithTheHooksAndEndsBeforeThem) {
  const Case& c = GetParam();
  if (c.hostFile) WriteFile(HostPath, "MZ");
  HooksWatchingTheHost hooks(desktop());
  test_support::LambdaTimeline timeline;
  std::size_t runsWhileRunning = 99;
  timeline.At(4000, [&] { runsWhileRunning = desktop().helperRuns.size(); });
  timeline.At(4500, [&] { desktop().Post(-1, session::State().ControlWindowHandle, {shared::QuitMessage, 1, 0}); });
  desktop().SetTimeline(&timeline);
  int velmora = 0;
  std::uint32_t velmoraId = 0;  // as the system numbers processes
  desktop().RegisterProgram("Velmora.exe", [&](platform::sim::SimProcess& p) {
    velmora = p.id();
    velmoraId = p.CurrentProcess();
    app::Program program(hooks, nullptr);
    return program.Run();
  });
  EXPECT_EQ(desktop().RunProgram("Velmora.exe", {}), 0);
  desktop().SetTimeline(nullptr);

  EXPECT_EQ(hooks.runsAtInstall, 0u) << "the host starts after the hooks are installed";
  EXPECT_EQ(runsWhileRunning, static_cast<std::size_t>(c.runs));
  ASSERT_EQ(desktop().helperRuns.size(), static_cast<std::size_t>(c.runs));
  if (c.runs == 1) {
    const HelperRun& run = desktop().helperRuns[0];
    EXPECT_EQ(run.path, HostPath);
    EXPECT_EQ(run.arguments, std::to_string(velmoraId));
    EXPECT_EQ(run.process, velmora);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.endWaitMs, app::Hooks32HostEndWaitMs);
    EXPECT_TRUE(hooks.hostEndedBeforeRemoval);
    EXPECT_EQ(trace().Of("hooks"), (std::vector<std::string>{"32-bit host started", "32-bit host ended"}));
  }
  bool noted = false;
  for (const std::string& line : trace().Of("hooks")) noted |= line.find("did not start") != std::string::npos;
  EXPECT_EQ(noted, c.missingNoted);
  if (c.missingNoted) EXPECT_TRUE(trace().Contains(std::string("missing ") + HostPath));
  if (!c.runs32Bit) EXPECT_TRUE(trace().Of("helper").empty());
}

INSTANTIATE_TEST_SUITE_P(Hooks32, Hooks32HostTest,
                         ::testing::Values(Case{"Runs32BitWithHost", true, true, 1, false},
                                           Case{"Runs32BitHostMissing", true, false, 0, true},
                                           Case{"No32BitPrograms", false, true, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hooks32HostPath, IsTheProgramsFolderAndTheHostsName) {
  struct {
    const char* program;
    const char* host;
  } cases[] = {{"C:\\Program Files\\Orvanta Nimbra\\Velmora.exe", "C:\\Program Files\\Orvanta Nimbra\\Kinhost32.exe"},
               {"D:\\Velmora.exe", "D:\\Kinhost32.exe"},
               {"Z:/home/p/bin/Velmora.exe", "Z:/home/p/bin/Kinhost32.exe"},
               {"Velmora.exe", "Kinhost32.exe"}};
  for (auto c : cases) EXPECT_EQ(app::Hooks32HostPath(c.program), c.host) << c.program;
}

}  // namespace
