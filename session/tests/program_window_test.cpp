// Bringing a window to the front from the background, as Windows' foreground
// lock allows it: the plain request is refused, borrowing the foreground
// thread's input works, and where that is refused too (the program in front
// runs elevated) the lock time-out cannot be lifted from the background either.
#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_process.h"
#include "session/program_window.h"
#include "test_support/sim_fixture.h"

namespace {

class ForceForegroundTest : public test_support::SimTest {
 protected:
  explicit ForceForegroundTest(platform::sim::DesktopOptions options = {}) : SimTest(std::move(options)) {
    editor = ForeignWindow("NOTEPAD", {0, 0, 800, 600});
    slides = ForeignWindow("screenClass", {0, 0, 1024, 768});
    desktop().SetForegroundRaw(editor);  // the presenter works in the editor
    desktop().trace().Clear();
  }
  platform::sim::SimProcess& EditorProcess() { return *desktop().Process(desktop().Window(editor)->process); }
  bool Refused(const std::string& what) { return desktop().trace().Contains(what); }
  platform::WindowHandle editor, slides;
};

TEST_F(ForceForegroundTest, FromTheBackgroundItBorrowsTheForegroundThreadsInputAndGivesItBack) {
  const std::uint32_t timeout = desktop().foregroundLockTimeout;
  session::ForceForeground(slides);
  EXPECT_EQ(desktop().foreground(), slides);
  EXPECT_TRUE(Refused("foreground refused screenClass"));  // the plain request met the lock first
  EXPECT_FALSE(process().AttachedTo(process().ThreadOf(editor)));
  EXPECT_EQ(desktop().foregroundLockTimeout, timeout);
}

TEST_F(ForceForegroundTest, WhenAttachingIsRefusedTheLockTimeOutPathIsTriedAndChangesNothing) {
  EditorProcess().elevated = true;
  const std::uint32_t timeout = desktop().foregroundLockTimeout;
  session::ForceForeground(slides);
  EXPECT_TRUE(Refused("attach input refused"));
  EXPECT_TRUE(Refused("foreground lock time-out refused"));
  EXPECT_EQ(desktop().foreground(), editor);
  EXPECT_EQ(desktop().foregroundLockTimeout, timeout);
}

// Up to Windows XP any process may change the lock's time-out: there the last
// fallback lifts it for a moment, and must put the user's value back.
class ForceForegroundWhereTheTimeOutIsUnguardedTest : public ForceForegroundTest {
 protected:
  ForceForegroundWhereTheTimeOutIsUnguardedTest() : ForceForegroundTest(Unguarded()) {}
  static platform::sim::DesktopOptions Unguarded() {
    platform::sim::DesktopOptions o;
    o.lockGuardsItsTimeOut = false;
    return o;
  }
};

TEST_F(ForceForegroundWhereTheTimeOutIsUnguardedTest, WhenAttachingIsRefusedTheTimeOutIsLiftedAndPutBack) {
  EditorProcess().elevated = true;
  desktop().foregroundLockTimeout = 123457;  // the user's own setting
  session::ForceForeground(slides);
  EXPECT_TRUE(Refused("attach input refused"));
  EXPECT_FALSE(Refused("foreground lock time-out refused"));
  EXPECT_EQ(desktop().foreground(), slides);
  EXPECT_EQ(desktop().foregroundLockTimeout, 123457u);
  // With the time-out back, the lock holds again for a program in the background.
  EXPECT_FALSE(EditorProcess().SetForeground(editor));
}

TEST_F(ForceForegroundTest, AMinimizedWindowIsRestoredAndAWindowInFrontIsLeftAlone) {
  process().Show(slides, platform::ShowCommand::Minimize);
  session::ForceForeground(slides);
  EXPECT_EQ(desktop().foreground(), slides);
  EXPECT_FALSE(process().IsMinimized(slides));
  desktop().trace().Clear();
  session::ForceForeground(slides);
  EXPECT_FALSE(Refused("refused"));
  session::ForceForeground(platform::WindowHandle{0x4242});  // no window: nothing happens
  EXPECT_EQ(desktop().foreground(), slides);
}

// The desktop, the shell's windows that stand for it and every taskbar are
// not programs the presenter works in.
TEST_F(ForceForegroundTest, TheDesktopAndTheTaskbarsAreNoProgramWindows) {
  EXPECT_TRUE(session::IsDesktopOrTaskbar(desktop().desktopWindow()));
  EXPECT_TRUE(session::IsDesktopOrTaskbar(desktop().shellDesktop()));
  EXPECT_TRUE(session::IsDesktopOrTaskbar(desktop().shellWorker()));
  EXPECT_TRUE(session::IsDesktopOrTaskbar(desktop().taskbarWindow()));
  EXPECT_TRUE(session::IsDesktopOrTaskbar(ForeignWindow("shell_secondarytraywnd", {0, 0, 10, 10})));
  EXPECT_TRUE(session::IsDesktopOrTaskbar(ForeignWindow("PROGMAN", {0, 0, 10, 10})));
  EXPECT_FALSE(session::IsDesktopOrTaskbar(editor));
  EXPECT_FALSE(session::IsDesktopOrTaskbar(ForeignWindow("Progman2", {0, 0, 10, 10})));
}

}  // namespace
