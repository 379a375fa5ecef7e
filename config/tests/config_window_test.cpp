// The configuration window's preference controls: set up from the
// preferences, changes taken over by the one change handler (the hooks see
// them at once), labels that follow the sliders, the event pages, the monitor
// list, and where and whether the window shows at start-up.
#include <gtest/gtest.h>

#include <climits>

#include "app/hook_state.h"
#include "config/config_state.h"
#include "config/f_config.h"
#include "config/tests/config_test.h"
#include "session/screen_metrics.h"
#include "shared/event_codes.h"

namespace {

using config_test::ConfigTest;
namespace sim = platform::sim;

class ConfigWindowTest : public ConfigTest {
 protected:
  sim::SimForm& Window() { return Live("ConfigForm"); }
  bool Click(const char* control) { return sim::ClickControl(desktop(), Window(), control); }
  bool Slide(const char* control, int position) { return sim::MoveSlider(desktop(), Window(), control, position); }
  std::string Caption(const char* control) { return ControlOf("ConfigForm", control).caption; }
};

TEST_F(ConfigWindowTest, SetUpShowsThePreferences) {
  Start("[#H]\r\nHotspotHoldTime=1100\r\nHotspotCornerSize=1\r\nShakeSensitivity=3\r\nGestureTrail=0\r\n"
        "RGesturesEnabled=0\r\nShakeGesturesEnabled=1\r\nKeystrokesEnabled=0\r\nScheduledEnabled=0\r\n"
        "PowerpointEnabled=0\r\nHotspotsEnabled=0\r\nShowMCETools=1\r\n[#C]\r\nShowMCETools=1\r\n");
  ASSERT_TRUE(Window().visible);
  EXPECT_EQ(ControlOf("ConfigForm", "tbDelay").position, 4);  // 1100 ms lies between steps 4 and 5
  EXPECT_EQ(Caption("DelayLabel"), "1 seconds");
  EXPECT_EQ(ControlOf("ConfigForm", "tbBorder").position, 1);
  EXPECT_EQ(Caption("BorderLabel"), "1 pixel");
  EXPECT_EQ(ControlOf("ConfigForm", "tbShakeSensitivity").position, 3);
  EXPECT_FALSE(ControlOf("ConfigForm", "cbGestureTrail").checked);
  EXPECT_TRUE(ControlOf("ConfigForm", "cbGestures").checked);  // one of the two is on
  EXPECT_FALSE(ControlOf("ConfigForm", "cbOtherEvents").checked);
  EXPECT_FALSE(ControlOf("ConfigForm", "cbHotspots").checked);
  EXPECT_TRUE(ControlOf("ConfigForm", "cbShowMCETools").checked);
  // Each event box shows or hides its page.
  EXPECT_TRUE(ControlOf("ConfigForm", config::MousePage).visible);
  EXPECT_TRUE(ControlOf("ConfigForm", config::SwipesPage).visible);
  EXPECT_FALSE(ControlOf("ConfigForm", config::HotspotsPage).visible);
  EXPECT_FALSE(ControlOf("ConfigForm", config::OtherEventsPage).visible);
  // The tutorial and the tray switch are not offered.
  EXPECT_FALSE(ControlOf("ConfigForm", "Button1").visible);
  EXPECT_FALSE(ControlOf("ConfigForm", "cbTraybarApp").visible);
  EXPECT_EQ(ControlOf("ConfigForm", "cbMonitors").items,
            (std::vector<std::string>{"All Monitors", "Monitor 0 (Primary)"}));
  EXPECT_EQ(ControlOf("ConfigForm", "cbMonitors").itemIndex, 0);
  // Setting up took nothing over: the preferences are as read.
  EXPECT_EQ(Prefs().HotspotHoldTime, 1100);
  EXPECT_FALSE(Prefs().RGesturesEnabled);
  EXPECT_TRUE(Prefs().ShakeGesturesEnabled);
}

TEST_F(ConfigWindowTest, TheSlidersGoIntoThePreferencesAndTheHooksAndTheLabelsFollow) {
  Start("");
  ASSERT_TRUE(Click(config::HotspotsPage));
  struct Case {
    int position;
    int holdTime;
    const char* label;
  } delays[] = {{3, 750, "0.75 seconds"}, {1, 250, "0.25 second"}, {0, 0, "0 second"},
                {2, 500, "0.5 seconds"},  {20, 5000, "5 seconds"},  {7, 1750, "1.75 seconds"}};
  for (const Case& c : delays) {
    ASSERT_TRUE(Slide("tbDelay", c.position));
    EXPECT_EQ(Prefs().HotspotHoldTime, c.holdTime);
    EXPECT_EQ(Caption("DelayLabel"), c.label);
    EXPECT_EQ(app::HookData()->HotspotHoldTime, c.holdTime);
  }
  struct Border {
    int size;
    const char* label;
  } borders[] = {{1, "1 pixel"}, {2, "2 pixels"}, {50, "50 pixels"}};
  for (const Border& b : borders) {
    ASSERT_TRUE(Slide("tbBorder", b.size));
    EXPECT_EQ(Prefs().HotspotCornerSize, b.size);
    EXPECT_EQ(Caption("BorderLabel"), b.label);
    EXPECT_EQ(app::HookData()->HotspotCornerSize, b.size);
  }
  ASSERT_TRUE(Click(config::SwipesPage));
  ASSERT_TRUE(Slide("tbShakeSensitivity", 10));
  EXPECT_EQ(Prefs().ShakeSensitivity, 10);
  EXPECT_EQ(app::HookData()->ShakeWindow, 500);  // (10 - 10) * 50 + 500
  ASSERT_TRUE(Click("cbGestureTrail"));
  EXPECT_FALSE(Prefs().GestureTrail);
  EXPECT_EQ(app::HookData()->GestureTrail, 0);
}

// "Other Events" stands for three switches and "Swipes" for two: ticking or
// clearing the box sets them all, slide-show events included; a switch the
// user did not touch keeps its stored value through page changes and other
// controls' changes.
TEST_F(ConfigWindowTest, TheGroupedBoxesSetAllTheirSwitchesAndAnUntouchedBoxKeepsThem) {
  Start("[#H]\r\nKeystrokesEnabled=1\r\nScheduledEnabled=1\r\nPowerpointEnabled=0\r\n"
        "RGesturesEnabled=1\r\nShakeGesturesEnabled=0\r\n");
  for (const char* page : {config::SwipesPage, config::HotspotsPage, config::MousePage, config::PreferencesPage})
    ASSERT_TRUE(Click(page));
  ASSERT_TRUE(Click("cbStartMinimized"));
  EXPECT_FALSE(Prefs().PowerpointEnabled);
  EXPECT_FALSE(Prefs().ShakeGesturesEnabled);
  EXPECT_TRUE(Prefs().RGesturesEnabled);
  ASSERT_TRUE(Click("cbOtherEvents"));  // cleared
  EXPECT_FALSE(Prefs().KeystrokesEnabled || Prefs().ScheduledEnabled || Prefs().PowerpointEnabled);
  EXPECT_EQ(app::HookData()->KeystrokesEnabled, 0);
  ASSERT_TRUE(Click("cbOtherEvents"));  // ticked
  EXPECT_TRUE(Prefs().KeystrokesEnabled && Prefs().ScheduledEnabled && Prefs().PowerpointEnabled);
  ASSERT_TRUE(Click("cbGestures"));
  EXPECT_FALSE(Prefs().RGesturesEnabled || Prefs().ShakeGesturesEnabled);
  EXPECT_FALSE(ControlOf("ConfigForm", config::SwipesPage).visible);
  ASSERT_TRUE(Click("cbGestures"));
  EXPECT_TRUE(Prefs().RGesturesEnabled && Prefs().ShakeGesturesEnabled);
}

TEST_F(ConfigWindowTest, AHoldTimeBetweenTwoSliderStepsStaysUntilTheSliderMoves) {
  Start("[#H]\r\nHotspotHoldTime=1100\r\n");
  ASSERT_TRUE(Click(config::HotspotsPage));
  ASSERT_TRUE(Slide("tbBorder", 9));
  EXPECT_EQ(Prefs().HotspotHoldTime, 1100);
  ASSERT_TRUE(Slide("tbDelay", 5));
  EXPECT_EQ(Prefs().HotspotHoldTime, 1250);
}

TEST_F(ConfigWindowTest, EventBoxesHideTheirPagesAndTheControlsOnThem) {
  Start("");
  ASSERT_TRUE(Click(config::HotspotsPage));
  EXPECT_TRUE(Shows("ConfigForm", "tbDelay"));
  EXPECT_FALSE(Shows("ConfigForm", "cbSwivoMouse"));  // on another page
  EXPECT_FALSE(Click("cbSwivoMouse"));
  ASSERT_TRUE(Click(config::PreferencesPage));
  ASSERT_TRUE(Click("cbHotspots"));
  EXPECT_FALSE(Prefs().HotspotsEnabled);
  EXPECT_EQ(app::HookData()->HotspotsEnabled, 0);
  EXPECT_FALSE(ControlOf("ConfigForm", config::HotspotsPage).visible);
  EXPECT_FALSE(Click(config::HotspotsPage));
  EXPECT_FALSE(Slide("tbDelay", 2));
  ASSERT_TRUE(Click("cbSwivoMouse"));
  EXPECT_FALSE(Prefs().SwivoMouseEnabled);
  EXPECT_TRUE(Prefs().DeviceButtonsEnabled);  // the remote's buttons still count
}

TEST_F(ConfigWindowTest, TheMouseBoxDecidesTheDeviceButtonsWithTheRemote) {
  Start("[#C]\r\nSwivoRemoteEnabled=0\r\n[#H]\r\nDeviceButtonsEnabled=0\r\n", false);
  EXPECT_FALSE(Prefs().DeviceButtonsEnabled);
  app::OpenForms();  // set-up decides them anew
  EXPECT_TRUE(Prefs().DeviceButtonsEnabled);
  ASSERT_TRUE(Click(config::PreferencesPage));
  ASSERT_TRUE(Click("cbSwivoMouse"));
  EXPECT_FALSE(Prefs().DeviceButtonsEnabled);
  ASSERT_TRUE(Click("cbSwivoMouse"));
  EXPECT_TRUE(Prefs().DeviceButtonsEnabled);
}

TEST_F(ConfigWindowTest, HintsAndThePaletteFollowTheirBoxesAtOnce) {
  Start("");
  ASSERT_TRUE(Click(config::PreferencesPage));
  ASSERT_TRUE(Click("cbShowHints"));
  EXPECT_FALSE(Prefs().ShowHints);
  EXPECT_TRUE(trace().Contains("form hints off"));
  ASSERT_TRUE(Click("cbShowToolPalette"));
  EXPECT_FALSE(Prefs().ShowToolPalette);
  EXPECT_TRUE(trace().Contains("config tool palette no handler"));
  ASSERT_TRUE(Click("cbShowHints"));
  EXPECT_TRUE(trace().Contains("form hints on"));
}

TEST_F(ConfigWindowTest, StartPositionIsKeptOnAMonitorAndCentredOnTheFirstOtherwise) {
  const platform::Rect window{0, 0, 462, 371};
  const std::vector<platform::Rect> monitors{{0, 0, 1024, 768}, {1024, 0, 2304, 1024}};
  const platform::Rect virtualScreen{0, 0, 2304, 1024};
  const platform::Point centred{(1024 - 462) / 2, (768 - 371) / 2};
  struct Case {
    const char* name;
    int left, top;
    platform::Point expected;
  } cases[] = {
      {"on the first monitor", 100, 120, {100, 120}},
      {"on the second monitor", 1500, 200, {1500, 200}},
      {"partly off the left edge", -200, 50, {-200, 50}},
      {"not set", INT_MAX, INT_MAX, centred},
      {"beyond the right edge", 2304, 10, centred},
      {"beyond the bottom edge", 10, 1024, centred},
      {"left of every monitor", -5000, 100, centred},
      {"above every monitor", 100, -5000, centred},
      {"far negative", INT_MIN, INT_MIN, centred},
  };
  for (const Case& c : cases) {
    platform::Point p = config::StartPosition(window, c.left, c.top, monitors, virtualScreen);
    EXPECT_EQ(p.x, c.expected.x) << c.name;
    EXPECT_EQ(p.y, c.expected.y) << c.name;
  }
  platform::Point none = config::StartPosition(window, -5000, 0, {}, {0, 0, 800, 600});
  EXPECT_EQ(none.x, (800 - 462) / 2);
}

TEST_F(ConfigWindowTest, AStoredPositionOutsideTheScreenCentresTheWindowAndIsWrittenBackAsItWas) {
  Start("[#H]\r\nFormLeft=1030\r\nFormTop=-4000\r\n");
  platform::Rect r = desktop().Window(Window().window)->spec.bounds;
  EXPECT_EQ(r.left, (1024 - r.Width()) / 2);
  EXPECT_EQ(r.top, (768 - r.Height()) / 2);
  EXPECT_EQ(Prefs().FormLeft, 1030);
  EXPECT_EQ(Prefs().FormTop, -4000);
}

TEST_F(ConfigWindowTest, TheFirstRunShowsTheWindowEvenWhenItStartsMinimized) {
  Start("[#H]\r\nStartMinimized=1\r\n");
  EXPECT_TRUE(Window().visible);
}

TEST_F(ConfigWindowTest, AWindowThatStartsMinimizedWaitsInTheTrayUntilASecondCopyAsksForIt) {
  Start("[#H]\r\nStartMinimized=1\r\nFirstExecution=0\r\n");
  EXPECT_FALSE(Window().visible);
  EXPECT_TRUE(config::ConfigForm()->IsSetUp());
  session::PostCommand(shared::CmdShowConfiguration, 0);
  desktop().DispatchAll();
  EXPECT_TRUE(trace().Contains("command 126 handled"));
  EXPECT_TRUE(Window().visible);
}

TEST_F(ConfigWindowTest, TheCloseBoxHidesTheWindowInTrayModeAndOtherwiseEndsTheProgramSavingConfig) {
  Start("");
  sim::CloseByUser(desktop(), Window());
  desktop().DispatchAll();
  EXPECT_FALSE(Window().visible);
  EXPECT_FALSE(trace().Contains("command 1 handled"));
  session::PostCommand(shared::CmdShowConfiguration, 0);
  desktop().DispatchAll();
  Prefs().TrayIcon = false;  // the editor's "Traybar App" switched off
  sim::CloseByUser(desktop(), Window());
  desktop().DispatchAll();
  EXPECT_TRUE(trace().Contains("command 1 handled"));
  EXPECT_NE(ReadFile(session::PreferencesPath()).find("TrayIcon=0"), std::string::npos);
}

}  // namespace

