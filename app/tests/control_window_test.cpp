#include <gtest/gtest.h>

#include "app/app_state.h"
#include "session/A_prefs.h"
#include "app/F_main.h"
#include "app/hook_state.h"
#include "session/screen_metrics.h"
#include "session/session_state.h"
#include "shared/event_codes.h"
#include "test_support/test_tools.h"
#include "tool/tool_state.h"
#include "triggers/a_trigger.h"
#include "platform/messages.h"
#include "test_support/sim_fixture.h"
#include "platform/sim/sim_relative_mouse.h"
#include "catalogue/T_factory.h"
#include "forms/A_msg.h"
#include "forms/f_msgform.h"
#include "shared/remote_library.h"

namespace {

using test_support::ToolLog;
using test_support::LambdaTimeline;
using test_support::SimTest;

class ControlWindowTest : public SimTest {
 protected:
  void SetUp() override {
    test_support::RegisterTestKinds();
    ToolLog().clear();
  }
  std::int64_t Command(int code, std::int64_t lParam = 0) {
    return desktop().Send(-1, session::State().ControlWindowHandle, {shared::InternalCommand, static_cast<std::uint64_t>(code), lParam});
  }
  std::string LastCommandNote() {
    auto notes = trace().Of("command");
    return notes.empty() ? "" : notes.back();
  }
  void Bind(int code, tool::ToolPtr tool) {
    triggers::GetOrCreateTrigger(code);
    triggers::BindTool(code, std::move(tool));
  }
};

TEST_F(ControlWindowTest, CommandGatingByProgramState) {
  StartProgram();
  Bind(3090, tool::MakeTool<test_support::TLogTool>());
  struct Case {
    const char* state;
    int code;
    std::int64_t lParam;
    const char* note;
  } cases[] = {
      {"starting", 101, 3090, "101 3090 dropped (starting)"},
      {"starting", 103, 3090, "103 3090 dropped (starting)"},
      {"starting", 14, 0, "14 ignored"},  // 14 is never dropped; lParam 0 does nothing
      {"running", 999, 0, "999 ignored"},
      {"running", 105, 0, "105 ignored"},
      {"running", 2, 0, "2 ignored"},      // codes carrying a tool do nothing without one
      {"running", 2, 77777, "2 77777 ignored"},  // nor for a tool that does not exist
      {"running", 5, 0, "5 ignored"},
      {"running", 104, 3090, "104 3090 handled"},
      {"closing", 103, 3090, "103 3090 dropped (closing)"},
      {"closing", 14, 0, "14 ignored"},
  };
  for (const auto& c : cases) {
    app::State().Starting = std::string(c.state) == "starting";
    app::State().Closing = std::string(c.state) == "closing";
    if (tool::ActiveTool()) tool::ActiveTool()->Deactivate();
    tool::State().ActiveTool = nullptr;
    Command(c.code, c.lParam);
    EXPECT_EQ(LastCommandNote(), c.note) << c.state << " " << c.code;
  }
  app::State().Closing = false;
}

// Every code of the command table at work, and every range at its edges: the
// effect on a tool bound to the event (its log), on the active tool and on the
// foreground, as the table of commands says.
TEST_F(ControlWindowTest, EveryCommandDoesWhatItsCodeSaysAtTheEdgesOfItsRange) {
  StartProgram();
  auto bindLogged = [&](int code) {
    auto t = tool::MakeTool<test_support::TLogTool>();
    t->UCap = std::to_string(code);
    tool::TTool* raw = t.get();
    Bind(code, std::move(t));
    return raw;
  };
  for (int code : {7, 3000, 3001, 3027, 3097, 3098}) bindLogged(code);
  tool::TTool* keystroke = bindLogged(3100);  // a keystroke's tool: acts, ends, leaves the running tool be
  keystroke->Instant = true;
  keystroke->EndsActiveTool = false;
  auto run = [&](int code, std::int64_t lParam) {
    ToolLog().clear();
    Command(code, lParam);
    desktop().DispatchAll();
    return ToolLog();
  };
  auto endActive = [&] {
    if (tool::ActiveTool()) tool::ActiveTool()->Deactivate();
    desktop().DispatchAll();
  };
  using Log = std::vector<std::string>;

  // 100: the device-button gate.
  session::Prefs().DeviceButtonsEnabled = false;
  EXPECT_EQ(run(100, 7), Log{});
  session::Prefs().DeviceButtonsEnabled = true;
  EXPECT_EQ(run(100, 7), (Log{"execute 7", "start 7"}));
  // 2, 3, 4 on a tool; 13, 124, 125 reach the running tool; 3 of a tool that
  // does not run does nothing; 123 ends the active tool.
  tool::TTool* seven = triggers::TriggerAt(7)->Tool.get();
  EXPECT_EQ(run(13, 0), Log{"hires 7"});
  EXPECT_EQ(run(124, -5), Log{"locked -5,0 7"});
  EXPECT_EQ(run(125, 9), Log{"locked 0,9 7"});
  EXPECT_EQ(run(4, seven->Id()), Log{});  // it runs already: no second Start
  EXPECT_EQ(run(3, keystroke->Id()), Log{});
  EXPECT_EQ(run(3, seven->Id()), Log{"stop 7"});
  EXPECT_EQ(tool::ActiveTool(), nullptr);
  EXPECT_EQ(run(13, 0), Log{});
  EXPECT_EQ(run(124, 3), Log{});
  EXPECT_EQ(run(2, seven->Id()), (Log{"execute 7", "start 7"}));
  EXPECT_EQ(run(123, 0), Log{"stop 7"});
  EXPECT_EQ(run(2, seven->Id()), (Log{"execute 7", "start 7"}));
  EXPECT_EQ(run(106, 0), Log{"stop 7"});
  // 103 dispatches while a tool runs; 104 only when none does.
  run(2, seven->Id());
  EXPECT_EQ(run(104, 3100), Log{});
  EXPECT_EQ(run(103, 3100), Log{"execute 3100"});
  EXPECT_EQ(tool::ActiveTool(), seven);
  endActive();
  EXPECT_EQ(run(104, 3100), Log{"execute 3100"});

  // 101: held back while an activation is due within the next 1000 ms,
  // however overdue; free once it is due later.
  auto pending = tool::MakeTool<test_support::TLogTool>();
  for (std::int64_t dueIn : {-5000, 0, 1000}) {
    tool::SetPendingActivation(*pending, desktop().TickCount() + static_cast<platform::Tick>(dueIn));
    EXPECT_EQ(run(101, 3097), Log{}) << "due in " << dueIn;
  }
  tool::SetPendingActivation(*pending, desktop().TickCount() + 1001);
  EXPECT_EQ(run(101, 3097), (Log{"execute 3097", "start 3097"}));
  tool::State().PendingActivation = 0;
  EXPECT_EQ(run(101, 3097), Log{});  // a tool runs
  endActive();

  // 102: the mouse-button and swipe codes bring the last foreign window back
  // after a 100 ms wait, then fire; a code beside them does neither.
  auto editor = ForeignWindow("NOTEPAD", {0, 0, 800, 600});
  session::State().LastForeignWindow = editor;
  struct Edge {
    int code;
    bool inRange;
  } edges[] = {{3000, false}, {3001, true}, {3027, true}, {3097, false}};
  for (const auto& e : edges) {
    SCOPED_TRACE(e.code);
    desktop().SetForegroundRaw(desktop().shellDesktop());
    const std::uint64_t before = desktop().Elapsed();
    const std::string code = std::to_string(e.code);
    EXPECT_EQ(run(102, e.code), e.inRange ? (Log{"execute " + code, "start " + code}) : Log{});
    EXPECT_EQ(desktop().foreground() == editor, e.inRange);
    EXPECT_EQ(desktop().Elapsed() - before >= 100, e.inRange);
    endActive();
  }
  // While a tool runs, 102 brings the window back but dispatches nothing.
  run(2, seven->Id());
  desktop().SetForegroundRaw(desktop().shellDesktop());
  EXPECT_EQ(run(102, 3001), Log{});
  EXPECT_EQ(desktop().foreground(), editor);
  endActive();

  // 5 frees only a tool kept for it.
  auto kept = tool::MakeTool<test_support::TLogTool>();
  const tool::ToolId keptId = kept->Id();
  tool::KeepUntilFreed(std::move(kept));
  run(5, seven->Id());
  EXPECT_NE(tool::FindTool(seven->Id()), nullptr);
  run(5, keptId);
  EXPECT_EQ(tool::FindTool(keptId), nullptr);

  // 1 closes the control window.
  run(1, 0);
  EXPECT_FALSE(desktop().Window(session::State().ControlWindowHandle));
}

// The hook library's reports arrive as posted messages any program can send:
// each command takes only the codes it carries, at both edges of each range,
// and a locked move only as long as the virtual screen (here 2304 x 1024,
// with a monitor left of and above the primary one) allows.
platform::sim::DesktopOptions LeftMonitorAbove() {
  platform::sim::DesktopOptions o;
  o.extraMonitors = {{-1280, -200, 0, 824}};
  return o;
}

class CommandCodeRangeTest : public SimTest {
 protected:
  CommandCodeRangeTest() : SimTest(LeftMonitorAbove()) {}
};

TEST_F(CommandCodeRangeTest, EachReportTakesOnlyItsOwnCodes) {
  test_support::RegisterTestKinds();
  StartProgram();
  ASSERT_EQ(session::Screens().VirtualScreen, (platform::Rect{-1280, -200, 1024, 824}));
  struct Case {
    int command;
    std::int64_t lParam;
    bool accepted;
  } cases[] = {
      {101, 3079, false}, {101, 3080, true},  {101, 3081, true},  {101, 3082, false}, {101, 3089, false},
      {101, 3090, true},  {101, 3097, true},  {101, 3098, false}, {101, 3001, false}, {101, 7, false},
      {102, 3000, false}, {102, 3001, true},  {102, 3003, true},  {102, 3004, false}, {102, 3009, false},
      {102, 3010, true},  {102, 3013, true},  {102, 3014, false}, {102, 3019, false}, {102, 3020, true},
      {102, 3027, true},  {102, 3028, false}, {102, 3090, false}, {103, 3099, false}, {103, 3100, true},
      {103, 3867, true},  {103, 3868, false}, {103, 205, false},  {103, -3100, false},
      {124, 0, false},    {124, 1, true},     {124, -2304, true}, {124, 2304, true},  {124, 2305, false},
      {124, -2305, false}, {125, 1024, true}, {125, -1024, true}, {125, 1025, false}, {125, -1025, false},
      {125, std::int64_t{1} << 32, false},
  };
  const std::string refused = " ignored (not a code of this command)";
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.command) + (c.lParam ? " " + std::to_string(c.lParam) : "");
    desktop().Send(-1, session::State().ControlWindowHandle,
                   {shared::InternalCommand, static_cast<std::uint64_t>(c.command), c.lParam});
    auto notes = trace().Of("command");
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back() == what + refused, !c.accepted) << notes.back();
  }
}

