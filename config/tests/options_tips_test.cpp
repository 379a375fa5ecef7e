// The options dialog (taken over on OK only, the hold time's full range, the
// hooks told a dialog is open, on top while a tool runs) and the tip of the
// day (at start-up, counting on, restarting past the last tip, its box).
#include <gtest/gtest.h>

#include "app/hook_state.h"
#include "config/f_options.h"
#include "config/f_tips.h"
#include "config/tests/config_test.h"
#include "forms/forms_state.h"
#include "test_support/test_tools.h"
#include "text/tips.h"
#include "tool/tool_kinds.h"
#include "tool/tool_state.h"

namespace {

using config_test::ConfigTest;
namespace sim = platform::sim;

class OptionsTest : public ConfigTest {
 protected:
  void Answer(const char* action, const char* text = "") { desktop().QueueAnswer({"OptionsForm", action, text}); }
};

TEST_F(OptionsTest, AnUntouchedDialogClosedWithOkChangesNoPreference) {
  Start("[#H]\r\nHotspotHoldTime=5000\r\nHotspotCornerSize=50\r\nGestureTrail=0\r\nShowHints=0\r\n");
  const session::TPreferences before = Prefs();
  Answer("ok");
  EXPECT_TRUE(config::ShowOptionsDialog());
  EXPECT_TRUE(Prefs() == before);
  EXPECT_EQ(Prefs().HotspotHoldTime, 5000);
}

TEST_F(OptionsTest, TheControlsTheUserChangedAreTakenOverOnOkOnly) {
  Start("");
  Answer("pcOptions", "Hotspots");
  Answer("tbDelay", "20");
  Answer("tbBorder", "1");
  Answer("pcOptions", "General");
  Answer("TraybarApp");
  Answer("ShowHints");
  Answer("cancel");
  EXPECT_FALSE(config::ShowOptionsDialog());
  EXPECT_EQ(Prefs().HotspotHoldTime, 1000);
  EXPECT_TRUE(Prefs().TrayIcon);

  Answer("pcOptions", "Hotspots");
  Answer("tbDelay", "20");
  Answer("tbBorder", "1");
  Answer("pcOptions", "General");
  Answer("TraybarApp");
  Answer("ShowHints");
  Answer("btnOK");
  EXPECT_TRUE(config::ShowOptionsDialog());
  EXPECT_EQ(Prefs().HotspotHoldTime, 5000);
  EXPECT_EQ(Prefs().HotspotCornerSize, 1);
  EXPECT_FALSE(Prefs().TrayIcon);
  EXPECT_FALSE(Prefs().ShowHints);
  EXPECT_EQ(app::HookData()->HotspotHoldTime, 5000);
  EXPECT_EQ(app::HookData()->DialogOpen, 0);
  EXPECT_TRUE(trace().Contains("form hints off"));
  // The configuration window shows what the dialog changed.
  EXPECT_FALSE(Live("ConfigForm").spec.Control("cbShowHints")->checked);
  EXPECT_EQ(Live("ConfigForm").spec.Control("tbDelay")->position, 20);
}

TEST_F(OptionsTest, TheLabelsFollowTheSlidersWithoutASingular) {
  Start("");
  config::TOptionsForm dialog;
  sim::SimForm& live = Live("OptionsForm");
  live.visible = true;
  ASSERT_TRUE(sim::SelectItem(desktop(), live, "pcOptions", "tsHotspots"));
  struct Case {
    int position;
    const char* label;
  } cases[] = {{1, "0.25 seconds"}, {0, "0 seconds"}, {3, "0.75 seconds"}, {20, "5 seconds"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(sim::MoveSlider(desktop(), live, "tbDelay", c.position));
    EXPECT_EQ(live.spec.Control("DelayLabel")->caption, c.label);
  }
  EXPECT_FALSE(sim::MoveSlider(desktop(), live, "tbBorder", 0) && live.spec.Control("tbBorder")->position == 0);
  EXPECT_EQ(live.spec.Control("tbBorder")->position, 1);  // held at the low end
  EXPECT_EQ(live.spec.Control("BorderLabel")->caption, "1 pixel");
  EXPECT_EQ(Prefs().HotspotHoldTime, 1000);  // nothing is taken over before OK
}

// Help pressed inside the run looks at the hook block as the hooks would.
class PeekingHost final : public forms::FormsHost {
 public:
  PeekingHost() : previous_(forms::State().host) { forms::State().host = this; }
  ~PeekingHost() override { forms::State().host = previous_; }
  int dialogOpen = -1;
  bool MediaCenterFillsScreen() override { return false; }
  platform::WindowHandle ConfigurationWindow() override { return {}; }
  void HelpRequested() override { dialogOpen = app::HookData()->DialogOpen; }
  void StateEvent(int) override {}

 private:
  forms::FormsHost* previous_;
};

TEST_F(OptionsTest, TheHooksKnowADialogIsOpenWhileItRuns) {
  Start("");
  PeekingHost host;
  Answer("btnHelp");
  Answer("cancel");
  EXPECT_FALSE(config::ShowOptionsDialog());
  EXPECT_EQ(host.dialogOpen, 1);
  EXPECT_EQ(app::HookData()->DialogOpen, 0);
}

TEST_F(OptionsTest, TheDialogStaysOnTopWhileAToolRuns) {
  Start("");
  {
    config::TOptionsForm idle;
    EXPECT_FALSE(Live("OptionsForm").spec.stayOnTop);
  }
  test_support::RegisterTestKinds();
  auto tool = tool::CreateToolByName("TLogTool");
  tool::State().ActiveTool = tool.get();
  {
    config::TOptionsForm running;
    EXPECT_TRUE(Live("OptionsForm").spec.stayOnTop);
  }
  tool::State().ActiveTool = nullptr;
}

class TipsTest : public ConfigTest {
 protected:
  void WriteTips(const std::string& content) {
    session::SetFolders(false);
    WriteFile(text::TipsPath(), content);
  }
  std::string Shown() { return Live("TipsForm").spec.Control("mmTip")->caption; }
};

TEST_F(TipsTest, TheTipsShowAtStartUpWhenTheFileHasThem) {
  WriteTips("// the tips\r\nFirst.\r\n\r\nSecond.\r\nThird.\r\n");
  desktop().QueueAnswer({"TipsForm", "btnNextTip", ""});
  desktop().QueueAnswer({"TipsForm", "cbTips", ""});
  desktop().QueueAnswer({"TipsForm", "btnClose", ""});
  Start("[#H]\r\nNextTipNum=2\r\n");
  EXPECT_TRUE(trace().Contains("form TTipsForm shown \"Tip of the Day\""));
  EXPECT_EQ(Prefs().NextTipNum, 1);  // Third, then First
  EXPECT_FALSE(Prefs().ShowTips);    // the box was cleared
}

TEST_F(TipsTest, EachShowAndEachNextTipShowsTheNextTipRestartingPastTheLast) {
  Start("");
  config::TTipsForm window({"First.", "Second.", "Third."});
  auto memo = [&] { return window.Form().Spec().Control("mmTip")->caption; };
  Prefs().NextTipNum = 7;
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    desktop().QueueAnswer({"TipsForm", "btnClose", ""});
    window.ShowModal();
    shown.push_back(memo());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"First.", "Second.", "Third.", "First."}));
  desktop().QueueAnswer({"TipsForm", "btnNextTip", ""});
  desktop().QueueAnswer({"TipsForm", "btnNextTip", ""});
  desktop().QueueAnswer({"TipsForm", "btnClose", ""});
  window.ShowModal();  // Second, Third, First
  EXPECT_EQ(memo(), "First.");
  EXPECT_EQ(Prefs().NextTipNum, 1);
  EXPECT_EQ(window.Form().Spec().Control("lblHeading")->caption, "Did you know...");
  EXPECT_TRUE(Prefs().ShowTips);
  Prefs().NextTipNum = -3;  // a hand-edited Config.ini
  desktop().QueueAnswer({"TipsForm", "btnClose", ""});
  window.ShowModal();
  EXPECT_EQ(memo(), "First.");
}

TEST_F(TipsTest, NoTipsWithoutTheFileOrWithShowTipsOff) {
  Start("");
  EXPECT_FALSE(config::State().TipsFileExists);
  EXPECT_FALSE(trace().Contains("form TTipsForm created"));
}

TEST_F(TipsTest, ShowTipsOffKeepsThemAwayAtStartUp) {
  WriteTips("Only.\r\n");
  Start("[#H]\r\nShowTips=0\r\n");
  EXPECT_TRUE(config::State().TipsFileExists);
  EXPECT_FALSE(trace().Contains("form TTipsForm created"));
  // From the menu they still show, and the box starts cleared.
  desktop().QueueAnswer({"TipsForm", "cbTips", ""});
  desktop().QueueAnswer({"TipsForm", "btnClose", ""});
  config::ShowTips();
  EXPECT_TRUE(Prefs().ShowTips);
  EXPECT_EQ(Prefs().NextTipNum, 1);
}

}  // namespace
