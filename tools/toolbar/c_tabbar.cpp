#include "tools/toolbar/c_tabbar.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "forms/f_form.h"
#include "gfx/bitmap.h"
#include "tools/common/dialog_parts.h"
#include "tools/toolbar/button_face.h"
#include "tools/toolbar/c_tabname.h"
#include "tools/toolbar/t_tabbar.h"
#include "tools/toolbar/toolbar_layout.h"
#include "triggers/a_trigger.h"

namespace tools::toolbar {
namespace {

using namespace tools::common;

constexpr int Margin = 12, Cell = 32;
constexpr int SpeedTop = 8, SpeedHeight = 24, SpeedWidth = 62, SpeedGap = 2;
// The grid lies on the pages of a page control, under its tabs.
constexpr int TabsTop = 40, TabsHeight = 26;
constexpr int GridTop = TabsTop + TabsHeight + 2;
constexpr int GridWidth = GridCols * Cell, GridHeight = GridRows * Cell;
constexpr int BottomTop = GridTop + GridHeight + 12;
constexpr int ClientWidth = Margin + GridWidth + Margin;

struct SpeedButton {
  const char* name;
  const char* caption;
  const char* hint;
};
constexpr SpeedButton SpeedButtons[] = {
    {"sbLessColumns", "- Columns", "Less Columns"}, {"sbMoreColumns", "+ Columns", "More Columns"},
    {"sbMoreRows", "+ Rows", "More Rows"},          {"sbLessRows", "- Rows", "Less Rows"},
    {"sbLessTabs", "- Tabs", "Less Tabs"},          {"sbMoreTabs", "+ Tabs", "More Tabs"},
    {"sbTabName", "Tab Name...", "Change tab name"},
};

std::string CellName(int index) { return "btn" + std::to_string(index); }
std::string PageName(int tab) { return "tsTab" + std::to_string(tab); }
int IndexOf(int tab, int row, int col) { return tab * ButtonsPerTab + row * GridCols + col; }

std::shared_ptr<const gfx::Bitmap> CellPicture(int code) {
  auto picture = std::make_shared<gfx::Bitmap>(Cell, Cell);
  triggers::TTrigger* t = triggers::TriggerAt(code);
  DrawButtonFace(*picture, {0, 0, Cell, Cell}, FaceState::Normal, t ? t->Tool.get() : nullptr);
  return picture;
}

// Within the visible rows and columns; its page shows it while it is the active one.
bool CellShown(const ToolbarSettings& s, int index) {
  int row = index % ButtonsPerTab / GridCols, col = index % GridCols;
  return row < s.rows && col < s.cols;
}

// The dialog's live state: the settings and which grid places show.
class ConfigDialog {
 public:
  ConfigDialog(const ToolbarSettings& s, int firstCode)
      : s_(s), form_(TabBarConfigSpec(s, firstCode)), shown_(ButtonsPerToolbar) {
    for (int i = 0; i < ButtonsPerToolbar; ++i) shown_[static_cast<std::size_t>(i)] = CellShown(s_, i);
    auto step = [this](int& count, int by, int max) {
      count = std::clamp(count + by, 1, max);
      Arrange();
    };
    form_.OnClick("sbLessColumns", [=, this] { step(s_.cols, -1, GridCols); });
    form_.OnClick("sbMoreColumns", [=, this] { step(s_.cols, +1, GridCols); });
    form_.OnClick("sbMoreRows", [=, this] { step(s_.rows, +1, GridRows); });
    form_.OnClick("sbLessRows", [=, this] { step(s_.rows, -1, GridRows); });
    form_.OnClick("sbLessTabs", [=, this] { step(s_.tabs, -1, GridTabs); });
    form_.OnClick("sbMoreTabs", [=, this] { step(s_.tabs, +1, GridTabs); });
    form_.OnClick("sbTabName", [this] { RenameTab(); });
    form_.OnChange("pcTabs", [this] {
      int chosen = form_.ItemIndex("pcTabs");
      if (chosen >= 0 && chosen < s_.tabs) s_.activeTab = chosen;
      Arrange();
    });
  }

  forms::TForm& form() { return form_; }