TEST_F(ControlWindowTest, HotspotAndShakeReportsWaitForIdleAndDueActivations) {
  StartProgram();
  Bind(3090, tool::MakeTool<test_support::TLogTool>());
  auto other = tool::MakeTool<test_support::TLogTool>();
  // A delayed activation due within the next second holds code 101 back.
  tool::SetPendingActivation(*other, desktop().TickCount() + 900);
  Command(101, 3090);
  EXPECT_EQ(LastCommandNote(), "101 3090 ignored");
  tool::State().PendingActivationTime = desktop().TickCount() + 1500;
  Command(101, 3090);
  EXPECT_EQ(LastCommandNote(), "101 3090 handled");
  ASSERT_NE(tool::ActiveTool(), nullptr);
  // A tool runs now: 101 and 104 no longer dispatch, 103 always does.
  Command(101, 3090);
  EXPECT_EQ(LastCommandNote(), "101 3090 ignored");
  Command(104, 3090);
  EXPECT_EQ(LastCommandNote(), "104 3090 ignored");
  Command(103, 3100);
  EXPECT_EQ(LastCommandNote(), "103 3100 handled");
}

TEST_F(ControlWindowTest, MouseReportBringsBackTheLastForeignWindow) {
  StartProgram();
  auto editor = ForeignWindow("NOTEPAD", {0, 0, 800, 600});
  desktop().SetForegroundRaw(editor);
  desktop().AdvanceBy(63);
  ASSERT_EQ(session::State().LastForeignWindow, editor);
  // The click that made the report went to the desktop, which tracking ignores.
  desktop().SetForegroundRaw(desktop().shellDesktop());
  Bind(3020, tool::MakeTool<test_support::TLogTool>());
  std::uint64_t before = desktop().Elapsed();
  Command(102, 3020);
  EXPECT_GE(desktop().Elapsed() - before, 100u);  // the 100 ms wait ran on the virtual clock
  EXPECT_EQ(desktop().foreground(), editor);
  EXPECT_EQ(LastCommandNote(), "102 3020 handled");
}

