// The key sender against the simulated desktop: the exact events it makes,
// in order, with the window that had the foreground at each; the redirect of
// bound mouse events; holds released on the clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "session/session_state.h"
#include "test_support/sim_fixture.h"
#include "tools/common/key_sender.h"
#include "triggers/a_trigger.h"

namespace {

using platform::sim::SimDesktop;
using tools::common::SendKeyCombination;

class KeySenderTest : public test_support::SimTest {
 protected:
  void SetUp() override {
    StartProgram();
    editor = ForeignWindow("NOTEPAD", {0, 0, 600, 400});
  }
  // The synthesized events as "down 0x10/0x2A" (virtual key and scan code) or
  // "mouse left down", each with the class of the foreground window it met.
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const SimDesktop::SynthesizedInput& e : desktop().synthesized()) {
      char text[64];
      if (e.keyboard)
        std::snprintf(text, sizeof text, "%s 0x%02X/0x%02X", e.up ? "up" : "down", e.virtualKey, e.scanCode);
      else
        std::snprintf(text, sizeof text, "mouse %s", MouseName(e.mouse));
      platform::sim::SimWindow* w = desktop().Window(e.foreground);
      out.push_back(std::string(text) + " @" + (w ? w->spec.className : "none"));
    }
    return out;
  }
  static const char* MouseName(platform::MouseAction a) {
    switch (a) {
      case platform::MouseAction::LeftDown: return "left down";
      case platform::MouseAction::LeftUp: return "left up";
      case platform::MouseAction::RightDown: return "right down";
      case platform::MouseAction::RightUp: return "right up";
      case platform::MouseAction::MiddleDown: return "middle down";
      case platform::MouseAction::MiddleUp: return "middle up";
    }
    return "?";
  }
  void Bind(int code) {
    triggers::GetOrCreateTrigger(code);
    triggers::BindTool(code, tool::MakeTool<tool::TBasicTool>());
  }
  platform::WindowHandle editor;
};

// Scan codes of the US layout (set 1): Shift 2A, Ctrl 1D, Alt 38, left Win 5B, F6 40.
TEST_F(KeySenderTest, SendsTheExactSequenceToTheTarget) {
  struct Case {
    const char* what;
    std::uint8_t modifiers, code;
    std::vector<std::string> events;
  } cases[] = {
      {"Ctrl+Shift+F6", 3, 0x75,
       {"down 0x10/0x2A", "down 0x11/0x1D", "down 0x75/0x40", "up 0x75/0x40", "up 0x11/0x1D", "up 0x10/0x2A"}},
      {"Start Menu: Win alone", 8, 0, {"down 0x5B/0x5B", "up 0x5B/0x5B"}},
      {"every modifier, no key", 15, 0,
       {"down 0x5B/0x5B", "down 0x10/0x2A", "down 0x11/0x1D", "down 0x12/0x38", "up 0x12/0x38", "up 0x11/0x1D",
        "up 0x10/0x2A", "up 0x5B/0x5B"}},
      {"left double click: four events, all while pressing", 0, 253,
       {"mouse left down", "mouse left up", "mouse left down", "mouse left up"}},
      {"Alt+left click", 4, 250, {"down 0x12/0x38", "mouse left down", "mouse left up", "up 0x12/0x38"}},
      {"right click", 0, 251, {"mouse right down", "mouse right up"}},
      {"middle click unbound", 0, 252, {"mouse middle down", "mouse middle up"}},
      {"middle double click unbound", 0, 254,
       {"mouse middle down", "mouse middle up", "mouse middle down", "mouse middle up"}},
      {"right double click unbound", 0, 255,
       {"mouse right down", "mouse right up", "mouse right down", "mouse right up"}},
  };
  for (const auto& c : cases) {
    desktop().SetForegroundRaw(desktop().taskbarWindow());
    desktop().ClearSynthesized();
    SendKeyCombination(editor, c.modifiers, c.code, 0);
    std::vector<std::string> want;
    for (const auto& e : c.events) want.push_back(e + " @NOTEPAD");
    EXPECT_EQ(Events(), want) << c.what;
  }
}

TEST_F(KeySenderTest, ARowOfTheKeyTableAndItsClamp) {
  // Row 0 with Shift+Ctrl presses and releases the modifiers only.
  tools::common::SendKeyRow(editor, 3, 0, 0);
  EXPECT_EQ(Events(), (std::vector<std::string>{"down 0x10/0x2A @NOTEPAD", "down 0x11/0x1D @NOTEPAD",
                                                "up 0x11/0x1D @NOTEPAD", "up 0x10/0x2A @NOTEPAD"}));
  desktop().ClearSynthesized();
  // Rows past the end are the last row, Scroll-Lock.
  tools::common::SendKeyRow(editor, 0, 200, 0);
  EXPECT_EQ(Events(), (std::vector<std::string>{"down 0x91/0x46 @NOTEPAD", "up 0x91/0x46 @NOTEPAD"}));
}

