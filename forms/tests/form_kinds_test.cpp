// The control kinds beyond the first eight, on the simulated desktop: pages of
// a page control (only the active page's controls are there to use), track
// bars, memos, fonts of their own, and tool tips that follow the ShowHints
// preference.
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/f_form.h"
#include "gfx/codecs/image_file.h"
#include "platform/sim/sim_forms.h"
#include "session/A_prefs.h"
#include "session/screen_metrics.h"
#include "test_support/sim_fixture.h"
#include "text/A_translate.h"

namespace {

using platform::ControlKind;
using platform::ControlSpec;
namespace sim = platform::sim;

ControlSpec Make(ControlKind kind, const char* name, const char* caption, platform::Rect r, const char* parent = "") {
  ControlSpec c;
  c.kind = kind;
  c.name = name;
  c.caption = caption;
  c.bounds = r;
  c.parent = parent;
  return c;
}

// Three pages: a check box on the first, a slider on the second, a memo on
// the third; a button on the form itself.
platform::FormSpec Paged() {
  platform::FormSpec s;
  s.className = "TPagedForm";
  s.name = "PagedForm";
  s.caption = "Paged";
  s.clientWidth = 300;
  s.clientHeight = 200;
  s.controls.push_back(Make(ControlKind::PageControl, "pcPages", "", {4, 4, 296, 160}));
  s.controls.push_back(Make(ControlKind::TabSheet, "tsFirst", "First", {}, "pcPages"));
  s.controls.push_back(Make(ControlKind::TabSheet, "tsSecond", "Second", {}, "pcPages"));
  s.controls.push_back(Make(ControlKind::TabSheet, "tsThird", "Third", {}, "pcPages"));
  s.controls.push_back(Make(ControlKind::CheckBox, "cbBox", "Box", {16, 40, 200, 57}, "tsFirst"));
  auto slider = Make(ControlKind::TrackBar, "tbSlider", "", {16, 40, 216, 68}, "tsSecond");
  slider.minimum = 1;
  slider.maximum = 50;
  slider.position = 70;  // held at the top of the range
  s.controls.push_back(slider);
  auto memo = Make(ControlKind::Memo, "mmText", "Line one\nLine two", {16, 80, 280, 150}, "tsThird");
  memo.fontSize = 9;
  s.controls.push_back(memo);
  auto ok = Make(ControlKind::Button, "btnOK", "OK", {210, 168, 285, 193});
  ok.hint = "Closes the form";
  s.controls.push_back(ok);
  return s;
}

class FormKindsTest : public test_support::SimTest {
 protected:
  sim::SimForm& Live() { return *desktop().FindForm("PagedForm"); }
  bool Shows(const char* control) { return Live().spec.Shows(*Live().spec.Control(control)); }
};

TEST_F(FormKindsTest, OnlyTheActivePagesControlsAreThereToUse) {
  forms::TForm form(Paged());
  std::vector<int> pages;
  form.OnChange("pcPages", [&] { pages.push_back(form.ItemIndex("pcPages")); });
  form.Show();
  EXPECT_EQ(form.ItemIndex("pcPages"), 0);  // the first page when none is named
  EXPECT_TRUE(Shows("cbBox"));
  EXPECT_FALSE(Shows("tbSlider"));
  EXPECT_TRUE(Shows("btnOK"));  // on the form itself
  EXPECT_FALSE(sim::MoveSlider(desktop(), Live(), "tbSlider", 3));
  EXPECT_TRUE(sim::ClickControl(desktop(), Live(), "tsSecond"));  // its tab
  EXPECT_TRUE(Shows("tbSlider"));
  EXPECT_FALSE(sim::ClickControl(desktop(), Live(), "cbBox"));
  EXPECT_TRUE(sim::SelectItem(desktop(), Live(), "pcPages", "third"));   // by the tab's text
  EXPECT_TRUE(sim::SelectItem(desktop(), Live(), "pcPages", "tsFirst"));  // by the page's name
  EXPECT_TRUE(sim::SelectItem(desktop(), Live(), "pcPages", "1"));        // by its number
  EXPECT_FALSE(sim::SelectItem(desktop(), Live(), "pcPages", "Fourth"));
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 0, 1}));
  // The program's own choice is not the user's: no change is reported.
  form.SetItemIndex("pcPages", 2);
  EXPECT_EQ(form.ItemIndex("pcPages"), 2);
  EXPECT_EQ(pages.size(), 4u);
}

TEST_F(FormKindsTest, AHiddenPageGivesWayAndCannotBeChosen) {
  forms::TForm form(Paged());
  form.Show();
  form.SetItemIndex("pcPages", 1);
  form.SetVisible("tsSecond", false);  // the active page goes: the next one comes
  EXPECT_EQ(form.ItemIndex("pcPages"), 2);
  EXPECT_FALSE(sim::ClickControl(desktop(), Live(), "tsSecond"));
  EXPECT_FALSE(sim::SelectItem(desktop(), Live(), "pcPages", "Second"));
  form.SetItemIndex("pcPages", 1);  // refused as well
  EXPECT_EQ(form.ItemIndex("pcPages"), 2);
  form.SetVisible("tsThird", false);  // the last one goes: the one before comes
  EXPECT_EQ(form.ItemIndex("pcPages"), 0);
  form.SetVisible("tsFirst", false);
  EXPECT_EQ(form.ItemIndex("pcPages"), -1);
  EXPECT_FALSE(Shows("cbBox"));
  form.SetVisible("tsThird", true);  // the first page shown comes in
  EXPECT_EQ(form.ItemIndex("pcPages"), 2);
  EXPECT_TRUE(Shows("mmText"));
}