TEST_F(ControlWindowTest, ForegroundTrackingKeepsOnlyForeignProgramWindows) {
  StartProgram();
  auto editor = ForeignWindow("NOTEPAD", {0, 0, 800, 600});
  auto tick = [&](platform::WindowHandle w) {
    desktop().SetForegroundRaw(w);
    desktop().AdvanceBy(63);  // one beat of the 50 ms timer, which the 15.6 ms clock steps stretch to 62.5 ms
    return session::State().LastForeignWindow;
  };
  EXPECT_EQ(tick(editor), editor);
  EXPECT_EQ(tick(desktop().taskbarWindow()), editor);
  auto lowerTaskbar = ForeignWindow("shell_traywnd", {0, 700, 100, 768});
  EXPECT_EQ(tick(lowerTaskbar), editor);
  EXPECT_EQ(tick(desktop().desktopWindow()), editor);
  platform::WindowSpec own;
  own.className = "TPropertiesForm";
  own.owner = session::State().ControlWindowHandle;
  own.visible = true;
  auto ownWindow = process().Create(own, nullptr);
  EXPECT_EQ(tick(ownWindow), editor);
  EXPECT_EQ(tick(session::State().ControlWindowHandle), editor);
  auto slides = ForeignWindow("screenClass", {0, 0, 1024, 768});
  EXPECT_EQ(tick(slides), slides);
  desktop().DestroyWindow(slides);
  EXPECT_EQ(tick(desktop().desktopWindow()), platform::WindowHandle{});
}

