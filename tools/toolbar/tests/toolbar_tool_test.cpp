// The toolbar tool: its number and block of buttons, what a profile gives it,
// its copies and what it gives back when it goes.
#include "tools/toolbar/tests/toolbar_fixture.h"
#include "tools/toolbar/toolbar_numbers.h"

namespace tools::toolbar::test {
namespace {

constexpr int DeviceButton = 104;

TEST_F(ToolbarTest, ANewToolbarIsOneRowOfEightSmallButtonsAtTheCursorWithNoNumberYet) {
  TTabBarTool& bar = NewToolbar(DeviceButton);
  EXPECT_EQ(bar.NumTabs, 1);
  EXPECT_EQ(bar.NumRows, 1);
  EXPECT_EQ(bar.NumCols, 8);
  EXPECT_EQ(bar.ButtonSize, 0);
  EXPECT_EQ(bar.Location, AtCursor);
  EXPECT_TRUE(bar.KeepCursorOnToolbar);
  EXPECT_FALSE(bar.AutoSelect);
  EXPECT_FALSE(bar.Instant);
  EXPECT_FALSE(bar.HasNumber());
  EXPECT_EQ(bar.FirstButtonCode(), 0);
  // Toolbars do not nest: neither on a button nor on the codes just below.
  for (int code : {6000, 6560, 6561, 62560}) EXPECT_FALSE(triggers::ToolAllowedFor(code, bar)) << code;
  EXPECT_TRUE(triggers::ToolAllowedFor(62561, bar));
}

TEST_F(ToolbarTest, TheLowestFreeNumberIsTakenAndItsBlockWipedOfWhatWasLeftThere) {
  TTabBarTool& first = NewToolbar(DeviceButton);
  TTabBarTool& second = NewToolbar(DeviceButton + 1);
  EXPECT_EQ(first.EnsureToolbarNum(), 0);
  EXPECT_EQ(second.EnsureToolbarNum(), 1);
  EXPECT_EQ(first.EnsureToolbarNum(), 0) << "a number is kept once taken";
  EXPECT_EQ(second.FirstButtonCode(), 7121);
  EXPECT_EQ(second.LastButtonCode(), 7680);
  PutLogTool(ButtonCode(0, {0, 0, 0}), "zero");
  PutLogTool(ButtonCode(0, {4, 7, 13}), "last");

  // Deleting the toolbar frees its buttons' tools and gives its number back.
  triggers::DeleteTrigger(DeviceButton);
  EXPECT_FALSE(NumberInUse(0));
  EXPECT_FALSE(triggers::IsBound(6561));
  EXPECT_FALSE(triggers::IsBound(7120));
  // Something an earlier profile left on block 0 without its toolbar.
  PutLogTool(ButtonCode(0, {2, 3, 4}), "stray");

  TTabBarTool& third = NewToolbar(DeviceButton + 2);
  EXPECT_EQ(third.EnsureToolbarNum(), 0);
  for (int code = third.FirstButtonCode(); code <= third.LastButtonCode(); ++code)
    ASSERT_FALSE(triggers::TriggerAt(code)) << code;
  EXPECT_EQ(NewToolbar(DeviceButton + 3).EnsureToolbarNum(), 2);
}

TEST_F(ToolbarTest, WhenAllHundredNumbersAreTakenANewToolbarIsRefusedWithAMessage) {
  for (int n = 0; n < MaxToolbars; ++n) ASSERT_TRUE(ClaimNumber(n));
  for (int i = 0; i < 2; ++i) desktop().QueueAnswer({"MsgForm", "ok", ""});
  EXPECT_FALSE(ToolbarNumberAvailable());
  TTabBarTool& bar = NewToolbar(DeviceButton);
  EXPECT_EQ(bar.EnsureToolbarNum(), TTabBarTool::Unassigned);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(bar.Clone(), nullptr) << "a copy would need a number of its own";
  EXPECT_EQ(Messages().size(), 2u);
  for (int code = shared::EvToolbarFirst; code <= shared::EvToolbarLast; code += 997)
    EXPECT_FALSE(triggers::TriggerAt(code)) << "nothing was wiped for it";
  ReleaseNumber(57);
  EXPECT_EQ(bar.EnsureToolbarNum(), 57);
}

TEST_F(ToolbarTest, ACopyHasItsOwnNumberAndCopiesOfTheButtonsTools) {
  TTabBarTool& bar = NewToolbar(DeviceButton);
  bar.NumTabs = 2;
  bar.NumRows = 3;
  bar.NumCols = 5;
  bar.ActiveTab = 1;
  bar.TabNames = {"Draw", "Show", "", "", ""};
  bar.Location = Center;
  bar.ButtonSize = 2;
  bar.AutoSelect = true;
  bar.KeepCursorOnToolbar = false;
  ASSERT_EQ(bar.EnsureToolbarNum(), 0);
  PutLogTool(ButtonCode(0, {0, 0, 0}), "pen");
  PutLogTool(ButtonCode(0, {1, 2, 4}), "zoom");

  tool::ToolPtr copy = bar.Clone();
  ASSERT_TRUE(copy);
  auto& c = static_cast<TTabBarTool&>(*copy);
  EXPECT_EQ(c.ToolbarNum, 1);
  EXPECT_EQ((std::array{c.NumTabs, c.NumRows, c.NumCols, c.ActiveTab}), (std::array{2, 3, 5, 1}));
  EXPECT_EQ(c.TabNames, bar.TabNames);
  EXPECT_EQ(c.Location, Center);
  EXPECT_EQ(c.ButtonSize, 2);
  EXPECT_TRUE(c.AutoSelect);
  EXPECT_FALSE(c.KeepCursorOnToolbar);
  const int zoomCode = ButtonCode(1, {1, 2, 4});
  ASSERT_TRUE(triggers::IsBound(ButtonCode(1, {0, 0, 0})));
  ASSERT_TRUE(triggers::IsBound(zoomCode));
  EXPECT_EQ(triggers::TriggerAt(zoomCode)->Tool->UCap, "zoom");
  EXPECT_NE(triggers::TriggerAt(zoomCode)->Tool.get(), triggers::TriggerAt(ButtonCode(0, {1, 2, 4}))->Tool.get());
  EXPECT_FALSE(triggers::TriggerAt(ButtonCode(1, {0, 0, 1}))) << "no trigger where the source had none";

  // The copy going leaves the source's buttons alone.
  copy.reset();
  EXPECT_FALSE(triggers::IsBound(zoomCode));
  EXPECT_TRUE(triggers::IsBound(ButtonCode(0, {1, 2, 4})));
  EXPECT_FALSE(NumberInUse(1));
}

// What a profile's keys give the toolbar: in-range values as they stand,
// others as listed (counts 1, active tab 0, a number outside 0..99 none).
TEST_F(ToolbarTest, AProfilesKeysAreReadWithinTheirRanges) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int num, rows, cols, tabs, active, location, size;
  } cases[] = {
      {"in range", {"ToolbarNum=7", "NumRows=8", "NumCols=14", "NumTabs=5", "ActiveTab=4", "LL=8", "BS=2"},
       7, 8, 14, 5, 4, 8, 2},
      {"out of range", {"ToolbarNum=100", "NumRows=9", "NumCols=0", "NumTabs=6", "ActiveTab=3", "LL=9", "BS=3"},
       TTabBarTool::Unassigned, 1, 1, 1, 0, AtCursor, 0},
      {"negative", {"ToolbarNum=-1", "NumRows=-2", "NumCols=15", "NumTabs=0", "ActiveTab=-1"},
       TTabBarTool::Unassigned, 1, 1, 1, 0, AtCursor, 0},
      {"active tab past the tabs", {"ToolbarNum=0", "NumTabs=2", "ActiveTab=2"}, 0, 1, 8, 2, 0, AtCursor, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines{"0_ID=104", "0__#T=TTabBarTool"};
    for (const auto& k : c.keys) lines.push_back("0__" + k);
    LoadEntries(lines, 1);
    TTabBarTool* bar = ToolbarAt(DeviceButton);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->ToolbarNum, c.num);
    EXPECT_EQ((std::array{bar->NumRows, bar->NumCols, bar->NumTabs, bar->ActiveTab}),
              (std::array{c.rows, c.cols, c.tabs, c.active}));
    EXPECT_EQ(bar->Location, c.location);
    EXPECT_EQ(bar->ButtonSize, c.size);
    if (c.num != TTabBarTool::Unassigned) EXPECT_TRUE(NumberInUse(c.num));
  }
}

