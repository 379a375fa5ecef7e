// The thread's message queue: posted messages, timers, the quit.
#include "platform/checks/checks.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace platform::checks {
namespace {

constexpr std::uint32_t Ping = msg::User + 0x6F;
constexpr std::uint32_t Work = msg::User + 0x70;

// Posts two messages around a quit from inside a handler, then (the second
// time) waits a minute processing messages.
class Poster final : public WindowProcedure {
 public:
  int pings = 0, timers = 0, works = 0;
  bool OnMessage(WindowHandle self, const Message& m, std::int64_t&) override {
    auto& ws = os().windows();
    if (m.msg == msg::Timer) ++timers;
    if (m.msg == Ping) ++pings;
    if (m.msg != Work) return m.msg == Ping || m.msg == msg::Timer;
    ++works;
    ws.Post(self, {Ping, 1, 0});
    ws.PostQuit(7);
    ws.Post(self, {Ping, 2, 0});
    const Tick before = os().clock().TickCount();
    ws.WaitProcessingMessages(60000);
    waited = os().clock().TickCount() - before;
    return true;
  }
  Tick waited = 0;
};

}  // namespace

void CheckMessageQueue(Verdicts& verdicts) {
  Group g(verdicts, "platform message loop");
  auto& ws = os().windows();
  Poster p;
  WindowSpec s;
  s.className = "TVelmoraCheckLoop";
  s.bounds = {-10000, -10000, -9900, -9950};
  const WindowHandle w = ws.Create(s, &p);
  g.Expect(ws.SetTimer(w, 1, 10), "SetTimer failed");
  ws.WaitProcessingMessages(300);
  g.Expect(p.timers > 0, "no WM_TIMER was handled while waiting");
  ws.KillTimer(w, 1);
  // The quit is taken only once nothing posted is left, even what was posted
  // after it; it ends the wait at once and stays for the loop that owns it.
  g.Expect(ws.Post(w, {Work, 0, 0}), "could not post");
  const int code = ws.RunMessageLoop();
  g.Expect(p.works == 1 && p.pings == 2, "the messages posted around the quit were not both handled before it (" +
                                             std::to_string(p.pings) + " of 2)");
  g.Expect(p.waited < 30000, "the quit did not end the wait");
  g.Expect(code == 7, "RunMessageLoop ended with " + std::to_string(code) + ", not the quit's code 7");
  ws.Destroy(w);
}

}  // namespace platform::checks