namespace {

class TwoMonitorConfigTest : public config_test::ConfigTest {
 protected:
  static platform::sim::DesktopOptions Options() {
    platform::sim::DesktopOptions o;
    o.extraMonitors = {{1024, 0, 2304, 1024}};
    return o;
  }
  TwoMonitorConfigTest() : ConfigTest(Options()) {}
};

TEST_F(TwoMonitorConfigTest, TheMonitorListChoosesWhereToolsShow) {
  Start("");
  sim::SimForm& w = Live("ConfigForm");
  EXPECT_EQ(w.spec.Control("cbMonitors")->items,
            (std::vector<std::string>{"All Monitors", "Monitor 0 (Primary)", "Monitor 1"}));
  EXPECT_EQ(session::Screens().ToolArea, (platform::Rect{0, 0, 2304, 1024}));
  ASSERT_TRUE(sim::ClickControl(desktop(), w, config::PreferencesPage));
  ASSERT_TRUE(sim::SelectItem(desktop(), w, "cbMonitors", "Monitor 1"));
  EXPECT_EQ(Prefs().MonitorNum, 2);
  EXPECT_EQ(session::Screens().ToolArea, (platform::Rect{1024, 0, 2304, 1024}));
  EXPECT_EQ(app::HookData()->WorkMonitorRect.left, 1024);
  ASSERT_TRUE(sim::SelectItem(desktop(), w, "cbMonitors", "0"));
  EXPECT_EQ(Prefs().MonitorNum, 0);
  EXPECT_EQ(session::Screens().ToolArea, (platform::Rect{0, 0, 2304, 1024}));
}

}  // namespace