TEST_F(ToolbarTest, SettingsAndTabNamesRoundTripThroughAProfile) {
  TTabBarTool& bar = NewToolbar(DeviceButton);
  bar.NumTabs = 3;
  bar.NumRows = 2;
  bar.NumCols = 6;
  bar.ActiveTab = 2;
  const std::array<std::string, 5> names{"One", "Two words", "Three", "", ""};
  bar.TabNames = names;
  bar.Location = BottomRight;
  bar.ButtonSize = 1;
  bar.AutoSelect = true;
  bar.KeepCursorOnToolbar = false;
  bar.EnsureToolbarNum();
  PutLogTool(ButtonCode(0, {2, 1, 5}), "button");
  store::TXRLIniFile ini = store::TXRLIniFile::FromText("p.kvx", "");
  triggers::SaveTriggers(ini);
  const std::string saved = ini.Text();
  for (const char* key : {"TN0=One", "TN1=Two words", "TN2=Three", "TN3=", "TN4="})
    EXPECT_NE(saved.find(key), std::string::npos) << key << " in\n" << saved;

  triggers::DeleteAllTriggers();
  EXPECT_FALSE(NumberInUse(0));
  ini = store::TXRLIniFile::FromText("p.kvx", saved);
  triggers::LoadTriggers(ini);
  TTabBarTool* back = ToolbarAt(DeviceButton);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToolbarNum, 0);
  EXPECT_TRUE(NumberInUse(0));
  EXPECT_EQ((std::array{back->NumTabs, back->NumRows, back->NumCols, back->ActiveTab}), (std::array{3, 2, 6, 2}));
  EXPECT_EQ(back->TabNames, names);
  EXPECT_EQ(back->Location, BottomRight);
  EXPECT_EQ(back->ButtonSize, 1);
  EXPECT_TRUE(back->AutoSelect);
  EXPECT_FALSE(back->KeepCursorOnToolbar);
  ASSERT_TRUE(triggers::IsBound(ButtonCode(0, {2, 1, 5})));
  EXPECT_EQ(triggers::TriggerAt(ButtonCode(0, {2, 1, 5}))->Tool->UCap, "button");
}

