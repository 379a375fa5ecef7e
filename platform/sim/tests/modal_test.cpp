// Modal forms as Windows runs them: the form stays open while time goes on
// (timers fire, the timeline runs and may answer it), the program's other
// windows take no input meanwhile, and a form nobody answers is named.
#include "platform/sim/sim_forms.h"
#include "platform/sim/tests/sim_desk.h"

namespace platform::sim::test {
namespace {

FormSpec Question() {
  FormSpec s;
  s.className = "TQuestionForm";
  s.name = "QuestionForm";
  s.caption = "Question";
  s.clientWidth = 200;
  s.clientHeight = 100;
  s.position = {600, 400};
  ControlSpec yes;
  yes.kind = ControlKind::Button;
  yes.name = "btnYes";
  yes.caption = "Yes";
  yes.bounds = {10, 60, 90, 85};
  yes.modalResult = modal::Yes;
  s.controls.push_back(yes);
  return s;
}

TEST(ModalRuns, AnUnansweredFormStaysOpenWhileTimersFireUntilTheTimelineAnswersIt) {
  Desk d;
  Actions timeline;
  d.desk.SetTimeline(&timeline);
  Recorder rec(d.desk);
  WindowHandle main = d.Open(d.main, {0, 0, 300, 300}, &rec);
  ASSERT_TRUE(d.main.SetTimer(main, 1, 100));
  FormHandle form = d.main.forms().Create(Question(), nullptr);
  bool openAtTwoSeconds = false;
  timeline.At(1000, [&] {
    // A click on the program's main window while the form runs: refused.
    d.desk.MoveMouse({50, 50});
    d.desk.PressButton(SimDesktop::Button::Left, true);
    d.desk.PressButton(SimDesktop::Button::Left, false);
  });
  timeline.At(2000, [&] {
    SimForm* live = d.desk.FindForm("QuestionForm");
    openAtTwoSeconds = live && live->visible && live->inModalRun;
    ASSERT_TRUE(live);
    EXPECT_TRUE(ClickControl(d.desk, *live, "btnYes"));
  });
  ScopedPlatform bind(d.main);
  EXPECT_EQ(d.main.forms().ShowModal(form), modal::Yes);
  EXPECT_TRUE(openAtTwoSeconds);
  EXPECT_GE(d.desk.Elapsed(), 2000u);
  // Timers kept firing (about 19 of them, at the clock's steps).
  EXPECT_GE(rec.TimesOf(msg::Timer).size(), 15u);
  EXPECT_TRUE(rec.TimesOf(0x201).empty());  // the press never reached the main window
  EXPECT_TRUE(d.desk.trace().Contains("refused by disabled TTestWindow"));
  EXPECT_TRUE(d.desk.unansweredForms.empty());
  // Afterwards the main window takes input again.
  d.desk.MoveMouse({50, 50});
  d.desk.PressButton(SimDesktop::Button::Left, true);
  d.desk.PressButton(SimDesktop::Button::Left, false);
  d.desk.DispatchAll();
  EXPECT_EQ(rec.TimesOf(0x201).size(), 1u);
}

TEST(ModalRuns, AFormNobodyAnswersClosesCancelledAtTheTimelinesEndAndIsNamed) {
  Desk d;
  Actions timeline;
  d.desk.SetTimeline(&timeline);
  bool ran = false;
  timeline.At(500, [&] { ran = true; });
  ScopedPlatform bind(d.main);
  FormHandle form = d.main.forms().Create(Question(), nullptr);
  EXPECT_EQ(d.main.forms().ShowModal(form), modal::Cancel);
  EXPECT_TRUE(ran);  // the form waited for what the timeline still had
  EXPECT_EQ(d.desk.unansweredForms, std::vector<std::string>{"QuestionForm"});
  EXPECT_TRUE(d.desk.trace().Contains("closed as cancelled: no answer queued"));
}

}  // namespace
}  // namespace platform::sim::test
