#include "tools/toolbar/f_tabbar.h"

#include <string>

#include "base/ticks.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "session/program_window.h"
#include "session/screen_metrics.h"
#include "shared/event_codes.h"
#include "tools/common/tool_fonts.h"
#include "toolwindow/cursor_ids.h"
#include "tools/toolbar/t_tabbar.h"
#include "tools/toolbar/toolbar_state.h"
#include "triggers/a_trigger.h"

namespace tools::toolbar {
namespace {

constexpr std::uint16_t VkEscape = 27;

platform::WindowSystem& Win() { return platform::os().windows(); }
platform::Screen& Screen() { return platform::os().screen(); }
platform::Tick Now() { return platform::os().clock().TickCount(); }

void Note(const std::string& text) { platform::os().diagnostics().Note("toolbar", text); }

std::string RectText(platform::Rect r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

platform::Point ClientPoint(const platform::Message& m) {
  return {static_cast<std::int16_t>(m.lParam & 0xFFFF), static_cast<std::int16_t>((m.lParam >> 16) & 0xFFFF)};
}

}  // namespace

TTabBar::TTabBar() {
  platform::WindowSpec spec;
  spec.className = "TTabBar";
  spec.caption = "Toolbar";
  spec.popup = true;
  spec.toolWindow = true;
  // No owner: the hook library takes the top-level window under the pointer,
  // following owners up, and must meet this class there.
  handle_ = Win().Create(spec, this);
}

TTabBar::~TTabBar() {
  if (handle_ && platform::HasPlatform()) {
    Win().KillTimer(handle_, AutoSelectTimer);
    Win().SetPicture(handle_, nullptr);
    Win().Destroy(handle_);
  }
}

void TTabBar::SetOwner(const TTabBarTool& tool) { owner_ = tool.Id(); }

TTabBarTool* TTabBar::OwnerTool() const {
  tool::TTool* t = tool::FindTool(owner_);
  return t && t->ClassName() == "TTabBarTool" ? static_cast<TTabBarTool*>(t) : nullptr;
}

int TTabBar::CodeOf(GridPlace p) const { return ValidToolbarNum(toolbarNum_) ? ButtonCode(toolbarNum_, p) : 0; }

const tool::TTool* TTabBar::ToolOn(GridPlace p) const {
  triggers::TTrigger* t = triggers::TriggerAt(CodeOf(p));
  return t ? t->Tool.get() : nullptr;
}

std::optional<GridPlace> TTabBar::ButtonUnder(platform::Point client) const {
  int row = 0, col = 0;
  if (!ButtonAt(view_.shape, client, row, col)) return std::nullopt;
  return GridPlace{view_.activeTab, row, col};
}

int TTabBar::TabUnder(platform::Point client) const {
  const std::vector<platform::Rect> tabs = TabRects(view_, common::ToolFonts());
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].Contains(client)) return static_cast<int>(i);
  return -1;
}

void TTabBar::Redraw() {
  view_.hot = hover_;
  view_.pressed = pressed_;
  view_.toolAt = [this](GridPlace p) { return ToolOn(p); };
  const int width = picture_.width(), height = picture_.height();
  DrawToolbar(picture_, view_, common::ToolFonts());
  if (!handle_) return;
  if (picture_.width() != width || picture_.height() != height)
    Win().SetPicture(handle_, &picture_);
  else if (visible_)
    Win().PresentPicture(handle_, {0, 0, picture_.width(), picture_.height()});
}

