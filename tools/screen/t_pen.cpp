#include "tools/screen/t_pen.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "resources/stock_icons.h"
#include "text/A_translate.h"
#include "tools/common/slide_show.h"
#include "tools/screen/c_pen.h"
#include "tools/screen/screen_drawing.h"
#include "triggers/a_trigger.h"

namespace tools::screen {
namespace {

// Esc ends the tool and the modifiers come with other keys: neither is a
// request for the other ink.
bool SwapsInk(std::uint16_t key) {
  constexpr std::uint16_t Escape = 0x1B, Shift = 0x10, Control = 0x11, Menu = 0x12, LeftWin = 0x5B, RightWin = 0x5C,
                          LeftShift = 0xA0, RightMenu = 0xA5;
  if (key == 0 || key == Escape || key == Shift || key == Control || key == Menu || key == LeftWin || key == RightWin)
    return false;
  return key < LeftShift || key > RightMenu;
}

bool SameShift(const tool::ShiftState& a, const tool::ShiftState& b) {
  return a.shift == b.shift && a.alt == b.alt && a.ctrl == b.ctrl && a.left == b.left && a.right == b.right &&
         a.middle == b.middle && a.dbl == b.dbl;
}

}  // namespace

tool::ToolPtr TPenTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TPenTool>();
  auto& to = static_cast<TPenTool&>(*copy);
  to.InkColor = InkColor;
  to.InkWidth = InkWidth;
  to.Straight = Straight;
  to.Highlight = Highlight;
  to.KeepImage = KeepImage;
  to.PowerPen = PowerPen;
  to.EasyDraw = EasyDraw;
  return copy;
}

void TPenTool::InitDefaults() {
  ShrinkMediaCenter = true;
  Instant = false;
  EndsActiveTool = true;
  Description = text::Translate("Pen");
  KindName = text::Translate("Pen");
  ShortCaption = text::Translate("Pen");
  PropertiesCaption = text::Translate("Pen/Highlighter Properties");
  BaseKindName = text::Translate("Pen/Highlighter");
  HelpName = "Pen";
  HasOwnIcon = true;
  UsesToolWindow = true;
  CloseMode = 1;
  MaskColor = 0xFF00FF;
  WheelStepsColor = true;
  PalettesOnArrowKeys(true);
  WarnsVideoFreeze = true;
  WindowMode = 0;
}

// One class, three kinds: the settings say which one the presenter sees.
void TPenTool::ApplySettings() {
  if (PowerPen) {
    Highlight = false;
    KeepImage = false;
  }
  HelpName = PowerPen ? "PowerPen" : "Pen";
  CloseMode = WindowMode == 0 && !KeepImage ? 1 : 0;
  IdleCursor = Highlight ? 2 : 1;
  DrawCursor = Highlight ? 10 : 9;
  if (InkColor == MaskColorOfPictures) InkColor = 0x00807F;
}

void TPenTool::SaveSettings(store::TXRLIniFile&) {
  SaveValue("C", static_cast<int>(InkColor));
  SaveValue("W", InkWidth);
  SaveFlag("S", Straight);
  SaveFlag("T", Highlight);
  SaveFlag("L", KeepImage);
  SaveFlag("P", PowerPen);
  SaveByte("M", EasyDraw);
}

void TPenTool::LoadSettings(store::TXRLIniFile&) {
  int color = AbsentColor;
  LoadValue("C", color);
  if (color != AbsentColor) InkColor = static_cast<tool::TColor>(color);
  LoadRange("W", MaxInkWidth, 0, InkWidth);
  LoadFlag("S", Straight);
  LoadFlag("T", Highlight);
  LoadFlag("L", KeepImage);
  LoadFlag("P", PowerPen);
  LoadByteMax("M", 1, EasyDraw);
}

void TPenTool::UpdateDescription() {
  if (PowerPen) {
    Description = KindName = BaseKindName = text::Translate("Powerpen");
  } else {
    Description = KindName = text::Translate(Highlight ? "Highlighter" : "Pen");
  }
  ShortCaption = Description;
}

void TPenTool::DrawIcon(gfx::Bitmap& bitmap) {
  int icon = Straight ? resources::tb_StraightPen : resources::tb_Pen;
  if (PowerPen)
    icon = Straight ? resources::tb_Powerpoint_StraightPen : resources::tb_Powerpoint_Pen;
  else if (Highlight)
    icon = Straight ? resources::tb_StraightHilite : resources::tb_Hilite;
  DrawStockIcon(bitmap, icon);
  // The ink shows in the picture's pure green; magenta would turn transparent.
  bitmap.ReplaceColor(0x00FF00, InkColor == 0xFF00FF ? 0xFF00FE : InkColor & gfx::RgbMask);
}

