#include "tools/toolbar/t_tabbar.h"

#include <algorithm>
#include <string>

#include "gfx/bitmap.h"
#include "platform/platform.h"
#include "resources/stock_icons.h"
#include "store/XRLIniFile.h"
#include "text/A_translate.h"
#include "tools/toolbar/button_codes.h"
#include "tools/toolbar/c_tabbar.h"
#include "tools/toolbar/f_tabbar.h"
#include "tools/toolbar/toolbar_layout.h"
#include "tools/toolbar/toolbar_numbers.h"
#include "tools/toolbar/toolbar_state.h"
#include "triggers/a_trigger.h"

namespace tools::toolbar {
namespace {

std::string TabNameKey(int tab) { return "TN" + std::to_string(tab); }

// A count read from a profile: kept when in range, else the range's bottom.
int CountOr1(int value, int max) { return value >= 1 && value <= max ? value : 1; }

}  // namespace

void TTabBarTool::InitDefaults() {
  Instant = false;  // the toolbar is an active tool
  EndsActiveTool = true;
  ShrinkMediaCenter = true;
  HasOwnIcon = true;
  CloseMode = 0;
  CursorId = 0xFFEB;  // -21: the hand-point cursor
  Description = text::Translate("Toolbar");
  KindName = text::Translate("Toolbar");
  ShortCaption = text::Translate("Toolbar");
  BaseKindName = text::Translate("Toolbars");
  PropertiesCaption = text::Translate("Toolbar Properties");
  HelpName = "Toolbar";
  // Toolbars do not nest: no toolbar button, nor the codes just below them.
  AllowedEvents[11] = false;
  AllowedEvents[12] = false;
}

void TTabBarTool::ClampCounts() {
  NumRows = std::clamp(NumRows, 1, MaxRows);
  NumCols = std::clamp(NumCols, 1, MaxCols);
  NumTabs = std::clamp(NumTabs, 1, MaxTabs);
  if (ActiveTab < 0 || ActiveTab >= NumTabs) ActiveTab = 0;
}

int TTabBarTool::FirstButtonCode() const { return HasNumber() ? FirstCodeOf(ToolbarNum) : 0; }
int TTabBarTool::LastButtonCode() const { return HasNumber() ? FirstCodeOf(ToolbarNum) + ButtonsPerToolbar - 1 : 0; }

bool TTabBarTool::TakeFreshNumber() {
  int n = TakeLowestFreeNumber();
  if (n < 0) return false;
  ToolbarNum = n;
  // What an earlier toolbar of this number left behind is not this one's.
  for (int code = FirstButtonCode(); code <= LastButtonCode(); ++code)
    if (triggers::TriggerAt(code)) triggers::DeleteTrigger(code);
  return true;
}

int TTabBarTool::EnsureToolbarNum() {
  if (HasNumber() || TakeFreshNumber()) return ToolbarNum;
  SayNoToolbarNumberLeft();
  return Unassigned;
}

tool::ToolPtr TTabBarTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TTabBarTool>();
  auto& to = static_cast<TTabBarTool&>(*copy);
  to.Location = Location;
  to.ButtonSize = ButtonSize;
  to.AutoSelect = AutoSelect;
  to.KeepCursorOnToolbar = KeepCursorOnToolbar;
  to.NumRows = NumRows;
  to.NumCols = NumCols;
  to.NumTabs = NumTabs;
  to.ActiveTab = ActiveTab;
  to.TabNames = TabNames;
  if (to.EnsureToolbarNum() == Unassigned) return nullptr;
  if (!HasNumber()) return copy;
  for (int i = 0; i < ButtonsPerToolbar; ++i) {
    triggers::TTrigger* from = triggers::TriggerAt(FirstButtonCode() + i);
    // A toolbar never sits on a button; a damaged table must not make a copy
    // copy itself without end.
    if (!from || !from->Tool || from->Tool->ClassName() == ClassName()) continue;
    tool::ToolPtr button = from->Tool->Duplicate();
    if (!button) continue;
    triggers::GetOrCreateTrigger(to.FirstButtonCode() + i);
    triggers::BindTool(to.FirstButtonCode() + i, std::move(button));
  }
  return copy;
}

