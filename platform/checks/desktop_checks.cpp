// The shell's desktop windows and the foreground lock.
#include <string>

#include "platform/checks/checks.h"
#include "platform/platform.h"

namespace platform::checks {
namespace {

bool StandsForDesktop(WindowSystem& ws, WindowHandle w) {
  const std::string cls = ws.ClassOf(w);
  return w && w != ws.Desktop() && (cls == "Progman" || cls == "WorkerW");
}

std::string Described(WindowSystem& ws, WindowHandle w) {
  if (!w) return "no window";
  if (w == ws.Desktop()) return "the desktop window";
  return "a window of class \"" + ws.ClassOf(w) + "\"";
}

WindowHandle OurWindow(WindowSystem& ws) {
  WindowSpec s;
  s.className = "TVelmoraCheckLock";
  s.caption = "Lock";
  s.bounds = {-10000, -10000, -9900, -9950};
  s.visible = true;
  return ws.Create(s, nullptr);
}

}  // namespace

void CheckShellDesktop(Stage& stage, Verdicts& verdicts) {
  Group g(verdicts, "platform shell desktop");
  auto& ws = os().windows();
  // What a program meets over the empty desktop and with the desktop in
  // front: the shell's Progman (or its WorkerW once the desktop was shown).
  const WindowHandle under = ws.TopLevelAt(stage.EmptySpot());
  stage.ClickDesktop();
  const WindowHandle front = ws.Foreground();
  const WindowHandle progman = ws.Find("Progman", "");
  if (stage.LacksShellDesktop()) {
    g.Note("over the empty desktop " + Described(ws, under) + ", in front " + Described(ws, front) +
           (progman ? ", a Progman window exists" : ", no Progman window"));
    return;
  }
  g.Expect(progman && ws.ClassOf(progman) == "Progman", "no top-level Progman window");
  g.Expect(StandsForDesktop(ws, under), "over the empty desktop lies " + Described(ws, under));
  g.Expect(StandsForDesktop(ws, front), "with the desktop in front the foreground is " + Described(ws, front));
}

void CheckForegroundLock(Stage& stage, Verdicts& verdicts) {
  Group g(verdicts, "platform foreground lock");
  auto& ws = os().windows();
  const std::uint32_t me = ws.CurrentThread();
  const WindowHandle mine = OurWindow(ws);
  g.Expect(ws.SetForeground(mine) && ws.Foreground() == mine, "our window did not take the foreground at first");

  // In front, the time-out is ours to change, for everyone.
  const std::uint32_t saved = ws.ForegroundLockTimeout();
  ws.SetForegroundLockTimeout(saved + 4321);
  g.Expect(ws.ForegroundLockTimeout() == saved + 4321, "the foreground process could not change the lock time-out");
  ws.SetForegroundLockTimeout(saved);
  g.Expect(ws.ForegroundLockTimeout() == saved, "the lock time-out was not put back");

  g.Expect(!ws.AttachInput(me, me, true), "a thread attached its input to itself");
  g.Expect(!ws.AttachInput(me, 0x7FFFFFF0u, true), "input attached to a thread that does not exist");

  const WindowHandle foreign = stage.ForeignWindowInFront();
  g.Expect(foreign && ws.Foreground() == foreign, "no other program's window in front to check against");
  if (foreign && ws.Foreground() == foreign) {
    const std::uint32_t theirs = ws.ThreadOf(foreign);
    g.Expect(theirs != me && ws.ProcessOf(foreign) != ws.CurrentProcess(),
             "the window in front is not another program's");
    g.Expect(!ws.AttachInput(me, theirs, false), "detaching input that was never attached succeeded");

    // In the background: neither the foreground nor the time-out may change.
    const bool took = ws.SetForeground(mine);
    const WindowHandle after = ws.Foreground();
    ws.SetForegroundLockTimeout(0);
    const std::uint32_t timeout = ws.ForegroundLockTimeout();
    if (stage.LacksForegroundLock()) {
      g.Note(std::string("a background process's request ") + (took ? "was granted" : "was refused") +
             ", then the foreground was " + (after == mine ? "ours" : "theirs") + "; its time-out of 0 " +
             (timeout == 0 ? "was set" : "was refused"));
      ws.SetForegroundLockTimeout(saved);
      if (after == mine) ws.SetForeground(foreign);
    } else {
      g.Expect(!took && after == foreign, "a background process took the foreground");
      g.Expect(timeout == saved, "a background process changed the lock time-out");
    }

    // Attached to the thread in front, its input state is ours: the request goes through.
    if (ws.Foreground() == foreign) {
      g.Expect(ws.AttachInput(me, theirs, true), "attaching input to the foreground thread failed");
      g.Expect(ws.SetForeground(mine) && ws.Foreground() == mine,
               "attached to the foreground thread, the request was still refused");
      g.Expect(ws.AttachInput(me, theirs, false), "detaching input failed");
    }
  }
  stage.CloseForeignWindow();
  ws.Destroy(mine);
  g.Expect(ws.ForegroundLockTimeout() == saved, "the lock time-out was left changed");
}

}  // namespace platform::checks