// Two toolbars of one number would share (and free) one block; a toolbar on a
// toolbar's button would reach itself through its own buttons.
TEST_F(ToolbarTest, ADamagedProfileNeitherSharesANumberNorPutsAToolbarOnAButton) {
  LoadEntries({"0_ID=104", "0__#T=TTabBarTool", "0__ToolbarNum=3",
               "1_ID=105", "1__#T=TTabBarTool", "1__ToolbarNum=3",
               "2_ID=8241", "2__#T=TLogTool", "2__UCap=kept",
               "3_ID=8242", "3__#T=TTabBarTool", "3__ToolbarNum=3"},
              4);
  TTabBarTool* a = ToolbarAt(104);
  TTabBarTool* b = ToolbarAt(105);
  ASSERT_TRUE(a && b);
  // One of them keeps the number, the other has none.
  TTabBarTool* holder = a->HasNumber() ? a : b;
  TTabBarTool* other = holder == a ? b : a;
  EXPECT_EQ(holder->ToolbarNum, 3);
  EXPECT_FALSE(other->HasNumber());
  EXPECT_FALSE(triggers::IsBound(8242)) << "a toolbar on toolbar 3's button is left out";
  ASSERT_TRUE(triggers::IsBound(8241));

  // The other gets a fresh, empty block; going, it leaves the holder's button alone.
  EXPECT_EQ(other->EnsureToolbarNum(), 0);
  triggers::DeleteTrigger(other == a ? 104 : 105);
  EXPECT_TRUE(NumberInUse(3));
  EXPECT_EQ(triggers::TriggerAt(8241)->Tool->UCap, "kept");
}

}  // namespace
}  // namespace tools::toolbar::test
