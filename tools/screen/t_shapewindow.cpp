#include "tools/screen/t_shapewindow.h"

#include <algorithm>
#include <climits>

#include "resources/A_resrce.h"
#include "session/screen_metrics.h"
#include "text/A_translate.h"
#include "tools/common/slide_show.h"
#include "tools/screen/C_shapew.h"
#include "tools/screen/power_shapes.h"
#include "tools/screen/screen_drawing.h"
#include "tools/screen/shape_geometry.h"
#include "tools/screen/shape_icon.h"
#include "tools/screen/t_powershape.h"
#include "tools/screen/t_shape.h"
#include "tools/screen/t_shapepp.h"
#include "tools/screen/t_window.h"
#include "triggers/a_trigger.h"

namespace tools::screen {

tool::ToolPtr MakeShapeTool(int variant) {
  switch (variant) {
    case VariantPointer: return tool::MakeTool<TShapeTool>();
    case VariantPowerpointer: return tool::MakeTool<TShapeppTool>();
    case VariantPowershape: return tool::MakeTool<TPowerShapeTool>();
    default: return tool::MakeTool<TWindowTool>();
  }
}

tool::ToolPtr TShapeWindowTool::Clone() const {
  tool::ToolPtr copy = MakeShapeTool(ShapeVariant);
  auto& to = static_cast<TShapeWindowTool&>(*copy);
  to.ShapeType = ShapeType;
  to.ShapeVariant = ShapeVariant;
  to.ShapeFillMode = ShapeFillMode;
  to.ShapeFillColor = ShapeFillColor;
  to.ShapeBorderWidth = ShapeBorderWidth;
  to.ShapeBorderColor = ShapeBorderColor;
  to.PowerShapeIndex = PowerShapeIndex;
  to.ShapeHeight = ShapeHeight;
  to.ShapeWidth = ShapeWidth;
  to.EndRight = EndRight;
  to.EndBottom = EndBottom;
  to.KeepImage = KeepImage;
  return copy;
}

void TShapeWindowTool::InitDefaults() {
  ShrinkMediaCenter = true;
  Instant = false;
  EndsActiveTool = true;
  Description = text::Translate("Spotlight");
  ShortCaption = text::Translate("Spotlight");
  HelpName = "Spotlight";
  HasOwnIcon = true;
  UsesToolWindow = true;
  CloseMode = 1;
  BufferCount = 2;
  CursorId = 0xFFFF;  // -1: no cursor over the tool window
  WheelStepsColor = true;
  PalettesOnArrowKeys(false);
  WarnsVideoFreeze = true;
  KeepSquare = false;
  ShapeVariant = VariantSpotlight;
  ShapeFillMode = FillSemiTransparent;
  ShapeFillColor = 0x0000FF;
  ShapeBorderWidth = 1;
  ShapeBorderColor = 0x000000;
  ShapeType = ShapeCircle;
  ShapeHeight = 40;
  ShapeWidth = 40;
}

void TShapeWindowTool::ApplyVariant(int variant) {
  ShapeVariant = static_cast<std::uint8_t>(variant);
  TShapeWindowTool::ApplySettings();
}

void TShapeWindowTool::ApplySettings() {
  CloseMode = KeepImage ? 0 : 1;
  KeepSquare = ShapeType == ShapeCircle;
}

// ---- the profile ----

void TShapeWindowTool::SaveSettings(store::TXRLIniFile&) {
  SaveByte("S", ShapeType);
  SaveByte("St", ShapeVariant);
  SaveByte("FS", ShapeFillMode);
  SaveValue("FC", static_cast<int>(ShapeFillColor));
  SaveValue("BW", ShapeBorderWidth);
  SaveValue("BC", static_cast<int>(ShapeBorderColor));
  SaveValue("SN", PowerShapeIndex);
  SaveValue("RT", EndRight);
  SaveValue("BT", EndBottom);
  SaveValue("H", ShapeHeight);
  SaveValue("W", ShapeWidth);
  SaveFlag("L", KeepImage);
}

void TShapeWindowTool::LoadSettings(store::TXRLIniFile&) {
  const session::TScreenMetrics& area = session::Screens();
  auto loadColor = [this](std::string_view key, tool::TColor& color) {
    int v = AbsentColor;
    LoadValue(key, v);
    if (v != AbsentColor) color = static_cast<tool::TColor>(v);
  };
  LoadByteMax("S", LastShapeType, ShapeType);
  LoadByteMax("St", VariantPowershape, ShapeVariant);
  LoadByteMax("FS", FillOpaque, ShapeFillMode);
  loadColor("FC", ShapeFillColor);
  LoadRange("BW", MaxBorderWidth, 0, ShapeBorderWidth);
  loadColor("BC", ShapeBorderColor);
  LoadRange("SN", PowerShapeCount - 1, 0, PowerShapeIndex);
  LoadRange("H", area.ToolAreaHeight, 0, ShapeHeight);
  LoadRange("W", area.ToolAreaWidth, 0, ShapeWidth);
  LoadRange("RT", area.ToolAreaWidth, 0, EndRight);
  LoadRange("BT", area.ToolAreaHeight, 0, EndBottom);
  LoadFlag("L", KeepImage);
}

// ---- names and pictures ----

void TShapeWindowTool::UpdateDescription() {
  const ShapeNames& names = ShapeCaption(ShapeType);
  switch (ShapeVariant) {
    case VariantPointer:
    case VariantPowerpointer: {
      ShortCaption = text::Translate(names.shortCaption);
      std::string words = text::Translate(names.word1);
      if (!names.word2.empty()) words += " " + text::Translate(names.word2);
      Description = KindName + " - " + words;
      if (ShapeVariant == VariantPointer) ShortCaption = text::Translate("Pointer");
      break;
    }
    case VariantPowershape:
      // The toolbar's caption names the kind (a Powershape is no spotlight).
      ShortCaption = text::Translate("Powershape");
      Description = text::Translate("Powershape") + " - " + std::string(PowerShapeName(PowerShapeIndex));
      break;
    default:
      ShortCaption = Description = text::Translate("Spotlight");
      break;
  }
}

void TShapeWindowTool::RegisterTexts() {
  for (const char* word : {"Rect", "Circle", "Ellipse", "Arrow", "Left", "Right", "Up", "Down", "Rectangle", "RoundRect",
                           "ArrowHead", "FastArrow", "Spotlight"})
    text::Translate(word);
}

void TShapeWindowTool::DrawIcon(gfx::Bitmap& bitmap) { DrawShapeIcon(bitmap, Look(), ShapeWidth, ShapeHeight); }

ShapeLook TShapeWindowTool::Look() const {
  ShapeLook look;
  look.variant = ShapeVariant;
  look.fillMode = ShapeFillMode;
  look.fillColor = ShapeFillColor;
  look.borderWidth = ShapeBorderWidth;
  look.borderColor = ShapeBorderColor;
  look.shapeType = ShapeType;
  look.powerShapeIndex = PowerShapeIndex;
  return look;
}

void TShapeWindowTool::Configure() {
  if (EditShapeSettings(*this)) triggers::State().ProfileModified = true;
}

// ---- running ----

void TShapeWindowTool::SetCursorAt(int x, int y) { SetCursorInWindow(*this, {x, y}); }

void TShapeWindowTool::PrepareImages() {
  if (!Buffer1 || !Buffer2) return;
  frame_.Prepare(Look(), *Buffer1, *Buffer2, &resources::AutoshapeList());
}

void TShapeWindowTool::DrawShapeAt(int x, int y, ShapeFrame::Step step) {
  toolwindow::TToolForm* form = DrawingWindow(*this);
  if (!form) return;
  if (step.stamp) form->PageModified = true;
  ShapeFrame::Result r = frame_.DrawAt(form->Canvas(), x, y, step, ShapeWidth, ShapeHeight);
  PresentArea(*form, r.refresh);
  if (r.pushed) SetCursorAt(r.corner.x, r.corner.y);
}

void TShapeWindowTool::Start() {
  frame_ = ShapeFrame{};
  resizing_ = false;
  toolwindow::TToolForm* form = DrawingWindow(*this);
  if (!form || !Buffer1 || !Buffer2) return;
  // The screen picture the stamps go into: the window's snapshot stays as it
  // was taken (the restore of close mode 1 shows it).
  *Buffer1 = form->Snapshot;
  const platform::Point corner{StartCursor.x - ScreenRect.left, StartCursor.y - ScreenRect.top};
  const int m = MinimumSide();
  ShapeWidth = std::max(m, std::min(ShapeWidth, ScreenWidth));
  ShapeHeight = std::max(m, std::min(ShapeHeight, ScreenHeight));
  if (ShapeType == ShapeCircle) ShapeWidth = ShapeHeight = (ShapeWidth + ShapeHeight) / 2;
  PrepareImages();
  DrawShapeAt(corner.x, corner.y, {.full = true});
}

void TShapeWindowTool::Stop() {
  if (toolwindow::TToolForm* form = DrawingWindow(*this)) PresentArea(*form, frame_.Erase(form->Surface));
  Refresh();
  EndRight = frame_.CurrentShapeRect().right;
  EndBottom = frame_.CurrentShapeRect().bottom;
  resizing_ = false;
}

void TShapeWindowTool::ResizeShapeTo(int x, int y) {
  const gfx::Rect& cur = frame_.CurrentShapeRect();
  const int m = MinimumSide();
  const int askedX = x, askedY = y;
  x = std::max(x, cur.left + m);
  y = std::max(y, cur.top + m);
  auto near = [](int a, int b) { return a - b <= 5 && b - a <= 5; };
  const bool fillsScreen = near(cur.left, 0) && near(cur.top, 0) && near(cur.right, ScreenWidth) &&
                           near(cur.bottom, ScreenHeight);
  if (KeepSquare && !fillsScreen) {
    const long long w = x - cur.left, h = y - cur.top;
    const long long side = w * h > static_cast<long long>(cur.width()) * cur.height() ? std::max(w, h) : std::min(w, h);
    x = cur.left + static_cast<int>(side);
    y = cur.top + static_cast<int>(side);
  }
  if (x != askedX || y != askedY) SetCursorAt(x, y);
  DrawShapeAt(x, y, {.resize = true});
}

void TShapeWindowTool::MouseMove(tool::ShiftState s, int x, int y) {
  if (!s.left)
    MoveShapeTo(x, y);
  else if (resizing_)
    ResizeShapeTo(x, y);
}

void TShapeWindowTool::MouseDown(tool::MouseButton b, tool::ShiftState, int, int) {
  if (b == tool::MouseButton::Left && !IsPointer()) resizing_ = true;
}

void TShapeWindowTool::LongPress(tool::MouseButton b, int, int) {
  if (b != tool::MouseButton::Left || !IsPointer()) return;
  const gfx::Rect& cur = frame_.CurrentShapeRect();
  SetCursorAt(cur.right - 1, cur.bottom - 1);
  resizing_ = true;
}

void TShapeWindowTool::MouseUp(tool::MouseButton b, tool::ShiftState, int, int) {
  if (b == tool::MouseButton::Left) resizing_ = false;
}

void TShapeWindowTool::Click(tool::MouseButton b, int x, int y) {
  if (b != tool::MouseButton::Left || !IsPointer()) return;
  DrawShapeAt(x, y, {.full = true, .stamp = true});
  // Only the slide-show kinds put the stamp onto the running slide.
  if (ShapeVariant != VariantPowerpointer && ShapeVariant != VariantPowershape) return;
  common::SlideShape shape;
  shape.autoShapeType =
      ShapeVariant == VariantPowershape ? PowerShapeIndex + 1 : common::PowerpointerAutoShape(ShapeType);
  shape.fillMode = ShapeFillMode;
  shape.fillColor = ShapeFillColor;
  shape.borderWidth = ShapeBorderWidth;
  shape.borderColor = ShapeBorderColor;
  const gfx::Rect& r = frame_.CurrentShapeRect();
  common::DrawShape(shape, {ScreenRect.left + r.left, ScreenRect.top + r.top, ScreenRect.left + r.right,
                            ScreenRect.top + r.bottom});
}

void TShapeWindowTool::MouseLeave() {
  if (!IsPointer()) return;
  if (toolwindow::TToolForm* form = DrawingWindow(*this)) PresentArea(*form, frame_.Erase(form->Surface));
}

void TShapeWindowTool::PickColor(tool::TColor c) {
  ShapeFillColor = c;
  PrepareImages();
  const gfx::Rect& cur = frame_.CurrentShapeRect();
  DrawShapeAt(cur.right - 1, cur.bottom - 1, {.full = true});
}

}  // namespace tools::screen