// What each step of the shutdown finds done, seen from the parts themselves:
// the tool ends while everything still exists, the remote library goes, the
// hooks are quietened before they are removed, the forms are gone, the block
// is unmapped before the tools are freed.
struct ShutdownWitness {
  std::vector<std::string> log;
};
ShutdownWitness* witness = nullptr;

std::string Present(bool b) { return b ? "yes" : "no"; }

class TWitnessTool : public test_support::TLogTool {
 public:
  tool::ToolPtr Clone() const override { return tool::MakeTool<TWitnessTool>(); }
  void Stop() override {
    TLogTool::Stop();
    if (witness)
      witness->log.push_back("tool stops: block " + Present(app::HookData()) + ", catalogue " +
                             Present(catalogue::Catalogue()) + ", its trigger " +
                             Present(triggers::TriggerAt(3001)));
  }
  ~TWitnessTool() override {
    if (witness) witness->log.push_back("tool freed: block " + Present(app::HookData()));
  }
};

class WitnessHooks final : public shared::HookLibrary {
 public:
  void InstallHooks() override {}
  void RemoveHooks() override {
    witness->log.push_back("hooks removed: tool-active flag " + std::to_string(app::HookData()->ToolActive) +
                           ", message windows " + Present(forms::TMsgForm::AnyOpen()) + ", tool " +
                           Present(tool::ActiveTool()));
  }
  std::uint32_t StartHiResTimer(std::uint32_t, std::uint32_t, std::uint64_t) override { return 0; }
  void StopHiResTimer() override {}
};

