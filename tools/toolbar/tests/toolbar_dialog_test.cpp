// The toolbar's properties dialog as a user answers it: counts stepped within
// their limits, tabs named, location, options and button size kept with OK.
#include "tools/toolbar/c_tabbar.h"
#include "tools/toolbar/tests/toolbar_fixture.h"

namespace tools::toolbar::test {
namespace {

constexpr int Event = 104;

class ToolbarDialogTest : public ToolbarTest {
 protected:
  void Answer(const std::string& form, const std::string& action, const std::string& text = "") {
    desktop().QueueAnswer({form, action, text});
  }
  void Config(const std::string& action, const std::string& text = "") { Answer("TabBarConfig", action, text); }
};

TEST_F(ToolbarDialogTest, WhatTheUserSetsIsKeptWithOk) {
  TTabBarTool& bar = NewToolbar(Event);
  Config("sbMoreColumns");
  Config("sbMoreColumns");
  Config("sbLessRows");  // at its limit: refused
  Config("sbMoreRows");
  Config("sbMoreTabs");
  Config("sbMoreTabs");
  Config("pcTabs", "2");  // the third tab
  Config("sbTabName");
  Answer("TabName", "ebName", "Pointers");
  Answer("TabName", "ok");
  Config("sbTabName");
  Answer("TabName", "ebName", "never kept");
  Answer("TabName", "cancel");
  Config("cbLocation", "Bottom Center");
  Config("cbButtonSize", "Large");
  Config("cbAutoSelect");
  Config("cbKeepCursor");
  Config("ok");
  bar.Configure();
  EXPECT_EQ(desktop().QueuedAnswers(), 0u);
  EXPECT_TRUE(bar.HasNumber()) << "configuring needs the block";
  EXPECT_EQ((std::array{bar.NumCols, bar.NumRows, bar.NumTabs}), (std::array{10, 2, 3}));
  EXPECT_EQ(bar.TabNames[2], "Pointers");
  EXPECT_EQ(bar.Location, BottomCenter);
  EXPECT_EQ(bar.ButtonSize, 2);
  EXPECT_TRUE(bar.AutoSelect);
  EXPECT_FALSE(bar.KeepCursorOnToolbar);
  EXPECT_TRUE(triggers::State().ProfileModified);
}

TEST_F(ToolbarDialogTest, CountsStopAtTheirLimitsAndTabNamesNeedSeveralTabs) {
  TTabBarTool& bar = NewToolbar(Event);
  for (int i = 0; i < 8; ++i) Config("sbMoreColumns");  // 8 + 6 = 14, then refused
  for (int i = 0; i < 9; ++i) Config("sbMoreRows");     // 1 + 7 = 8, then refused
  Config("sbTabName");                                  // one tab: refused
  for (int i = 0; i < 6; ++i) Config("sbMoreTabs");     // 5, then refused
  Config("ok");
  bar.Configure();
  EXPECT_EQ((std::array{bar.NumCols, bar.NumRows, bar.NumTabs}), (std::array{14, 8, 5}));
  int refused = 0;
  for (const auto& line : trace().Of("form"))
    if (line.find("refused (disabled)") != std::string::npos) ++refused;
  EXPECT_EQ(refused, 2 + 2 + 1 + 2) << "the clicks past the limits met disabled buttons";

  // The grid shows the visible part of the active tab only.
  ToolbarSettings s;
  s.tabs = 2;
  s.rows = 2;
  s.cols = 3;
  s.activeTab = 1;
  platform::FormSpec spec = TabBarConfigSpec(s, 6561);
  spec.Settle();
  int shown = 0;
  for (const auto& c : spec.controls)
    if (c.kind == platform::ControlKind::Picture && spec.Shows(c)) {
      ++shown;
      EXPECT_EQ(PlaceOfCode(c.tag).tab, 1);
    }
  EXPECT_EQ(shown, 6);
}

TEST_F(ToolbarDialogTest, WithoutOkNothingChangesAndEmptyButtonTriggersAreDropped) {
  TTabBarTool& bar = NewToolbar(Event);
  ASSERT_EQ(bar.EnsureToolbarNum(), 0);
  PutLogTool(ButtonCode(0, {0, 0, 1}), "pen");
  triggers::State().ProfileModified = false;
  Config("sbMoreColumns");
  Config("cbLocation", "Center");
  Config("cancel");
  bar.Configure();  // no OK: the dialog is left another way
  EXPECT_EQ(bar.NumCols, 8);
  EXPECT_EQ(bar.Location, AtCursor);
  EXPECT_FALSE(triggers::State().ProfileModified);

  triggers::GetOrCreateTrigger(ButtonCode(0, {0, 0, 2}));  // left by a holder of the grid
  Config("cancel");
  bar.Configure();
  EXPECT_TRUE(triggers::IsBound(ButtonCode(0, {0, 0, 1})));
  EXPECT_FALSE(triggers::TriggerAt(ButtonCode(0, {0, 0, 2})));
}

}  // namespace
}  // namespace tools::toolbar::test