void TTabBarTool::SaveSettings(store::TXRLIniFile&) {
  SaveValue("ToolbarNum", ToolbarNum);
  SaveValue("NumRows", NumRows);
  SaveValue("NumCols", NumCols);
  SaveValue("NumTabs", NumTabs);
  SaveValue("ActiveTab", ActiveTab);
  for (int t = 0; t < MaxTabs; ++t) SaveText(TabNameKey(t), TabNames[static_cast<std::size_t>(t)]);
  SaveByte("LL", Location);
  SaveByte("BS", ButtonSize);
  SaveFlag("SH", AutoSelect);
  SaveFlag("CC", KeepCursorOnToolbar);
}

void TTabBarTool::LoadSettings(store::TXRLIniFile&) {
  int number = Unassigned;
  LoadValue("ToolbarNum", number);
  if (HasNumber()) ReleaseNumber(ToolbarNum);
  // A number outside 0..99, or one another toolbar holds already (two would
  // share one block of buttons), leaves this toolbar without one: it gets a
  // fresh number and an empty block when it first needs them.
  ToolbarNum = ClaimNumber(number) ? number : Unassigned;
  int rows = NumRows, cols = NumCols, tabs = NumTabs;
  LoadValue("NumRows", rows);
  LoadValue("NumCols", cols);
  LoadValue("NumTabs", tabs);
  NumRows = CountOr1(rows, MaxRows);
  NumCols = CountOr1(cols, MaxCols);
  NumTabs = CountOr1(tabs, MaxTabs);
  int active = ActiveTab;
  LoadValue("ActiveTab", active);
  ActiveTab = active >= 0 && active < NumTabs ? active : 0;
  for (int t = 0; t < NumTabs; ++t) LoadText(TabNameKey(t), TabNames[static_cast<std::size_t>(t)]);
  LoadByteMax("LL", LocationCount, Location);
  LoadByteMax("BS", 2, ButtonSize);
  LoadFlag("SH", AutoSelect);
  LoadFlag("CC", KeepCursorOnToolbar);
  ClampCounts();
}

void TTabBarTool::Configure() {
  if (EnsureToolbarNum() == Unassigned) return;
  EditToolbar(*this);
}

void TTabBarTool::DrawIcon(gfx::Bitmap& bitmap) {
  if (HasNumber())
    if (triggers::TTrigger* first = triggers::TriggerAt(FirstButtonCode()); first && first->Tool)
      DrawStockIcon(bitmap, first->Tool->IconIndex);
  DrawStockIcon(bitmap, resources::tb_ToolbarArrow);
}

void TTabBarTool::UpdateDescription() { Description = text::Translate("Toolbar"); }

void TTabBarTool::Retrigger() {
  // The toolbar's own event again while it shows: the pointer steps on.
  TTabBar& bar = TabBar();
  if (bar.Visible() && bar.Owner() == Id()) bar.NextButton();
}

void TTabBarTool::Start() {
  SelectedTool = 0;
  ClampCounts();
  // Its buttons need their block; with none left the toolbar shows empty
  // (nothing is said in the middle of a presentation).
  if (!HasNumber()) TakeFreshNumber();
  TTabBar& bar = TabBar();
  bar.SetOwner(*this);
  bar.ShowToolbar();
}

void TTabBarTool::Stop() {
  Host().PublishToolbarRect({});
  TTabBar& bar = TabBar();
  if (bar.Owner() == Id()) bar.HideToolbar();
  // The tool picked on the toolbar runs once the toolbar has gone.
  ReturnTo = SelectedTool;
}

void TTabBarTool::ReleaseResources() {
  if (!HasNumber()) return;
  ReleaseNumber(ToolbarNum);
  // The buttons' triggers stay, without their tools.
  for (int code = FirstButtonCode(); code <= LastButtonCode(); ++code)
    if (triggers::IsBound(code)) triggers::FreeTool(code);
  ToolbarNum = Unassigned;
}

}  // namespace tools::toolbar