class WitnessRemote final : public shared::RemoteLibrary {
 public:
  int InitRemote(std::uint64_t) override { return 0; }
  int TerminateRemote() override {
    witness->log.push_back("remote terminated: tool " + Present(tool::ActiveTool()));
    return 1;
  }
};

TEST_F(ControlWindowTest, ShutdownEndsTheActiveToolBeforeFreeingAnything) {
  ShutdownWitness seen;
  witness = &seen;
  WitnessHooks hooks;
  WitnessRemote remote;
  LambdaTimeline timeline;
  timeline.At(4000, [&] {
    auto tool = tool::MakeTool<TWitnessTool>();
    tool->UCap = "running";
    Bind(3001, std::move(tool));
    triggers::FireEvent(3001);
    forms::ShowMessage("still open", false);
  });
  timeline.At(4500, [&] {
    ASSERT_NE(tool::ActiveTool(), nullptr);
    EXPECT_TRUE(tool::ActiveTool()->Running);
    desktop().Post(-1, session::State().ControlWindowHandle, {shared::QuitMessage, 1, 0});
  });
  desktop().SetTimeline(&timeline);
  desktop().RegisterProgram("Velmora.exe", [&](platform::sim::SimProcess&) {
    app::Program program(hooks, nullptr, &remote);
    return program.Run();
  });
  EXPECT_EQ(desktop().RunProgram("Velmora.exe", {}), 0);
  desktop().SetTimeline(nullptr);
  witness = nullptr;
  std::vector<std::string> expected = {
      "tool stops: block yes, catalogue yes, its trigger yes",
      "remote terminated: tool no",
      "hooks removed: tool-active flag 1, message windows no, tool no",
      "tool freed: block no",
  };
  EXPECT_EQ(seen.log, expected);
  EXPECT_FALSE(desktop().MappingExists(shared::SharedDataName));
}

TEST_F(ControlWindowTest, SecondCopyAsksTheFirstToShowItselfAndEnds) {
  LambdaTimeline timeline;
  int secondCode = -1;
  timeline.At(500, [&] { secondCode = desktop().RunProgram("Velmora.exe", {}); });  // during start-up
  timeline.At(4000, [&] { secondCode = desktop().RunProgram("Velmora.exe", {}); });
  timeline.At(4100, [&] { desktop().Post(-1, session::State().ControlWindowHandle, {shared::QuitMessage, 1, 0}); });
  desktop().SetTimeline(&timeline);
  desktop().RegisterProgram("Velmora.exe", [](platform::sim::SimProcess&) { return test_support::RunVelmora(); });
  desktop().RunProgram("Velmora.exe", {});
  desktop().SetTimeline(nullptr);
  EXPECT_EQ(secondCode, 0);
  auto commands = trace().Of("command");
  std::vector<std::string> expected = {"126 dropped (starting)", "126 handled"};
  EXPECT_EQ(commands, expected);
  // The second copies created no window of their own.
  EXPECT_EQ(trace().Of("startup").size(), 3u);  // two refusals and one message loop
}

// A block of the shared name that no running copy stands behind: a program
// holds one that the last copy left, or made the name first. Velmora starts,
// takes the block over and says so; nobody is sent command 126.
class TakeOverTest : public SimTest {
 protected:
  // Another program makes the block (of the given size) and keeps it.
  shared::MouseHookSharedData* Squat(std::uint32_t size, platform::WindowHandle named) {
    other_ = &desktop().CreateProcess("squatter.exe", {});
    platform::ScopedPlatform bind(*other_);
    mapping_ = other_->CreateMapping(shared::SharedDataName, size).handle;
    auto* d = reinterpret_cast<shared::MouseHookSharedData*>(other_->MapView(mapping_, size));
    if (d && size >= shared::SharedDataSize) {
      d->ControlWindow = static_cast<std::int32_t>(named.value);
      d->MainProcessId = 4242;
      d->CursorLocked = d->SwallowAllMouse = d->DirectInputActive = d->ToolActive = 1;
    }
    return d;
  }
  std::size_t CommandsTo(platform::WindowHandle w) {
    std::size_t n = 0;
    if (auto* win = desktop().Window(w))
      for (const auto& m : win->received) n += m.msg == shared::InternalCommand;
    return n;
  }
  void ExpectTakenOver() {
    const shared::MouseHookSharedData* d = app::HookData();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(static_cast<std::uint64_t>(d->ControlWindow), session::State().ControlWindowHandle.value);
    EXPECT_EQ(d->MainProcessId, process().CurrentProcess());
    EXPECT_EQ(d->CursorLocked + d->SwallowAllMouse + d->DirectInputActive + d->ToolActive, 0);
    EXPECT_EQ(trace().Of("startup").size(), 1u);
  }
  platform::sim::SimProcess* other_ = nullptr;
  platform::MappingHandle mapping_;
};