  // What the user left in the dialog.
  ToolbarSettings Result() {
    ToolbarSettings r = s_;
    int location = form_.ItemIndex("cbLocation");
    if (location >= 0 && location < LocationCount) r.location = static_cast<std::uint8_t>(location);
    int size = form_.ItemIndex("cbButtonSize");
    if (size >= 0 && size <= 2) r.buttonSize = static_cast<std::uint8_t>(size);
    r.autoSelect = form_.Checked("cbAutoSelect");
    r.keepCursor = form_.Checked("cbKeepCursor");
    return r;
  }

 private:
  void Arrange() {
    if (s_.activeTab >= s_.tabs) s_.activeTab = s_.tabs - 1;
    for (int i = 0; i < ButtonsPerToolbar; ++i) {
      bool show = CellShown(s_, i);
      if (show == shown_[static_cast<std::size_t>(i)]) continue;
      shown_[static_cast<std::size_t>(i)] = show;
      form_.SetVisible(CellName(i), show);
    }
    for (int t = 0; t < GridTabs; ++t) form_.SetVisible(PageName(t), t < s_.tabs);
    form_.SetItemIndex("pcTabs", s_.activeTab);
    form_.SetEnabled("sbLessColumns", s_.cols > 1);
    form_.SetEnabled("sbMoreColumns", s_.cols < GridCols);
    form_.SetEnabled("sbMoreRows", s_.rows < GridRows);
    form_.SetEnabled("sbLessRows", s_.rows > 1);
    form_.SetEnabled("sbLessTabs", s_.tabs > 1);
    form_.SetEnabled("sbMoreTabs", s_.tabs < GridTabs);
    form_.SetEnabled("sbTabName", s_.tabs > 1);
  }

  void RenameTab() {
    std::string name = s_.names[static_cast<std::size_t>(s_.activeTab)];
    if (!AskTabName(name)) return;
    s_.names[static_cast<std::size_t>(s_.activeTab)] = name;
    form_.SetCaption(PageName(s_.activeTab), name);
  }

