#include "tools/screen/t_zoom.h"

#include "gfx/canvas.h"
#include "platform/platform.h"
#include "resources/stock_icons.h"
#include "store/XRLIniFile.h"
#include "text/A_translate.h"
#include "toolwindow/F_toolfm.h"
#include "toolwindow/cursor_ids.h"
#include "toolwindow/tool_windows.h"
#include "tools/screen/c_zoom.h"
#include "triggers/a_trigger.h"

namespace tools::screen {
namespace {

constexpr std::int16_t CursorZoom = 5, CursorZoomDown = 13, CursorSizeNWSE = -8;
constexpr int StyleIcons[] = {resources::tb_Zoom2x, resources::tb_Zoom3x, resources::tb_Zoom4x,
                              resources::tb_ZoomFrame};

platform::Screen& Screen() { return platform::os().screen(); }

}  // namespace

tool::ToolPtr TZoomTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TZoomTool>();
  auto& to = static_cast<TZoomTool&>(*copy);
  to.ZoomStyle = ZoomStyle;
  to.Proportional = Proportional;
  to.PanEnabled = PanEnabled;
  to.ZoomAtOnce = ZoomAtOnce;
  return copy;
}

void TZoomTool::InitDefaults() {
  ShrinkMediaCenter = true;
  Instant = false;
  EndsActiveTool = true;
  Description = text::Translate("Zoom");
  KindName = Description;
  ShortCaption = text::Translate("Zoom");
  PropertiesCaption = text::Translate("Zoom Properties");
  HelpName = "Zoom";
  HasOwnIcon = false;
  UsesToolWindow = true;
  CloseMode = 1;
  CursorId = CursorZoom;
  WarnsVideoFreeze = true;
  MenuIconIndex = resources::tb_Zoom;
  IconIndex = resources::tb_Zoom2x;
  ZoomStyle = ZoomAuto2x;
  Proportional = true;
  PanEnabled = true;
  ZoomAtOnce = true;
}

void TZoomTool::SaveSettings(store::TXRLIniFile&) {
  SaveByte("S", ZoomStyle);
  SaveFlag("P", Proportional);
  SaveFlag("PE", PanEnabled);
  SaveFlag("I", ZoomAtOnce);
}

void TZoomTool::LoadSettings(store::TXRLIniFile&) {
  LoadByteMax("S", ZoomWindow, ZoomStyle);
  LoadFlag("P", Proportional);
  LoadFlag("PE", PanEnabled);
  LoadFlag("I", ZoomAtOnce);
}

void TZoomTool::ApplySettings() { IconIndex = StyleIcons[ZoomStyle <= ZoomWindow ? ZoomStyle : 0]; }

void TZoomTool::Configure() {
  // A running zoom holds the cursor: the dialog gets it free, in the middle
  // of the screen, and it goes back afterwards.
  const bool wasRunning = Running;
  const platform::Point cursor = Screen().CursorPos();
  const tool::ToolId id = Id();
  if (wasRunning) {
    Screen().ClipCursor(std::nullopt);
    Screen().SetCursorPos(Center);
  }
  const bool confirmed = EditZoom(PropertiesCaption, ZoomStyle, Proportional, PanEnabled, ZoomAtOnce);
  if (confirmed) triggers::State().ProfileModified = true;
  // The dialog's modal loop may have ended or freed the tool.
  if (!wasRunning || tool::FindTool(id) != this) return;
  Screen().SetCursorPos(cursor);
  if (Running && Zoomed) ClipToZoom();
}

void TZoomTool::SetCursor(std::int16_t id) {
  if (WindowHandle) platform::os().windows().SetWindowCursor(WindowHandle, toolwindow::CursorFor(id));
}

void TZoomTool::ClipToZoom() { Screen().ClipCursor(ZoomCursorClip(Origin(), ZoomSize, ScreenWidth, ScreenHeight)); }