TEST_F(TakeOverTest, ABlockNamingAWindowThatIsGoneIsTakenOver) {
  platform::WindowHandle gone = ForeignWindow("TMainForm", {0, 0, 10, 10});
  desktop().DestroyWindow(gone);
  Squat(shared::SharedDataSize, gone);
  StartProgram();
  ExpectTakenOver();
}

TEST_F(TakeOverTest, ABlockNamingAnotherProgramsWindowIsTakenOver) {
  platform::WindowHandle notepad = ForeignWindow("NOTEPAD", {0, 0, 300, 200});
  Squat(shared::SharedDataSize, notepad);
  StartProgram();
  ExpectTakenOver();
  EXPECT_EQ(CommandsTo(notepad), 0u);
  EXPECT_TRUE(trace().Contains("no running copy of this program; taken over"));
}

TEST_F(TakeOverTest, ABlockTooSmallToUseLeavesTheProgramWithoutOne) {
  Squat(16, {});
  StartProgram();
  EXPECT_EQ(app::HookData(), nullptr);
  EXPECT_TRUE(trace().Contains("cannot be mapped"));
}

TEST_F(ControlWindowTest, BatchModeQuitsTwoSecondsAfterTheFormsOpen) {
  LambdaTimeline timeline;
  timeline.At(60000, [] {});  // keeps the clock going; the program must end long before
  desktop().SetTimeline(&timeline);
  desktop().RegisterProgram("Velmora.exe", [](platform::sim::SimProcess&) { return test_support::RunVelmora(); });
  desktop().RunProgram("Velmora.exe", {"/REMOVEUNUSEDHELPFILES", "-SPLASH=1"});
  // The forms open after the splash time (1 s); the quit comes 2 s later, on a 50 ms tick.
  EXPECT_GE(desktop().Elapsed(), 3000u);
  EXPECT_LE(desktop().Elapsed(), 3100u);
  EXPECT_TRUE(trace().Contains("command 1 handled"));
  EXPECT_FALSE(trace().Contains("profile loaded"));  // batch mode loads no profile
  desktop().SetTimeline(nullptr);
}

TEST_F(ControlWindowTest, SessionEndQueriesSaveAndACancelledLogOffKeepsRunning) {
  StartProgram();
  auto w = session::State().ControlWindowHandle;
  EXPECT_EQ(desktop().Send(-1, w, {platform::msg::QueryEndSession, 0, 0}), 1);
  EXPECT_TRUE(app::State().SystemShuttingDown);
  EXPECT_TRUE(desktop().Window(w) != nullptr);
  desktop().Send(-1, w, {platform::msg::EndSession, 0, 0});
  EXPECT_TRUE(desktop().Window(w) != nullptr);  // log-off cancelled: still running
  desktop().Send(-1, w, {platform::msg::EndSession, 1, 0});
  EXPECT_TRUE(desktop().Window(w) == nullptr);
  EXPECT_TRUE(process().quitRequested());
}

TEST_F(ControlWindowTest, QuitMessageNeedsWParamOne) {
  StartProgram();
  auto w = session::State().ControlWindowHandle;
  desktop().Send(-1, w, {shared::QuitMessage, 0, 0});
  EXPECT_TRUE(desktop().Window(w) != nullptr);
  desktop().Send(-1, w, {shared::QuitMessage, 1, 0});
  EXPECT_TRUE(desktop().Window(w) == nullptr);
}