void TTabBar::ShowToolbar() {
  if (visible_) return;
  TTabBarTool* owner = OwnerTool();
  if (!owner) return;
  view_.shape = {owner->NumTabs, owner->NumRows, owner->NumCols, ButtonPixels(owner->ButtonSize)};
  view_.activeTab = owner->NumTabs > 1 ? owner->ActiveTab : 0;
  view_.tabNames = owner->TabNames;
  view_.hotTab = -1;
  toolbarNum_ = owner->HasNumber() ? owner->ToolbarNum : -1;
  keepCursor_ = owner->KeepCursorOnToolbar;
  autoSelect_ = owner->AutoSelect;
  hover_.reset();
  pressed_.reset();
  chosen_ = false;
  const session::TScreenMetrics& screens = session::Screens();
  bounds_ = PlaceToolbar(owner->Location, view_.shape, screens.ToolArea, Screen().CursorPos(), bounds_);
  Win().SetBounds(handle_, bounds_);
  Redraw();
  Win().SetPicture(handle_, &picture_);
  if (keepCursor_) {
    Screen().ClipCursor(CursorClipRect(bounds_));
    // Setting the cursor where it is brings it inside.
    Screen().SetCursorPos(Screen().CursorPos());
  }
  Win().SetWindowCursor(handle_, toolwindow::CursorFor(static_cast<std::int16_t>(owner->CursorId)));
  Win().Show(handle_, platform::ShowCommand::ShowNoActivate);
  visible_ = true;
  Note("shown at " + RectText(bounds_));
  MoveCursorToButton(view_.activeTab, 0, 0);
  Win().SetTopmost(handle_, true);
  Host().PublishToolbarRect(bounds_);
  if (autoSelect_) {
    lastMove_ = Now() + AutoSelectGrace;
    Win().SetTimer(handle_, AutoSelectTimer, AutoSelectInterval);
  }
}

void TTabBar::HideToolbar() {
  if (!visible_) return;
  if (TTabBarTool* owner = OwnerTool()) owner->ActiveTab = view_.activeTab;
  Win().KillTimer(handle_, AutoSelectTimer);
  Win().Show(handle_, platform::ShowCommand::Hide);
  visible_ = false;
  hover_.reset();
  pressed_.reset();
  if (keepCursor_) Screen().ClipCursor(std::nullopt);
  Note("hidden");
}

void TTabBar::SelectTab(int tab) {
  if (tab < 0 || tab >= view_.shape.tabs || tab == view_.activeTab) return;
  view_.activeTab = tab;
  // Other buttons lie under the pointer now.
  platform::Point p = Screen().CursorPos();
  hover_ = ButtonUnder({p.x - bounds_.left, p.y - bounds_.top});
  pressed_.reset();
  Redraw();
}

void TTabBar::MoveCursorToButton(int tab, int row, int col) {
  if (!visible_) return;
  SelectTab(tab);
  platform::Rect r = ButtonRect(view_.shape, row, col);
  Screen().SetCursorPos({bounds_.left + r.left + r.Width() / 2, bounds_.top + r.top + r.Height() / 2});
  // Windows reports the move the cursor made; the simulated desktop does not,
  // so it is taken here as the move it is.
  hover_ = GridPlace{view_.activeTab, row, col};
  RecordMove();
  Redraw();
}

void TTabBar::NextButton() {
  if (!visible_) return;
  if (!hover_) {
    MoveCursorToButton(view_.activeTab, 0, 0);
    return;
  }
  GridPlace p = *hover_;
  if (++p.col >= view_.shape.cols) {
    p.col = 0;
    if (++p.row >= view_.shape.rows) p.row = 0;
  }
  MoveCursorToButton(p.tab, p.row, p.col);
}

void TTabBar::PreviousButton() {
  if (!visible_) return;
  const int lastRow = view_.shape.rows - 1, lastCol = view_.shape.cols - 1;
  if (!hover_) {
    MoveCursorToButton(view_.activeTab, lastRow, lastCol);
    return;
  }
  GridPlace p = *hover_;
  if (--p.col < 0) {
    p.col = lastCol;
    if (--p.row < 0) p.row = lastRow;
  }
  MoveCursorToButton(p.tab, p.row, p.col);
}

void TTabBar::RecordMove() {
  // A time still ahead is the rest the toolbar grants as it opens.
  platform::Tick now = Now();
  if (base::TickDiff(lastMove_, now) <= 0) lastMove_ = now;
}

