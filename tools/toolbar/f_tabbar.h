// TTabBar: the floating toolbar's window, one for every toolbar tool (only one
// tool runs at a time). A borderless, unowned, topmost window of class
// "TTabBar" (the hook library finds it by that class) that shows a picture of
// ours: the tab strip and the buttons of the active tab. A click on a button
// ends the toolbar and picks the button's tool; a right click or the wheel
// steps the pointer from button to button; with AutoSelect a pointer resting
// on a button picks it. It shows without taking the keyboard from the
// presenter's program.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "gfx/bitmap.h"
#include "platform/window_system.h"
#include "tool/T_tool.h"
#include "tools/toolbar/button_codes.h"
#include "tools/toolbar/tabbar_picture.h"
#include "tools/toolbar/toolbar_layout.h"

namespace tools::toolbar {

class TTabBarTool;

class TTabBar final : public platform::WindowProcedure {
 public:
  // Every 50 ms while AutoSelect is on; it picks after a rest of more than 750 ms.
  static constexpr std::uint32_t AutoSelectTimer = 1;
  static constexpr int AutoSelectInterval = 50;
  static constexpr int AutoSelectRest = 750;
  // The rest counts from half a second after the toolbar shows.
  static constexpr int AutoSelectGrace = 500;

  // The window is made hidden.
  TTabBar();
  ~TTabBar() override;
  TTabBar(const TTabBar&) = delete;
  TTabBar& operator=(const TTabBar&) = delete;

  platform::WindowHandle Handle() const { return handle_; }
  bool Visible() const { return visible_; }
  // The toolbar tool being shown.
  tool::ToolId Owner() const { return owner_; }
  void SetOwner(const TTabBarTool& tool);

  // Shows the owner's toolbar (nothing when it shows already): its counts,
  // buttons and tabs, its size and place, the cursor held in it when the owner
  // keeps it there, the pointer on the first button of the active tab, on
  // top of every window; the hook library learns its rectangle.
  void ShowToolbar();
  // Hides it (nothing when hidden): the active tab goes back to the owner, the
  // cursor goes free.
  void HideToolbar();
  // The pointer one button on (or back), row by row, wrapping at the ends.
  void NextButton();
  void PreviousButton();
  void MoveCursorToButton(int tab, int row, int col);

  // What the window shows, for the tests.
  const ToolbarShape& Shape() const { return view_.shape; }
  int ActivePage() const { return view_.activeTab; }
  std::optional<GridPlace> HoverButton() const { return hover_; }
  platform::Rect Bounds() const { return bounds_; }
  const gfx::Bitmap& Picture() const { return picture_; }
  bool SessionEnding() const { return sessionEnding_; }

 private:
  bool OnMessage(platform::WindowHandle self, const platform::Message& m, std::int64_t& result) override;

  TTabBarTool* OwnerTool() const;
  int CodeOf(GridPlace p) const;
  const tool::TTool* ToolOn(GridPlace p) const;
  std::optional<GridPlace> ButtonUnder(platform::Point client) const;
  int TabUnder(platform::Point client) const;
  void Redraw();
  void SelectTab(int tab);
  void MouseMoved(platform::Point client);
  void RecordMove();
  void ChooseButton(GridPlace p);
  void AutoSelectTick();
  void CloseToolbar();

  platform::WindowHandle handle_;
  tool::ToolId owner_ = 0;
  int toolbarNum_ = -1;
  ToolbarView view_;
  bool keepCursor_ = false;
  bool autoSelect_ = false;
  std::optional<GridPlace> hover_, pressed_;
  platform::Tick lastMove_ = 0;
  bool visible_ = false;
  bool chosen_ = false;  // a button was picked; the toolbar is on its way out
  bool sessionEnding_ = false;
  platform::Rect bounds_;
  gfx::Bitmap picture_;
};

}  // namespace tools::toolbar