TEST_F(ControlWindowTest, DeviceButtonMessagesFireByTheButtonsMode) {
  StartProgram();
  platform::WindowHandle w = session::State().ControlWindowHandle;
  auto button = [&](bool down, std::uint64_t code) {
    desktop().Send(-1, w, {down ? shared::DeviceButtonDownMessage : shared::DeviceButtonUpMessage, code, 0});
  };
  auto click = tool::MakeTool<test_support::TLogTool>();
  click->UCap = "click";
  Bind(7, std::move(click));
  auto hold = tool::MakeTool<test_support::TLogTool>();
  hold->UCap = "hold";
  Bind(104, std::move(hold));
  triggers::TriggerAt(104)->ButtonMode = 2;
  auto endActive = [] {
    tool::ActiveTool()->Deactivate();
    tool::State().ActiveTool = nullptr;
  };

  button(true, 7);
  ASSERT_NE(tool::ActiveTool(), nullptr);
  EXPECT_EQ(tool::ActiveTool()->UCap, "click");
  button(false, 7);
  endActive();

  // Hold mode: while down the pointer is frozen on its pixel and the hooks
  // swallow the mouse; the tool fires at the release.
  desktop().cursor = {300, 200};
  button(true, 104);
  EXPECT_EQ(tool::ActiveTool(), nullptr);
  EXPECT_EQ(app::HookData()->SwallowAllMouse, 1);
  EXPECT_EQ(desktop().cursorClip, (platform::Rect{300, 200, 301, 201}));
  button(false, 104);
  EXPECT_EQ(app::HookData()->SwallowAllMouse, 0);
  EXPECT_FALSE(desktop().cursorClip.has_value());
  ASSERT_NE(tool::ActiveTool(), nullptr);
  EXPECT_EQ(tool::ActiveTool()->UCap, "hold");
  endActive();

  // Codes that are no byte, and every button while closing, do nothing.
  button(true, 0);
  button(true, 300);
  EXPECT_EQ(tool::ActiveTool(), nullptr);
  app::State().Closing = true;
  button(true, 7);
  EXPECT_EQ(tool::ActiveTool(), nullptr);
  app::State().Closing = false;
}

// The swipe button end to end: the device's media and swipe buttons have
// their modes from the start; a press captures the mouse, the motion draws the
// arrow, and the release fires the direction's tool through command 104.
TEST_F(ControlWindowTest, SwipeButtonFiresTheDirectionsToolAtItsRelease) {
  StartProgram();
  struct Mode {
    int code, mode;
  } modes[] = {{104, 2}, {105, 1}, {106, 2}};
  for (const auto& m : modes) {
    ASSERT_NE(triggers::TriggerAt(m.code), nullptr) << m.code;
    EXPECT_EQ(triggers::TriggerAt(m.code)->ButtonMode, m.mode) << m.code;
  }
  EXPECT_EQ(triggers::TriggerAt(103), nullptr);
  EXPECT_EQ(triggers::TriggerAt(107), nullptr);
  auto right = tool::MakeTool<test_support::TLogTool>();
  right->UCap = "right";
  Bind(3022, std::move(right));
  platform::WindowHandle w = session::State().ControlWindowHandle;
  auto button = [&](bool down) {
    desktop().Send(-1, w, {down ? shared::DeviceButtonDownMessage : shared::DeviceButtonUpMessage, 105, 0});
  };

  desktop().cursor = {300, 200};
  button(true);
  EXPECT_EQ(app::HookData()->DirectInputActive, 1);
  EXPECT_EQ(desktop().cursorClip, (platform::Rect{300, 200, 301, 201}));
  platform::sim::MoveMouseRelative(desktop(), {450, 30});
  desktop().AdvanceBy(100);
  EXPECT_EQ(trace().Of("swipe"), std::vector<std::string>{"arrow 3022"});
  EXPECT_EQ(tool::ActiveTool(), nullptr);
  button(false);
  desktop().DispatchAll();
  EXPECT_EQ(app::HookData()->DirectInputActive, 0);
  EXPECT_FALSE(desktop().cursorClip.has_value());
  EXPECT_EQ(trace().Of("swipe"), (std::vector<std::string>{"arrow 3022", "arrow 3022"}));  // drawn, then erased
  EXPECT_TRUE(trace().Contains("command 104 3022 handled"));
  ASSERT_NE(tool::ActiveTool(), nullptr);
  EXPECT_EQ(tool::ActiveTool()->UCap, "right");
  tool::ActiveTool()->Deactivate();

  // Without a relative reader the user is told, and nothing else happens.
  desktop().mouseCounts.available = false;
  button(true);
  button(false);
  desktop().DispatchAll();
  EXPECT_EQ(trace().Of("message").back(), "DirectX is either unavailable or not installed.");
  EXPECT_FALSE(desktop().cursorClip.has_value());
  EXPECT_EQ(tool::ActiveTool(), nullptr);
}