void TZoomTool::ZoomAt(int x, int y) {
  toolwindow::TToolForm* form = toolwindow::FormOf(*this);
  if (!form || !Snapshot || !Surface) return;
  const platform::Rect source = ZoomSource({x, y}, ZoomSize, ScreenWidth, ScreenHeight);
  if (source.Width() <= 0 || source.Height() <= 0) return;
  // A move that asks for the same source (the cursor held at the clip's edge,
  // say) changes nothing on the screen.
  if (source == shownSource_) return;
  Magnify(*Surface, *Snapshot, source);
  shownSource_ = source;
  form->PresentAll();
}

void TZoomTool::ToggleFrame() {
  toolwindow::TToolForm* form = toolwindow::FormOf(*this);
  if (!form || !Canvas) return;
  const platform::Rect f = ZoomFrame;
  Canvas->DrawFocusRect({f.left, f.top, f.right, f.bottom});
  // The outline only: its four edges.
  for (platform::Rect edge : {platform::Rect{f.left, f.top, f.right, f.top + 1},
                              platform::Rect{f.left, f.bottom - 1, f.right, f.bottom},
                              platform::Rect{f.left, f.top, f.left + 1, f.bottom},
                              platform::Rect{f.right - 1, f.top, f.right, f.bottom}})
    form->Present(edge);
}

void TZoomTool::Start() {
  Zoomed = false;
  dragging_ = false;
  shownSource_ = {};
  if (!AutoStyle()) return;
  ZoomSize = AutoZoomSize(ZoomStyle + 2, ScreenWidth, ScreenHeight);
  if (!ZoomAtOnce) return;
  ClipToZoom();
  ZoomAt(StartCursor.x - ScreenRect.left, StartCursor.y - ScreenRect.top);
  Zoomed = true;
}

void TZoomTool::Stop() {
  Screen().ClipCursor(std::nullopt);
  Screen().SetCursorPos(Center);
}

void TZoomTool::MouseDown(tool::MouseButton b, tool::ShiftState, int x, int y) {
  if (b != tool::MouseButton::Left) return;
  if (!AutoStyle() && !Zoomed) {
    SetCursor(CursorSizeNWSE);
    // The frame starts at its smallest size under the press (the cursor is
    // moved to its corner too), so that a release without a drag still has
    // a source to magnify.
    ZoomFrame = {x, y, x + MinFrameSize, y + MinFrameSize};
    ToggleFrame();
    dragging_ = true;
    Screen().SetCursorPos({ScreenRect.left + ZoomFrame.right, ScreenRect.top + ZoomFrame.bottom});
    return;
  }
  SetCursor(CursorZoomDown);
  if (!Zoomed) ClipToZoom();
  ZoomAt(x, y);
  Zoomed = true;
}

void TZoomTool::MouseMove(tool::ShiftState s, int x, int y) {
  if (Running && Zoomed && PanEnabled) {
    ZoomAt(x, y);
    return;
  }
  if (AutoStyle() || Zoomed || !dragging_ || !s.left) return;
  if (x == ZoomFrame.right && y == ZoomFrame.bottom) return;
  const platform::Point corner = FrameCorner(ZoomFrame, {x, y}, Proportional, ScreenWidth, ScreenHeight);
  Screen().SetCursorPos({ScreenRect.left + corner.x, ScreenRect.top + corner.y});
  if (corner.x == ZoomFrame.right && corner.y == ZoomFrame.bottom) return;
  ToggleFrame();
  ZoomFrame.right = corner.x;
  ZoomFrame.bottom = corner.y;
  ToggleFrame();
}

void TZoomTool::MouseUp(tool::MouseButton b, tool::ShiftState, int, int) {
  if (b != tool::MouseButton::Left) return;
  if (!AutoStyle() && !Zoomed && dragging_) {
    ToggleFrame();
    dragging_ = false;
    ZoomSize = FrameZoomSize(ZoomFrame);
    ClipToZoom();
    const platform::Point centre{ZoomFrame.left + ZoomSize.hw, ZoomFrame.top + ZoomSize.hh};
    Screen().SetCursorPos({ScreenRect.left + centre.x, ScreenRect.top + centre.y});
    ZoomAt(centre.x, centre.y);
    Zoomed = true;
  }
  SetCursor(CursorZoom);
}

}  // namespace tools::screen
