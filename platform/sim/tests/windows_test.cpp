// Window z-order and the foreground lock: which window is at a point as
// windows are raised, hidden, minimized and made topmost, and who may change
// the foreground window.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/sim/tests/sim_desk.h"

namespace platform::sim::test {
namespace {

std::string Where(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

TEST(ZOrder, TheWindowAtAPointIsTheHighestVisibleOneWithTopmostWindowsAbove) {
  Desk d;
  SimProcess& ws = d.main;
  WindowHandle a = d.Open(d.main, {0, 0, 600, 600});
  WindowHandle t = d.Open(d.other, {500, 500, 700, 600}, nullptr, /*topmost=*/true);
  WindowHandle b = d.Open(d.main, {300, 300, 900, 768});  // newer than the topmost one, over the taskbar
  // Over nothing and with nothing else in front Windows answers with the
  // shell's Progman window, never with GetDesktopWindow's.
  const WindowHandle bar = d.desk.taskbarWindow(), desktop = d.desk.shellDesktop();
  ASSERT_NE(desktop, d.desk.desktopWindow());
  const Point overlap{350, 350}, onlyA{100, 100}, underT{550, 550}, onBar{800, 750}, bare{1000, 10};

  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::pair<Point, WindowHandle>> at;
    WindowHandle foreground;
  } steps[] = {
      {"as created", [] {},
       {{overlap, b}, {onlyA, a}, {underT, t}, {onBar, bar}, {bare, desktop}}, desktop},
      {"a brought to the top", [&] { ws.BringToTop(a); },
       {{overlap, a}, {underT, t}, {onBar, bar}}, desktop},
      {"a hidden", [&] { ws.Show(a, ShowCommand::Hide); },
       {{overlap, b}, {onlyA, desktop}}, desktop},
      {"a shown minimized", [&] { ws.Show(a, ShowCommand::Minimize); },
       {{overlap, b}, {onlyA, desktop}}, desktop},
      {"a restored", [&] { ws.Show(a, ShowCommand::Restore); },
       {{overlap, a}, {onlyA, a}}, desktop},
      {"b made topmost", [&] { ws.SetTopmost(b, true); },
       {{overlap, b}, {underT, b}, {onBar, b}, {onlyA, a}}, desktop},
      {"b no longer topmost", [&] { ws.SetTopmost(b, false); },
       {{overlap, b}, {underT, t}, {onBar, bar}}, desktop},
      {"a clicked by the user", [&] { d.desk.SetForegroundRaw(a); },
       {{overlap, a}, {underT, t}}, a},
      {"b destroyed", [&] { ws.Destroy(b); },
       {{Point{850, 400}, desktop}, {onBar, bar}}, a},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    for (const auto& [p, expected] : s.at) {
      SCOPED_TRACE(Where(p));
      EXPECT_EQ(ws.TopLevelAt(p), expected);
      EXPECT_EQ(d.other.TopLevelAt(p), expected);  // one desktop for every process
    }
    EXPECT_EQ(ws.Foreground(), s.foreground);
  }
}

// Windows owned by another are top-level windows on Windows: FindWindow finds
// them and the window at a point may be one (the toolbar over a slide show).
TEST(OwnedWindows, AreTopLevelWindowsToFindAndToHitTestAndTakeTheMouse) {
  Desk d;
  WindowHandle owner = d.Open(d.main, {0, 0, 400, 400}, nullptr, false, "TVelmoraForm");
  WindowSpec spec;
  spec.className = "TTabBar";
  spec.bounds = {100, 100, 200, 200};
  spec.visible = true;
  spec.owner = owner;
  WindowHandle owned = d.main.Create(spec, nullptr);
  EXPECT_EQ(d.main.Find("TTabBar", ""), owned);
  EXPECT_EQ(d.main.TopLevelAt({150, 150}), owned);
  EXPECT_EQ(d.main.TopLevelAt({300, 300}), owner);
  // Raising the owner keeps the owned window above it.
  d.main.BringToTop(owner);
  EXPECT_EQ(d.main.TopLevelAt({150, 150}), owned);
  // The mouse over it goes to it, not to its owner.
  Recorder rec(d.desk);
  WindowHandle pad = d.Open(d.main, {500, 500, 700, 700}, &rec, false, "TPad");
  spec.className = "TPadTip";
  spec.bounds = {520, 520, 560, 560};
  spec.owner = pad;
  Recorder tipRec(d.desk);
  d.main.Create(spec, &tipRec);
  d.desk.MoveMouse({530, 530});
  d.desk.PressButton(SimDesktop::Button::Left, true);
  d.desk.PressButton(SimDesktop::Button::Left, false);
  d.desk.DispatchAll();
  EXPECT_EQ(tipRec.TimesOf(msg::LButtonDown).size(), 1u);
  EXPECT_TRUE(rec.TimesOf(msg::LButtonDown).empty());
}

// The shell's own windows: Progman (and WorkerW once the user showed the
// desktop) answer for the empty desktop and stay at the bottom whatever has
// the foreground; every monitor besides the primary one has its own taskbar.
TEST(ShellWindows, TheDesktopIsProgmanOrWorkerWAtTheBottomAndEveryMonitorHasATaskbar) {
  DesktopOptions o;
  o.primaryMonitor = {0, 0, 1024, 768};
  o.extraMonitors = {{1024, 0, 2048, 768}, {-800, 0, 0, 600}};
  Desk d(o);
  EXPECT_EQ(d.main.Foreground(), d.desk.shellDesktop());
  EXPECT_EQ(d.main.ClassOf(d.desk.shellDesktop()), "Progman");
  EXPECT_EQ(d.main.ClassOf(d.desk.shellWorker()), "WorkerW");
  for (Point p : {Point{10, 10}, Point{1500, 10}, Point{-700, 10}}) {
    SCOPED_TRACE(Where(p));
    EXPECT_EQ(d.main.TopLevelAt(p), d.desk.shellDesktop());
  }
  WindowHandle editor = d.Open(d.other, {0, 0, 300, 300});
  d.desk.SetForegroundRaw(d.desk.shellWorker());  // the user shows the desktop
  EXPECT_EQ(d.main.Foreground(), d.desk.shellWorker());
  EXPECT_EQ(d.main.TopLevelAt({10, 10}), editor);  // it did not rise over the editor
  d.main.BringToTop(d.desk.shellDesktop());
  EXPECT_EQ(d.main.TopLevelAt({10, 10}), editor);
  ASSERT_EQ(d.desk.secondaryTaskbars().size(), 2u);
  EXPECT_EQ(d.main.TopLevelAt({1500, 760}), d.desk.secondaryTaskbars()[0]);
  EXPECT_EQ(d.main.TopLevelAt({-700, 590}), d.desk.secondaryTaskbars()[1]);
  EXPECT_EQ(d.main.ClassOf(d.desk.secondaryTaskbars()[1]), "Shell_SecondaryTrayWnd");
  EXPECT_EQ(d.main.TopLevelAt({500, 760}), d.desk.taskbarWindow());
  // A new layout: the secondary taskbars follow it.
  d.desk.SetMonitors({{0, 0, 1024, 768}});
  EXPECT_TRUE(d.desk.secondaryTaskbars().empty());
  EXPECT_FALSE(d.main.Find("Shell_SecondaryTrayWnd", ""));
}

// The foreground lock as Windows has it: a process may change the foreground
// when it owns the foreground window, when the foreground process started it,
// when it received the last input, when its input is attached to the
// foreground window's thread, when the lock time-out has passed since the last
// input (so a time-out of 0 lets everyone), or when the desktop does not
// enforce the lock.
struct Scene {
  explicit Scene(bool enforce) : d(Options(enforce)), slidesProcess(d.desk.CreateProcess("POWERPNT.EXE", {})) {
    mine = d.Open(d.main, {0, 0, 300, 300}, nullptr, false, "TVelmoraForm");
    mineToo = d.Open(d.main, {0, 0, 200, 200}, nullptr, false, "TVelmoraToolbar");
    slides = d.Open(slidesProcess, {0, 0, 1024, 768}, nullptr, false, "screenClass");
    editor = d.Open(d.other, {0, 0, 800, 600}, nullptr, false, "NOTEPAD");
    d.desk.SetForegroundRaw(editor);  // the user works in the editor
  }
  static DesktopOptions Options(bool enforce) {
    DesktopOptions o;
    o.enforceForegroundLock = enforce;
    return o;
  }
  Desk d;
  SimProcess& slidesProcess;
  WindowHandle mine, mineToo, slides, editor;
};

TEST(ForegroundLock, ABackgroundProcessChangesTheForegroundOnlyWhereTheLockLetsIt) {
  enum class Target { Mine, Slides, Editor };
  struct Case {
    const char* who;
    bool enforce;
    std::function<void(Scene&)> arrange;
    Target target;
    bool allowed;
  } cases[] = {
      {"a background process while the lock holds", true, [](Scene&) {}, Target::Mine, false},
      {"the same, for another program's window", true, [](Scene&) {}, Target::Slides, false},
      {"after the foreground process set the lock time-out to 0", true,
       [](Scene& s) { s.d.other.SetForegroundLockTimeout(0); }, Target::Mine, true},
      {"after it tried to set the lock time-out to 0 itself", true,
       [](Scene& s) { s.d.main.SetForegroundLockTimeout(0); }, Target::Mine, false},
      {"once the time-out has passed since the last input", true,
       [](Scene& s) { s.d.desk.AdvanceBy(s.d.desk.foregroundLockTimeout); }, Target::Mine, true},
      {"just before the time-out has passed", true,
       [](Scene& s) { s.d.desk.AdvanceBy(s.d.desk.foregroundLockTimeout - 1000); }, Target::Mine, false},
      {"after the user clicked one of its windows", true,
       [](Scene& s) {
         s.d.desk.RaiseToTop(s.mineToo);  // uncovered, not activated
         s.d.desk.MoveMouse({10, 10});
         s.d.desk.PressButton(SimDesktop::Button::Left, true);
         s.d.desk.PressButton(SimDesktop::Button::Left, false);
       },
       Target::Mine, true},
      {"when the foreground process started it", true,
       [](Scene& s) { s.d.main.parent = s.d.other.id(); }, Target::Mine, true},
      {"with its input attached to the foreground window's thread", true,
       [](Scene& s) { s.d.main.AttachInput(s.d.main.CurrentThread(), s.d.main.ThreadOf(s.editor), true); },
       Target::Mine, true},
      {"once that attachment is undone", true,
       [](Scene& s) {
         auto theirs = s.d.main.ThreadOf(s.editor);
         s.d.main.AttachInput(s.d.main.CurrentThread(), theirs, true);
         s.d.main.AttachInput(s.d.main.CurrentThread(), theirs, false);
       },
       Target::Mine, false},
      {"attached to a thread that is not the foreground's", true,
       [](Scene& s) { s.d.main.AttachInput(s.d.main.CurrentThread(), s.d.main.ThreadOf(s.slides), true); },
       Target::Mine, false},
      {"the foreground process, for another program's window", true,
       [](Scene& s) { s.d.desk.SetForegroundRaw(s.mineToo); }, Target::Slides, true},
      {"when the shell that started it is in front (the desktop)", true,
       [](Scene& s) { s.d.desk.SetForegroundRaw(s.d.desk.shellDesktop()); }, Target::Mine, true},
      {"on a desktop that does not enforce the lock", false, [](Scene&) {}, Target::Mine, true},
      {"for the window that is foreground already", true, [](Scene&) {}, Target::Editor, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    Scene s(c.enforce);
    c.arrange(s);
    WindowHandle target = c.target == Target::Mine ? s.mine : c.target == Target::Slides ? s.slides : s.editor;
    SimProcess& owner = c.target == Target::Mine ? s.d.main : c.target == Target::Slides ? s.slidesProcess : s.d.other;
    const WindowHandle before = s.d.desk.foreground();
    const std::vector<std::uint64_t> zBefore = s.d.desk.zOrder();
    s.d.desk.trace().Clear();

    EXPECT_EQ(s.d.main.SetForeground(target), c.allowed);
    auto notes = s.d.desk.trace().Of("window");
    bool refusedNote = std::find(notes.begin(), notes.end(),
                                 "foreground refused " + s.d.main.ClassOf(target)) != notes.end();
    if (c.allowed) {
      EXPECT_EQ(s.d.main.Foreground(), target);
      EXPECT_EQ(s.d.desk.zOrder().front(), target.value);  // raised as it takes the foreground
      EXPECT_EQ(owner.Active(), target);
      EXPECT_FALSE(refusedNote);
    } else {
      EXPECT_EQ(s.d.main.Foreground(), before);
      EXPECT_EQ(s.d.desk.zOrder(), zBefore);  // a refused call moves nothing
      EXPECT_TRUE(refusedNote);
    }
  }
}

// The lock time-out is one setting of the desktop: only a process that may
// change the foreground may change it, and then it changes for everyone.
TEST(ForegroundLock, OnlyAProcessThatMayTakeTheForegroundChangesTheTimeOutForEveryone) {
  Scene s(true);
  const std::uint32_t saved = s.d.main.ForegroundLockTimeout();
  EXPECT_NE(saved, 0u);
  s.d.desk.trace().Clear();
  s.d.main.SetForegroundLockTimeout(0);  // in the background: refused
  EXPECT_EQ(s.d.other.ForegroundLockTimeout(), saved);
  EXPECT_TRUE(s.d.desk.trace().Contains("foreground lock time-out refused"));
  s.d.other.SetForegroundLockTimeout(0);  // the editor is in front
  EXPECT_EQ(s.slidesProcess.ForegroundLockTimeout(), 0u);
  EXPECT_TRUE(s.slidesProcess.SetForeground(s.slides));
  s.slidesProcess.SetForegroundLockTimeout(saved);
  EXPECT_EQ(s.d.other.ForegroundLockTimeout(), saved);
  EXPECT_FALSE(s.d.main.SetForeground(s.mine));
  EXPECT_EQ(s.d.main.Foreground(), s.slides);
}

// Attaching input: to another program's thread it succeeds, except to one of
// a program running at a higher integrity level; never to itself or to a
// thread that does not exist. Detaching what was never attached fails.
TEST(ForegroundLock, AttachingInputCanFail) {
  Scene s(true);
  const std::uint32_t mine = s.d.main.CurrentThread();
  EXPECT_FALSE(s.d.main.AttachInput(mine, mine, true));
  EXPECT_FALSE(s.d.main.AttachInput(mine, 4242, true));
  EXPECT_FALSE(s.d.main.AttachInput(mine, s.d.main.ThreadOf(s.editor), false));
  s.d.other.elevated = true;
  EXPECT_FALSE(s.d.main.AttachInput(mine, s.d.main.ThreadOf(s.editor), true));
  EXPECT_FALSE(s.d.main.SetForeground(s.mine));
  s.d.other.elevated = false;
  EXPECT_TRUE(s.d.main.AttachInput(mine, s.d.main.ThreadOf(s.editor), true));
  EXPECT_TRUE(s.d.main.AttachInput(mine, s.d.main.ThreadOf(s.editor), false));
}

}  // namespace
}  // namespace platform::sim::test
