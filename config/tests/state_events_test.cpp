// The state events and what each does, and Config.ini as the exits write it.
#include <gtest/gtest.h>

#include "config/config_exits.h"
#include "config/notify_state.h"
#include "config/tests/config_test.h"
#include "forms/A_msg.h"
#include "platform/messages.h"
#include "profile/profile.h"
#include "shared/event_codes.h"
#include "store/XRLIniFile.h"
#include "text/A_fonts.h"
#include "triggers/a_trigger.h"

namespace {

using config_test::ConfigTest;
using test_support::LambdaTimeline;

class StateEventsTest : public ConfigTest {};

TEST_F(StateEventsTest, FontsCreatedGivesTheOtherFontsTheDialogFont) {
  // The translation may change the dialog font; event 1 comes after it.
  session::SetFolders(false);
  WriteFile(session::Folders().HelpFolder + "translat.dqz", "_FontName=Tahoma\r\n_FontHeight=20\r\n");
  Start("", false);
  const text::TFonts& f = text::Fonts();
  EXPECT_EQ(f.DialogFont.face, "Tahoma");
  for (const text::FontRecord* font : {&f.BoldDialogFont, &f.SmallDialogFont, &f.MenuFont}) {
    EXPECT_EQ(font->face, "Tahoma");
    EXPECT_EQ(font->height, 20);
  }
  EXPECT_TRUE(f.BoldDialogFont.bold);
  EXPECT_EQ(f.HintFont.height, 24);  // 1.2 times 20
  EXPECT_TRUE(trace().Contains("state event 1"));
}

TEST_F(StateEventsTest, ButtonTriggersMadeSetTheMediaButtonsModes) {
  Start("", false);
  triggers::DeleteAllTriggers();  // the program's start made the media buttons' triggers
  for (int code : {104, 105, 107}) triggers::GetOrCreateTrigger(code);
  config::NotifyState(config::StateButtonTriggersMade);
  EXPECT_EQ(triggers::TriggerAt(104)->ButtonMode, 2);  // hold
  EXPECT_EQ(triggers::TriggerAt(105)->ButtonMode, 1);  // swipe
  EXPECT_EQ(triggers::TriggerAt(107)->ButtonMode, 0);
  EXPECT_EQ(triggers::TriggerAt(106), nullptr);  // a code without a trigger stays without
}

TEST_F(StateEventsTest, FormsOpenRenamesTheControlWindowAndATickedWarningIsHeard) {
  Start("");
  EXPECT_EQ(desktop().Window(session::State().ControlWindowHandle)->spec.caption, "Orvanta PC Control Form");
  bool show = true;
  desktop().QueueAnswer({"MsgForm", "cbDontShow", ""});
  desktop().QueueAnswer({"MsgForm", "ok", ""});
  forms::WarnOnce("Careful.", show);
  EXPECT_FALSE(show);
  EXPECT_TRUE(trace().Contains("state event 7"));
}

class CountingRemote final : public shared::RemoteLibrary {
 public:
  int InitRemote(std::uint64_t) override { return 0; }
  int TerminateRemote() override {
    ++terminated;
    return 1;
  }
  int terminated = 0;
};

TEST_F(StateEventsTest, ShutdownEndsTheRemoteLibraryOnce) {
  CountingRemote remote;
  test_support::NoHookLibrary hooks;
  LambdaTimeline timeline;
  timeline.At(4000, [&] { desktop().Post(-1, session::State().ControlWindowHandle, {shared::QuitMessage, 1, 0}); });
  desktop().SetTimeline(&timeline);
  desktop().RegisterProgram("Velmora.exe", [&](platform::sim::SimProcess&) {
    app::Program program(hooks, nullptr, &remote);
    return program.Run();
  });
  EXPECT_EQ(desktop().RunProgram("Velmora.exe", {}), 0);
  desktop().SetTimeline(nullptr);
  EXPECT_EQ(remote.terminated, 1);
  EXPECT_TRUE(trace().Contains("state event 6"));
}

// The end of the session writes Config.ini: after a first start it holds
// FirstExecution=0 and TrayIcon=1, the profile, and the profile among the
// recent ones.
TEST_F(StateEventsTest, TheEndOfTheSessionWritesConfigAfterAFirstStart) {
  Start("");
  WriteFile(profile::State().ProfilePath, "");
  session::Recent() = {};
  desktop().Post(-1, session::State().ControlWindowHandle, {platform::msg::QueryEndSession, 0, 0});
  desktop().DispatchAll();
  store::TXRLIniFile saved(session::PreferencesPath());
  saved.Section = "#H";
  EXPECT_EQ(saved.ReadString("FirstExecution", ""), "0");
  EXPECT_EQ(saved.ReadString("TrayIcon", ""), "1");
  EXPECT_EQ(saved.ReadString("ConfigFileName", ""), "Myprofile.kvx");
  EXPECT_EQ(saved.ReadString("RecentProfiles_All0", ""), profile::State().ProfilePath);
}

TEST_F(StateEventsTest, AFailedSaveKeepsTheOldConfigAndSaysSo) {
  Start("[#H]\r\nHotspotHoldTime=3000\r\n");
  const std::string old = ReadFile(session::PreferencesPath());
  desktop().FailWritesUnder(session::Folders().UserProfilesFolder);
  EXPECT_FALSE(config::SavePreferences());
  EXPECT_EQ(ReadFile(session::PreferencesPath()), old);
  EXPECT_TRUE(trace().Contains("; the old file is kept"));
}

}  // namespace
