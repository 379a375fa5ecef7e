// Config.ini: every preference written and read back at both ends of its
// range, the keys in their sections and order, limits on reading, the first
// start, and a failed save that keeps the old file.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "session/A_paths.h"
#include "session/A_prefs.h"
#include "session/screen_metrics.h"
#include "store/XRLIniFile.h"
#include "test_support/sim_fixture.h"

namespace {

using session::TPreferences;

class PrefsTest : public test_support::SimTest {
 protected:
  PrefsTest() { session::SetFolders(false); }
  std::string Written(const std::string& configFileName = "Talk.kvx") {
    auto ini = store::TXRLIniFile::FromText("Config.ini", "");
    session::WritePreferences(ini, configFileName);
    return ini.Text();
  }
  void ReadText(const std::string& text) {
    auto ini = store::TXRLIniFile::FromText("Config.ini", text);
    session::ReadPreferences(ini);
  }
};

// Every switch off and every number at the low end of its range, or every
// switch on and every number at the high end.
TPreferences AtEnds(bool high) {
  TPreferences p;
  for (bool* b : {&p.SwivoRemoteEnabled, &p.SwivoMouseEnabled, &p.ShowMCETools, &p.ShowHints, &p.ShowTips,
                  &p.StartMinimized, &p.TrayIcon, &p.AutoConfigure, &p.VideoFreezeWarning, &p.ForcePrevious,
                  &p.DeviceButtonsEnabled, &p.MouseClicksEnabled, &p.RGesturesEnabled, &p.ShakeGesturesEnabled,
                  &p.HotspotsEnabled, &p.PowerpointEnabled, &p.ScheduledEnabled, &p.KeystrokesEnabled,
                  &p.GestureTrail, &p.ShowToolPalette, &p.FirstExecution})
    *b = high;
  p.FormLeft = high ? INT_MAX : INT_MIN;
  p.FormTop = high ? INT_MAX : INT_MIN;
  p.NextTipNum = high ? INT_MAX : INT_MIN;
  p.HotspotCornerSize = high ? 50 : 1;
  p.HotspotHoldTime = high ? 5000 : 0;
  p.GestureSensitivity = high ? 10 : 0;
  p.ShakeSensitivity = high ? 10 : 0;
  p.MonitorNum = high ? 64 : 0;
  return p;
}

TPreferences Low() { return AtEnds(false); }
TPreferences High() { return AtEnds(true); }

TEST_F(PrefsTest, EveryPreferenceRoundTripsAtBothEndsOfItsRange) {
  const std::string longPath = "D:\\" + std::string(240, 'x') + "\\Talk = \"quoted\" ;.kvx";
  struct Case {
    const char* name;
    TPreferences prefs;
    std::string configFileName;
    int recent;  // entries in each recent list
  } cases[] = {{"low", Low(), "", 0}, {"high", High(), longPath, session::MaxRecentProfiles}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> files;
    for (int i = 0; i < c.recent; ++i) {
      files.push_back(session::Folders().UserProfilesFolder + "Recent " + std::to_string(i) + ".kvx");
      WriteFile(files.back(), "");
    }
    session::Prefs() = c.prefs;
    session::Recent() = {files, files, files};
    std::string text = Written(c.configFileName);
    session::Prefs() = TPreferences{};
    session::Recent() = {};
    ReadText(text);
    TPreferences expected = c.prefs;
    expected.ConfigFileName = c.configFileName;
    expected.FirstExecution = false;  // only before the first save
    expected.TrayIcon = true;         // every start is in tray mode
    EXPECT_TRUE(session::Prefs() == expected) << text;
    EXPECT_EQ(session::Recent().RecentFactoryProfiles, files);
    EXPECT_EQ(session::Recent().RecentUserProfiles, files);
    EXPECT_EQ(session::Recent().RecentProfiles, files);
  }
}

// The keys, section by section, in the order they are written.
TEST_F(PrefsTest, KeysAreWrittenInTheirSectionsAndOrder) {
  session::Recent().RecentUserProfiles = {session::Folders().UserProfilesFolder + "A.kvx",
                                          session::Folders().UserProfilesFolder + "B.kvx"};
  std::string text = Written();
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find("\r\n", pos);
    std::string line = text.substr(pos, end - pos);
    lines.push_back(line.substr(0, line.find('=')));
    pos = end + 2;
  }
  const std::vector<std::string> expected = {
      "[#C]", "SwivoRemoteEnabled", "SwivoMouseEnabled", "ShowMCETools", "", "[#H]", "ConfigFileName", "FormLeft",
      "FormTop", "ShowHints", "ShowTips", "NextTipNum", "StartMinimized", "TrayIcon", "AutoConfigure",
      "VideoFreezeWarning", "ForcePrevious", "HotspotCornerSize", "HotspotHoldTime", "DeviceButtonsEnabled",
      "MouseClicksEnabled", "RGesturesEnabled", "ShakeGesturesEnabled", "HotspotsEnabled", "PowerpointEnabled",
      "ScheduledEnabled", "KeystrokesEnabled", "GestureSensitivity", "ShakeSensitivity", "GestureTrail",
      "MonitorNum", "ShowToolPalette", "FirstExecution", "RecentProfiles_User1", "RecentProfiles_User0"};
  EXPECT_EQ(lines, expected) << text;
}