TEST_F(FormKindsTest, ASliderStaysInItsRangeAndReportsOnlyAMove) {
  forms::TForm form(Paged());
  int changes = 0;
  form.OnChange("tbSlider", [&] { ++changes; });
  form.Show();
  form.SetItemIndex("pcPages", 1);
  EXPECT_EQ(form.TrackPosition("tbSlider"), 50);
  form.SetTrackPosition("tbSlider", -4);
  EXPECT_EQ(form.TrackPosition("tbSlider"), 1);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(sim::MoveSlider(desktop(), Live(), "tbSlider", 20));
  EXPECT_TRUE(sim::MoveSlider(desktop(), Live(), "tbSlider", 20));  // not moved: no change
  EXPECT_TRUE(sim::MoveSlider(desktop(), Live(), "tbSlider", 99));
  EXPECT_EQ(form.TrackPosition("tbSlider"), 50);
  EXPECT_EQ(changes, 2);
  // Scripted answers move it by number.
  desktop().QueueAnswer({"PagedForm", "tbSlider", "7"});
  desktop().QueueAnswer({"PagedForm", "tbSlider", "seven"});  // no number: refused
  desktop().QueueAnswer({"PagedForm", "btnOK", ""});
  Live().spec.Control("btnOK")->modalResult = platform::modal::Ok;
  EXPECT_EQ(form.ShowModal(), platform::modal::Ok);
  EXPECT_EQ(form.TrackPosition("tbSlider"), 7);
  EXPECT_TRUE(trace().Contains("form TPagedForm slide tbSlider refused (no position seven)"));
}

TEST_F(FormKindsTest, TheDrawingShowsTheTabsAndOnlyTheActivePage) {
  session::MeasureScreens();
  forms::TForm form(Paged());
  const int ox = sim::FrameWidth, oy = sim::FrameWidth + sim::CaptionHeight;
  auto darkIn = [&](platform::Rect r) {
    gfx::Bitmap shot = sim::RenderForm(desktop(), Live());
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += gfx::RedOf(shot.pixel(ox + x, oy + y)) < 80;
    return n;
  };
  const platform::Rect box{16, 40, 29, 57}, memoText{20, 84, 200, 120}, tabs{6, 4, 290, 26};
  EXPECT_GT(darkIn(box), 10);   // the check box's dark inner edge
  EXPECT_EQ(darkIn(memoText), 0);
  EXPECT_GT(darkIn(tabs), 30);  // the tabs' captions
  form.SetItemIndex("pcPages", 2);
  EXPECT_EQ(darkIn(box), 0);
  EXPECT_GT(darkIn(memoText), 20);  // the memo's lines
  form.SetVisible("tsFirst", false);
  form.SetVisible("tsSecond", false);
  form.SetVisible("tsThird", false);
  EXPECT_EQ(darkIn(tabs), 0);
  std::string out = std::getenv("VELMORA_TEST_OUTPUT") ? std::getenv("VELMORA_TEST_OUTPUT") : "test-output";
  std::filesystem::create_directories(out);
  form.SetVisible("tsSecond", true);
  EXPECT_TRUE(gfx::codecs::WritePngFile(out + "/paged_form.png", sim::RenderForm(desktop(), Live())));
}

TEST_F(FormKindsTest, AFontOfItsOwnSizeDrawsTallerText) {
  session::MeasureScreens();
  platform::FormSpec s = Paged();
  s.controls.push_back(Make(ControlKind::Label, "lblSmall", "Did you know", {10, 165, 100, 185}));
  s.controls.push_back(Make(ControlKind::Label, "lblBig", "Did you know", {100, 162, 205, 199}));
  s.controls.back().fontSize = 14;
  forms::TForm form(s);
  gfx::Bitmap shot = sim::RenderForm(desktop(), Live());
  auto inkRows = [&](int left, int right) {
    int rows = 0;
    for (int y = 161; y < 200; ++y) {
      bool ink = false;
      for (int x = left; x < right; ++x)
        ink = ink || gfx::RedOf(shot.pixel(sim::FrameWidth + x, sim::FrameWidth + sim::CaptionHeight + y)) < 80;
      rows += ink;
    }
    return rows;
  };
  EXPECT_GT(inkRows(100, 208), inkRows(10, 100) + 2);
}

TEST_F(FormKindsTest, HintsShowWhileTheProgramShowsThem) {
  forms::TForm form(Paged());
  form.Show();
  EXPECT_EQ(sim::HintShown(desktop(), Live(), "btnOK"), std::optional<std::string>("Closes the form"));
  EXPECT_EQ(sim::HintShown(desktop(), Live(), "cbBox"), std::nullopt);  // none given
  session::Prefs().ShowHints = false;
  forms::ApplyShowHints();
  EXPECT_EQ(sim::HintShown(desktop(), Live(), "btnOK"), std::nullopt);
  EXPECT_TRUE(trace().Contains("form hints off"));
  session::Prefs().ShowHints = true;
  forms::ApplyShowHints();
  EXPECT_TRUE(sim::HintShown(desktop(), Live(), "btnOK").has_value());
}

}  // namespace