TEST_F(KeySenderTest, TheTargetReceivesTheKeysWithTheirScanCodes) {
  SendKeyCombination(editor, 2, 'C', 0);  // Ctrl+C
  const auto& got = desktop().Window(editor)->received;
  ASSERT_EQ(got.size(), 4u);
  struct Want {
    std::uint32_t msg;
    std::uint64_t vk;
    std::uint32_t scan;
    bool up;
  } want[] = {{0x100, 0x11, 0x1D, false}, {0x100, 'C', 0x2E, false}, {0x101, 'C', 0x2E, true}, {0x101, 0x11, 0x1D, true}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(got[i].msg, want[i].msg) << i;
    EXPECT_EQ(got[i].wParam, want[i].vk) << i;
    EXPECT_EQ((got[i].lParam >> 16) & 0xFF, want[i].scan) << i;
    EXPECT_EQ((got[i].lParam >> 31) & 1, want[i].up ? 1 : 0) << i;
  }
}

TEST_F(KeySenderTest, AGoneOrMissingTargetLeavesTheInputToTheFocus) {
  auto other = ForeignWindow("WORDPAD", {0, 0, 300, 300});
  desktop().SetForegroundRaw(other);
  desktop().DestroyWindow(editor);
  SendKeyCombination(editor, 0, 0x0D, 0);
  SendKeyCombination({}, 0, 0x0D, 0);
  EXPECT_EQ(Events(), (std::vector<std::string>{"down 0x0D/0x1C @WORDPAD", "up 0x0D/0x1C @WORDPAD",
                                                "down 0x0D/0x1C @WORDPAD", "up 0x0D/0x1C @WORDPAD"}));
}

// A middle click or a middle or right double click bound in the profile runs
// the bound tool through command 102 instead of being sent; modifiers are
// still pressed and released around it.
TEST_F(KeySenderTest, BoundMouseEventsAreRedirectedToTheirTriggers) {
  struct Case {
    std::uint8_t code;
    int event;
  } cases[] = {{252, 3010}, {254, 3012}, {255, 3002}};
  for (const auto& c : cases) {
    Bind(c.event);
    desktop().ClearSynthesized();
    trace().Clear();
    SendKeyCombination(editor, 1, c.code, 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"down 0x10/0x2A @NOTEPAD", "up 0x10/0x2A @NOTEPAD"})) << c.event;
    desktop().DispatchAll();
    EXPECT_TRUE(trace().Contains("command 102 " + std::to_string(c.event))) << c.event;
    triggers::DeleteTrigger(c.event);
  }
  // Bindings of the other events do not redirect the plain clicks.
  Bind(3010);
  desktop().ClearSynthesized();
  SendKeyCombination(editor, 0, 251, 0);
  SendKeyCombination(editor, 0, 253, 0);
  EXPECT_EQ(Events().size(), 6u);
  // A trigger without a tool is no binding.
  triggers::DeleteTrigger(3010);
  triggers::GetOrCreateTrigger(3010);
  desktop().ClearSynthesized();
  SendKeyCombination(editor, 0, 252, 0);
  EXPECT_EQ(Events(), (std::vector<std::string>{"mouse middle down @NOTEPAD", "mouse middle up @NOTEPAD"}));
}

TEST_F(KeySenderTest, AHoldReleasesOnTheClockAndOnlyOneIsOpen) {
  SendKeyCombination(editor, 2, 'A', 300);
  EXPECT_EQ(Events().size(), 2u);  // Ctrl and A down
  EXPECT_TRUE(tools::common::HoldOpen());
  // The hold ends on a window timer, which fires at a 15.6 ms step of the
  // clock: within one step of the 300 ms on either side.
  desktop().AdvanceBy(284);
  EXPECT_EQ(Events().size(), 2u);
  desktop().AdvanceBy(32);
  EXPECT_EQ(Events(), (std::vector<std::string>{"down 0x11/0x1D @NOTEPAD", "down 0x41/0x1E @NOTEPAD",
                                                "up 0x41/0x1E @NOTEPAD", "up 0x11/0x1D @NOTEPAD"}));
  EXPECT_FALSE(tools::common::HoldOpen());

  // A second combination while one is held releases the first before it presses.
  desktop().ClearSynthesized();
  SendKeyCombination(editor, 0, 'B', 500);
  desktop().AdvanceBy(100);
  SendKeyCombination(editor, 0, 'C', 0);
  EXPECT_EQ(Events(), (std::vector<std::string>{"down 0x42/0x30 @NOTEPAD", "up 0x42/0x30 @NOTEPAD",
                                                "down 0x43/0x2E @NOTEPAD", "up 0x43/0x2E @NOTEPAD"}));
  desktop().AdvanceBy(1000);
  EXPECT_EQ(Events().size(), 4u);  // nothing released twice
}

// Whether a middle click is redirected is decided at the press, and the
// release follows that decision even when the binding changes in between.
TEST_F(KeySenderTest, TheRedirectIsDecidedOnceAtThePress) {
  SendKeyCombination(editor, 0, 252, 200);
  Bind(3010);
  desktop().AdvanceBy(216);  // the hold's timer fires within a clock step of 200 ms
  EXPECT_EQ(Events(), (std::vector<std::string>{"mouse middle down @NOTEPAD", "mouse middle up @NOTEPAD"}));

  desktop().ClearSynthesized();
  SendKeyCombination(editor, 0, 252, 200);
  triggers::DeleteTrigger(3010);
  desktop().AdvanceBy(216);
  EXPECT_TRUE(Events().empty());
}

}  // namespace