// Values outside their limits are limited as they are read; what cannot be
// read as a number keeps the default.
TEST_F(PrefsTest, ValuesOutsideTheirLimitsAreLimitedWhenRead) {
  struct Case {
    const char* key;
    const char* value;
    int TPreferences::*field;
    int expected;
  } cases[] = {
      {"HotspotCornerSize", "0", &TPreferences::HotspotCornerSize, 1},
      {"HotspotCornerSize", "51", &TPreferences::HotspotCornerSize, 50},
      {"HotspotCornerSize", "-2147483648", &TPreferences::HotspotCornerSize, 1},
      {"HotspotHoldTime", "-1", &TPreferences::HotspotHoldTime, 0},
      {"HotspotHoldTime", "5001", &TPreferences::HotspotHoldTime, 5000},
      {"GestureSensitivity", "11", &TPreferences::GestureSensitivity, 10},
      {"ShakeSensitivity", "-1", &TPreferences::ShakeSensitivity, 0},
      {"ShakeSensitivity", "many", &TPreferences::ShakeSensitivity, 5},
      {"FormLeft", "-2147483648", &TPreferences::FormLeft, INT_MIN},
  };
  for (const Case& c : cases) {
    session::Prefs() = TPreferences{};
    ReadText(std::string("[#H]\r\n") + c.key + "=" + c.value + "\r\n");
    EXPECT_EQ(session::Prefs().*c.field, c.expected) << c.key << "=" << c.value;
  }
}

TEST_F(PrefsTest, AFirstStartHasTheDefaultsAndTheFirstSaveEndsIt) {
  session::MeasureScreens();
  session::LoadPreferences();
  TPreferences expected;
  expected.TrayIcon = true;
  EXPECT_TRUE(session::Prefs() == expected);
  EXPECT_TRUE(session::Prefs().FirstExecution);
  ASSERT_TRUE(session::SavePreferences("Talk.kvx"));
  store::TXRLIniFile saved(session::PreferencesPath());
  saved.Section = "#H";
  EXPECT_EQ(saved.ReadString("FirstExecution", ""), "0");
  EXPECT_EQ(saved.ReadString("TrayIcon", ""), "1");
  EXPECT_EQ(saved.ReadString("ConfigFileName", ""), "Talk.kvx");
}

TEST_F(PrefsTest, AMonitorNumberPastTheMonitorsBecomesZeroOnLoading) {
  WriteFile(session::PreferencesPath(), "[#H]\r\nMonitorNum=2\r\n");
  session::LoadPreferences();  // one monitor on this desktop
  EXPECT_EQ(session::Prefs().MonitorNum, 0);
  WriteFile(session::PreferencesPath(), "[#H]\r\nMonitorNum=1\r\n");
  session::LoadPreferences();
  EXPECT_EQ(session::Prefs().MonitorNum, 1);
}

TEST_F(PrefsTest, AFailedSaveKeepsTheOldFile) {
  const std::string old = "[#H]\r\nHotspotHoldTime=3000\r\nSomethingElse=kept\r\n";
  WriteFile(session::PreferencesPath(), old);
  session::Prefs().HotspotHoldTime = 250;
  desktop().FailWritesUnder(session::Folders().UserProfilesFolder);
  EXPECT_FALSE(session::SavePreferences("Talk.kvx"));
  EXPECT_EQ(ReadFile(session::PreferencesPath()), old);
}

}  // namespace
