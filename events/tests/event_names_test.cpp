// Event names and the keystroke dialog, against the names the system gives.
#include <gtest/gtest.h>

#include "base/date_serial.h"
#include "events/event_names.h"
#include "events/f_getkeystroke.h"
#include "test_support/sim_fixture.h"
#include "text/A_translate.h"
#include "triggers/a_trigger.h"

namespace {

using EventNamesTest = test_support::SimTest;

TEST_F(EventNamesTest, NamesByCode) {
  struct Case {
    int code;
    const char* name;
  } cases[] = {
      {0, "Hold middle, click left"}, {1, "1"},          {800, "800"},
      {801, "Dblclk 801"},           {900, "Dblclk 900"}, {1600, "Dblclk 1600"},
      {1601, "Lngclk 1601"},          {2400, "Lngclk 2400"}, {2401, ""},
      {3001, "Hold right"},           {3013, "Click middle, click left"},
      {3020, "Swipe Up"},             {3021, ""},          {3027, ""},
      {3028, "Draw Up,Right"},        {3035, "Draw Left,Down"},
      {3080, "Horizontal shake"},     {3081, "Vertical shake"},
      {3090, "Top left"},             {3097, "Left side"}, {3098, ""},
      {3100, "0"},                    {3867, "Win+Sft+Ctl+Alt+F12"},
      {4000, "Time change"},          {4005, "Spooler change"},
      {4200, "Next Slide"},           {4201, "Previous Slide"},
      {4202, "Slide 1"},              {4205, "Slide 4"},  {4302, "Slide 101"}, {4303, ""},
      {4400, "Dummy Word Event"},     {4700, "Dummy Outlook Event"},
      {4850, ""},                     {5000, ""},          {6560, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(events::EventName(c.code), c.name) << c.code;
}

TEST_F(EventNamesTest, KeystrokesNameTheirModifiersInOrder) {
  // 3100 + 192 Shift + 96 Ctrl + F5 (index 40).
  EXPECT_EQ(events::KeystrokeName(3100 + 192 + 96 + 40), "Sft+Ctl+F5");
  EXPECT_EQ(events::KeystrokeName(3100 + 10), "A");
  EXPECT_EQ(events::KeystrokeName(3100 + 384 + 48 + 35), "Win+Alt+Z");
  EXPECT_EQ(events::KeystrokeName(3099), "");
  EXPECT_EQ(events::KeystrokeName(3868), "");
}

TEST_F(EventNamesTest, NamesAreTranslated) {
  text::SetTranslationTable({{"Sft", "Umsch"}, {"Ctl", "Strg"}, {"Slide", "Folie"}, {"Dblclk ", "Doppel "},
                             {"Hold right", "Rechts halten"}, {"Dummy Word Event", "nie"}});
  EXPECT_EQ(events::KeystrokeName(3100 + 192 + 96 + 40), "Umsch+Strg+F5");
  EXPECT_EQ(events::EventName(4205), "Folie 4");
  EXPECT_EQ(events::EventName(900), "Doppel 900");
  EXPECT_EQ(events::EventName(3001), "Rechts halten");
  EXPECT_EQ(events::EventName(4400), "Dummy Word Event");
}

TEST_F(EventNamesTest, AScheduledEventIsNamedByItsTime) {
  triggers::GetOrCreateTrigger(4850)->StartTime = base::EncodeDateTime({2026, 12, 18}, {14, 5, 30});
  EXPECT_EQ(events::EventName(4850), "12/18/2026 2:05 PM");
  EXPECT_EQ(events::EventName(4851), "");
}

TEST_F(EventNamesTest, TheWidestNameIsMeasuredInTheMainFormsFont) {
  auto& forms = platform::os().forms();
  platform::FormFont font;
  int widest = events::MaxEventNameWidth();
  // No name is wider, and one is exactly as wide.
  EXPECT_GE(widest, forms.MeasureText("Click middle, click left", font, 0).Width());
  bool reached = false;
  for (int code = 1; code <= 6560; ++code)
    reached = reached || forms.MeasureText(events::EventName(code), font, 0).Width() == widest;
  EXPECT_TRUE(reached);
}

TEST_F(EventNamesTest, MouseEventsAreTheClickAndHotspotCodes) {
  for (int code : {3001, 3020, 3080, 3097}) EXPECT_TRUE(events::IsMouseEvent(code)) << code;
  for (int code : {3000, 3098, 3100, 1}) EXPECT_FALSE(events::IsMouseEvent(code)) << code;
}

TEST_F(EventNamesTest, PickKeystrokeBuildsTheCodeOfWhatTheDialogHolds) {
  // Left as it opens: every modifier and "0".
  desktop().QueueAnswer({"GetKeystrokeForm", "cancel", ""});
  EXPECT_EQ(events::PickKeystroke(), 3820);
  // F5 with Ctrl alone.
  for (auto [action, text] : {std::pair{"lbKeystroke", "F5"}, {"cbAlt", ""}, {"cbShift", ""}, {"cbWin", ""}, {"OKBtn", ""}})
    desktop().QueueAnswer({"GetKeystrokeForm", action, text});
  EXPECT_EQ(events::PickKeystroke(), 3100 + 96 + 40);
  // The last key is written with its trailing blank; the list holds nothing else.
  for (auto [action, text] : {std::pair{"lbKeystroke", "F12 "}, {"OKBtn", ""}})
    desktop().QueueAnswer({"GetKeystrokeForm", action, text});
  EXPECT_EQ(events::PickKeystroke(), 3867);
  desktop().QueueAnswer({"GetKeystrokeForm", "lbKeystroke", "F13"});
  desktop().QueueAnswer({"GetKeystrokeForm", "cancel", ""});
  EXPECT_EQ(events::PickKeystroke(), 3820);
}

}  // namespace