// A HoldToRun tool on a hold-mode button, pressed while another tool runs:
// its activation waits for the other to finish ending. Let go before then,
// the waiting activation is called off and the tool never starts.
TEST_F(ControlWindowTest, HoldToRunButtonLetGoBeforeItsDeferredStartCancelsIt) {
  StartProgram();
  auto running = tool::MakeTool<test_support::TLogTool>();
  running->UCap = "running";
  Bind(7, std::move(running));
  auto held = tool::MakeTool<test_support::TLogTool>();
  held->UCap = "held";
  held->HoldToRun = true;
  Bind(106, std::move(held));
  platform::WindowHandle w = session::State().ControlWindowHandle;
  auto button = [&](bool down, std::uint64_t code) {
    desktop().Send(-1, w, {down ? shared::DeviceButtonDownMessage : shared::DeviceButtonUpMessage, code, 0});
  };
  button(true, 7);
  button(false, 7);
  desktop().AdvanceBy(1);
  ASSERT_EQ(tool::ActiveTool()->UCap, "running");
  ToolLog().clear();
  button(true, 106);
  EXPECT_EQ(ToolLog(), std::vector<std::string>{"stop running"});
  ASSERT_EQ(tool::State().PendingActivation, triggers::TriggerAt(106)->Tool->Id());
  button(false, 106);
  EXPECT_EQ(tool::State().PendingActivation, 0u);
  desktop().AdvanceBy(2000);
  EXPECT_EQ(ToolLog(), std::vector<std::string>{"stop running"});
  EXPECT_EQ(tool::ActiveTool(), nullptr);
}

TEST_F(ControlWindowTest, HookBlockHoldsTheControlWindowAndInitialValues) {
  StartProgram();
  ASSERT_NE(app::HookData(), nullptr);
  EXPECT_EQ(static_cast<std::uint64_t>(app::HookData()->ControlWindow), session::State().ControlWindowHandle.value);
  EXPECT_EQ(app::HookData()->LastSwallowedKey, shared::NoSwallowedKey);
  EXPECT_EQ(app::HookData()->ToolActive, 0);
  EXPECT_EQ(app::HookData()->SideInsetX, session::Screens().VirtualScreen.Width() / 4);
}

}  // namespace

// Pending work across the 32-bit wrap of the tick count.
namespace {
class WrapTest : public SimTest {
 protected:
  static platform::sim::DesktopOptions NearWrap() {
    platform::sim::DesktopOptions o;
    o.startTick = 0xFFFFFC00u;  // wraps about a second after the start
    return o;
  }
  WrapTest() : SimTest(NearWrap()) {}
};

TEST_F(WrapTest, PendingActivationFiresOnceItsTimeHasPassedAcrossTheWrap) {
  test_support::RegisterTestKinds();
  StartProgram();
  triggers::GetOrCreateTrigger(3001);
  triggers::BindTool(3001, tool::MakeTool<test_support::TLogTool>());
  tool::TTool* tool = triggers::TriggerAt(3001)->Tool.get();
  tool::SetPendingActivation(*tool, desktop().TickCount() + 2000);  // due after the wrap
  desktop().AdvanceBy(500);
  EXPECT_EQ(tool::ActiveTool(), nullptr) << "fired early: the due time looked past";
  desktop().AdvanceBy(1700);
  EXPECT_EQ(tool::ActiveTool(), tool);
}
}  // namespace