void TPenTool::RegisterTexts() {
  for (const char* name : {"Pen", "Highlighter", "Powerpen"}) text::Translate(name);
}

void TPenTool::Configure() {
  if (EditPenSettings(*this)) triggers::State().ProfileModified = true;
}

// ---- running ----

void TPenTool::ApplyPen() {
  if (!Canvas) return;
  Canvas->setPen({gfx::PenStyle::Solid, std::max(InkWidth, 1), InkColor & gfx::RgbMask});
  Canvas->setRop2(Highlight ? gfx::Rop2::MaskPen : gfx::Rop2::CopyPen);
}

void TPenTool::Start() {
  ApplyPen();
  drawing_ = false;
  moved_ = false;
  stroke_.Reset();
  SetWindowCursorId(*this, IdleCursor);
  const gfx::Point at{StartCursor.x - ScreenRect.left, StartCursor.y - ScreenRect.top};
  if (Canvas) Canvas->MoveTo(at.x, at.y);
}

void TPenTool::Stop() {
  FinishStroke();
  stroke_.Reset();
  drawing_ = false;
}

void TPenTool::LineTo(gfx::Point p) {
  toolwindow::TToolForm* form = DrawingWindow(*this);
  if (!form || !Canvas) return;
  const gfx::Point from = Canvas->position();
  Canvas->LineTo(p.x, p.y);
  PresentArea(*form, SegmentArea(from, p, Canvas->pen().width));
}

void TPenTool::MouseDown(tool::MouseButton b, tool::ShiftState, int x, int y) {
  if (b != tool::MouseButton::Left) return;
  if (Canvas) Canvas->MoveTo(x, y);
  rule_.Reset({x, y});
  if (EasyDraw == 0) {
    drawing_ = true;
  } else {
    const bool was = drawing_;
    drawing_ = !drawing_;
    if (was) {
      // The second click ends the stroke.
      SetWindowCursorId(*this, IdleCursor);
      FinishStroke();
      return;
    }
  }
  SetWindowCursorId(*this, DrawCursor);
  stroke_.Reset();
  stroke_.Append({x, y});
}

void TPenTool::MouseUp(tool::MouseButton b, tool::ShiftState, int, int) {
  if (b != tool::MouseButton::Left || EasyDraw != 0) return;
  FinishStroke();
  SetWindowCursorId(*this, IdleCursor);
  drawing_ = false;
}

void TPenTool::MouseMove(tool::ShiftState s, int x, int y) {
  if (moved_ && lastMove_ == gfx::Point{x, y} && SameShift(lastShift_, s)) return;
  if (Active && drawing_) {
    if (Straight) {
      SnapStraight();
    } else {
      LineTo({x, y});
      stroke_.Append({x, y});
    }
  }
  // The right button held: the starting picture comes back around the pointer.
  if (s.right)
    if (toolwindow::TToolForm* form = DrawingWindow(*this)) RestoreFromSnapshot(*form, {x - 5, y - 5, x + 5, y + 5});
  moved_ = true;
  lastMove_ = {x, y};
  lastShift_ = s;
}

void TPenTool::SnapStraight() {
  // The pointer itself, not the message's place: the cursor is put back on
  // the line after every segment, and the messages lag behind it.
  const platform::Point at = CursorInWindow(*this);
  std::optional<gfx::Point> p = rule_.Snap({at.x, at.y});
  if (!p) return;
  SetCursorInWindow(*this, {p->x, p->y});
  LineTo(*p);
  stroke_.Append(*p);
}

void TPenTool::FinishStroke() {
  if (PowerPen && stroke_.size() > 1) {
    std::vector<platform::Point> onScreen;
    onScreen.reserve(stroke_.size());
    for (const gfx::Point& p : stroke_.points()) onScreen.push_back({ScreenRect.left + p.x, ScreenRect.top + p.y});
    common::DrawPen(onScreen, InkWidth, InkColor);
  }
  // Sent once: whatever ends the stroke later finds it gone.
  stroke_.Reset();
}

void TPenTool::KeyDown(std::uint16_t& key, tool::ShiftState) {
  if (!SwapsInk(key)) return;
  // The other ink for the next activation; the button shows it at once.
  InkColor = InkColor == Red ? Yellow : Red;
  Refresh();
}

void TPenTool::PickColor(tool::TColor c) {
  InkColor = c;
  if (Active) ApplyPen();
}

void TPenTool::PickWidth(int w) {
  InkWidth = w;
  if (Active) ApplyPen();
}

}  // namespace tools::screen