void TTabBar::MouseMoved(platform::Point client) {
  std::optional<GridPlace> over = ButtonUnder(client);
  int tab = TabUnder(client);
  RecordMove();
  if (over == hover_ && tab == view_.hotTab) return;
  hover_ = over;
  view_.hotTab = tab;
  Redraw();
}

void TTabBar::ChooseButton(GridPlace p) {
  TTabBarTool* owner = OwnerTool();
  if (!owner || chosen_) return;
  chosen_ = true;
  const tool::TTool* picked = ToolOn(p);
  owner->SelectedTool = picked ? picked->Id() : 0;
  Note("button " + std::to_string(CodeOf(p)) + " chosen" +
       (picked ? " " + std::string(picked->ClassName()) : std::string(" (empty)")));
  session::PostCommand(shared::CmdDeactivate, owner_);
}

void TTabBar::AutoSelectTick() {
  if (!visible_ || chosen_) return;
  if (base::TickDiff(Now(), lastMove_) <= AutoSelectRest) return;
  platform::Point p = Screen().CursorPos();
  if (!bounds_.Contains(p)) return;
  std::optional<GridPlace> over = ButtonUnder({p.x - bounds_.left, p.y - bounds_.top});
  // Never an empty button.
  if (over && ToolOn(*over)) ChooseButton(*over);
}

void TTabBar::CloseToolbar() {
  if (owner_) session::PostCommand(shared::CmdDeactivate, owner_);
}

bool TTabBar::OnMessage(platform::WindowHandle, const platform::Message& m, std::int64_t& result) {
  namespace msg = platform::msg;
  const bool leftHeld = (m.wParam & platform::mk::LButton) != 0;
  switch (m.msg) {
    case msg::MouseActivate:
      result = 3;  // MA_NOACTIVATE: the presenter's program keeps the keyboard
      return true;
    case msg::MouseMove:
      if (visible_) MouseMoved(ClientPoint(m));
      return true;
    case msg::LButtonDown:
    case msg::LButtonDblClk: {
      if (!visible_) return true;
      const platform::Point p = ClientPoint(m);
      if (int tab = TabUnder(p); tab >= 0) {
        SelectTab(tab);
      } else if (auto b = ButtonUnder(p)) {
        pressed_ = b;
        Redraw();
      }
      return true;
    }
    case msg::LButtonUp:
      if (visible_ && pressed_) {
        GridPlace p = *pressed_;
        pressed_.reset();
        Redraw();
        ChooseButton(p);
      }
      return true;
    case msg::RButtonDown:
    case msg::RButtonDblClk: {
      if (!visible_ || leftHeld) return true;
      const platform::Point p = ClientPoint(m);
      if (TabStripRect(view_.shape).Contains(p)) {
        SelectTab((view_.activeTab + 1) % view_.shape.tabs);
      } else if (ButtonUnder(p)) {
        NextButton();
      }
      return true;
    }
    case msg::RButtonUp:
      return true;
    case msg::MouseWheel:
      if (!visible_) return true;
      if (static_cast<std::int16_t>((m.wParam >> 16) & 0xFFFF) < 0)
        NextButton();
      else
        PreviousButton();
      return true;
    case msg::KeyUp:
      // Esc ends the toolbar as it ends every tool.
      if (static_cast<std::uint16_t>(m.wParam) == VkEscape)
        if (TTabBarTool* owner = OwnerTool()) {
          std::uint16_t key = VkEscape;
          owner->WrapKeyUp(key, {});
        }
      return true;
    case msg::Timer:
      if (m.wParam == AutoSelectTimer) AutoSelectTick();
      return true;
    case msg::QueryEndSession:
      sessionEnding_ = true;
      result = 1;
      return true;
    case msg::Close:
      // The window stays; closing it ends the toolbar tool. At session end it goes.
      if (sessionEnding_) return false;
      CloseToolbar();
      return true;
    default:
      return false;
  }
}

}  // namespace tools::toolbar