  ToolbarSettings s_;
  forms::TForm form_;
  std::vector<bool> shown_;
};

ToolbarSettings SettingsOf(const TTabBarTool& t) {
  ToolbarSettings s;
  s.tabs = t.NumTabs;
  s.rows = t.NumRows;
  s.cols = t.NumCols;
  s.activeTab = t.ActiveTab;
  s.names = t.TabNames;
  s.location = t.Location;
  s.buttonSize = t.ButtonSize;
  s.autoSelect = t.AutoSelect;
  s.keepCursor = t.KeepCursorOnToolbar;
  return s;
}

}  // namespace

platform::FormSpec TabBarConfigSpec(const ToolbarSettings& s, int firstCode) {
  platform::FormSpec f;
  f.className = "TTabBarConfig";
  f.name = "TabBarConfig";
  f.caption = "Toolbar Properties";
  f.clientWidth = ClientWidth;
  int x = Margin;
  for (const SpeedButton& b : SpeedButtons) {
    platform::ControlSpec c;
    c.kind = platform::ControlKind::Button;
    c.name = b.name;
    c.caption = b.caption;
    c.hint = b.hint;
    c.bounds = {x, SpeedTop, x + SpeedWidth, SpeedTop + SpeedHeight};
    f.controls.push_back(std::move(c));
    x += SpeedWidth + SpeedGap;
  }
  platform::ControlSpec tabs;
  tabs.kind = platform::ControlKind::PageControl;
  tabs.name = "pcTabs";
  tabs.bounds = {Margin - 4, TabsTop, Margin + GridWidth + 4, GridTop + GridHeight + 4};
  tabs.itemIndex = s.activeTab;
  f.controls.push_back(std::move(tabs));
  for (int t = 0; t < GridTabs; ++t) {
    platform::ControlSpec page;
    page.kind = platform::ControlKind::TabSheet;
    page.name = PageName(t);
    page.caption = s.names[static_cast<std::size_t>(t)];
    page.parent = "pcTabs";
    page.visible = t < s.tabs;
    f.controls.push_back(std::move(page));
  }
  for (int t = 0; t < GridTabs; ++t)
    for (int r = 0; r < GridRows; ++r)
      for (int c = 0; c < GridCols; ++c) {
        const int index = IndexOf(t, r, c);
        platform::ControlSpec cell;
        cell.kind = platform::ControlKind::Picture;
        cell.name = CellName(index);
        cell.tag = firstCode + index;
        cell.bounds = {Margin + c * Cell, GridTop + r * Cell, Margin + (c + 1) * Cell, GridTop + (r + 1) * Cell};
        cell.picture = CellPicture(firstCode + index);
        cell.visible = CellShown(s, index);
        cell.parent = PageName(t);
        f.controls.push_back(std::move(cell));
      }
  f.controls.push_back(Label("lblLocation", "Location", {Margin, BottomTop + 4, Margin + 70, BottomTop + 20}));
  f.controls.push_back(ComboBox("cbLocation",
                                {"Top Left", "Top Right", "Bottom Left", "Bottom Right", "Top Center", "Center",
                                 "Bottom Center", "Cursor"},
                                s.location, {Margin + 74, BottomTop, Margin + 220, BottomTop + 22}));
  f.controls.push_back(Label("lblButtonSize", "Button Size", {Margin, BottomTop + 34, Margin + 70, BottomTop + 50}));
  f.controls.push_back(ComboBox("cbButtonSize", {"Small", "Medium", "Large"}, s.buttonSize,
                                {Margin + 74, BottomTop + 30, Margin + 220, BottomTop + 52}));
  const int optionsLeft = Margin + 236;
  f.controls.push_back(GroupBox("gbOptions", "Options", {optionsLeft, BottomTop - 6, ClientWidth - Margin, BottomTop + 58}));
  f.controls.push_back(CheckBox("cbAutoSelect", "AutoSelect", {optionsLeft + 10, BottomTop + 12, ClientWidth - Margin - 8, BottomTop + 30},
                                s.autoSelect));
  f.controls.push_back(CheckBox("cbKeepCursor", "Keep cursor on toolbar",
                                {optionsLeft + 10, BottomTop + 34, ClientWidth - Margin - 8, BottomTop + 52}, s.keepCursor));
  constexpr int OkWidth = 75, OkHeight = 25;
  const int okTop = BottomTop + 66;
  platform::ControlSpec ok;
  ok.kind = platform::ControlKind::Button;
  ok.name = "btnOK";
  ok.caption = "OK";
  ok.bounds = {ClientWidth - Margin - OkWidth, okTop, ClientWidth - Margin, okTop + OkHeight};
  ok.modalResult = platform::modal::Ok;
  ok.isDefault = true;
  f.controls.push_back(std::move(ok));
  f.clientHeight = okTop + OkHeight + Margin;
  // The enabled state of the speed buttons at their limits.
  auto enable = [&](const char* name, bool on) { f.Control(name)->enabled = on; };
  enable("sbLessColumns", s.cols > 1);
  enable("sbMoreColumns", s.cols < GridCols);
  enable("sbMoreRows", s.rows < GridRows);
  enable("sbLessRows", s.rows > 1);
  enable("sbLessTabs", s.tabs > 1);
  enable("sbMoreTabs", s.tabs < GridTabs);
  enable("sbTabName", s.tabs > 1);
  return f;
}

void EditToolbar(TTabBarTool& tool) {
  const tool::ToolId id = tool.Id();
  const int first = tool.FirstButtonCode();
  if (first == 0) return;
  {
    ConfigDialog dialog(SettingsOf(tool), first);
    const bool ok = common::RunPropertiesDialog(dialog.form(), tool.PropertiesCaption);
    // The dialog ran a modal loop: the tool is found again by its identity.
    tool::TTool* still = tool::FindTool(id);
    if (ok && still) {
      auto& t = static_cast<TTabBarTool&>(*still);
      const ToolbarSettings r = dialog.Result();
      t.Location = r.location;
      t.ButtonSize = r.buttonSize;
      t.AutoSelect = r.autoSelect;
      t.KeepCursorOnToolbar = r.keepCursor;
      t.NumTabs = r.tabs;
      t.NumCols = r.cols;
      t.NumRows = r.rows;
      for (int i = 0; i < r.tabs; ++i) t.TabNames[static_cast<std::size_t>(i)] = r.names[static_cast<std::size_t>(i)];
      t.ClampCounts();
      triggers::State().ProfileModified = true;
    }
  }
  // The holders of the grid leave triggers behind that bind nothing.
  for (int code = first; code < first + ButtonsPerToolbar; ++code)
    if (triggers::TTrigger* t = triggers::TriggerAt(code); t && !t->Tool) triggers::DeleteTrigger(code);
}

}  // namespace tools::toolbar
