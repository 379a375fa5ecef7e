#include "tools/screen/t_blank.h"

#include <memory>

#include "gfx/canvas.h"
#include "platform/platform.h"
#include "resources/A_picture.h"
#include "resources/A_resrce.h"
#include "resources/stock_icons.h"
#include "store/XRLIniFile.h"
#include "text/A_translate.h"
#include "toolwindow/F_toolfm.h"
#include "toolwindow/tool_windows.h"
#include "tools/screen/c_blank.h"
#include "triggers/a_trigger.h"

namespace tools::screen {
namespace {

constexpr tool::TColor Red = 0x0000FF, Yellow = 0x00FFFF, Grey = 0x808080, White = 0xFFFFFF, Black = 0x000000;
// A colour the profile never holds: a missing or unreadable "C" leaves the colour.
constexpr int NoColor = 2147483647;

bool Light(tool::TColor c) { return gfx::RedOf(c) + gfx::GreenOf(c) + gfx::BlueOf(c) >= 700; }

}  // namespace

tool::ToolPtr TBlankTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TBlankTool>();
  auto& to = static_cast<TBlankTool&>(*copy);
  to.CoverStyle = CoverStyle;
  to.RevealDirection = RevealDirection;
  to.CoverColor = CoverColor;
  to.CoverPicture = CoverPicture;
  to.PictureFit = PictureFit;
  return copy;
}

void TBlankTool::InitDefaults() {
  ShrinkMediaCenter = true;
  Instant = false;
  EndsActiveTool = true;
  Description = text::Translate("Hide and Reveal");
  KindName = Description;
  ShortCaption = text::Translate("Reveal");
  PropertiesCaption = text::Translate("Hide and Reveal Properties");
  HelpName = "HideR";
  HasOwnIcon = true;
  UsesToolWindow = true;
  CloseMode = 1;
  BufferCount = 1;
  CursorId = 15;
  MenuIconIndex = resources::tb_Blank;
  WheelStepsColor = true;
  PalettesOnArrowKeys(false);
  WarnsVideoFreeze = true;
  CoverStyle = CoverColorStyle;
  RevealDirection = RevealDown;
  CoverColor = Black;
  CoverPicture.clear();
  PictureFit = FitCenter;
}

void TBlankTool::SaveSettings(store::TXRLIniFile&) {
  SaveByte("S", CoverStyle);
  SaveByte("D", RevealDirection);
  SaveValue("C", static_cast<int>(CoverColor));
  SaveText("BF", CoverPicture);
  SaveValue("BS", PictureFit);
}

void TBlankTool::LoadSettings(store::TXRLIniFile&) {
  LoadByteMax("S", CoverShadeStyle, CoverStyle);
  LoadByteMax("D", RevealRight, RevealDirection);
  int color = NoColor;
  LoadValue("C", color);
  if (color != NoColor) CoverColor = static_cast<tool::TColor>(color);
  LoadText("BF", CoverPicture);
  LoadRange("BS", FitTile, FitCenter, PictureFit);
}

// The mask colour would make the cover transparent in the icon lists.
void TBlankTool::ApplySettings() {
  if (CoverColor == 0x008080) CoverColor = 0x00807F;
}

void TBlankTool::DrawIcon(gfx::Bitmap& bitmap) {
  constexpr int Margin = 5, Band = 4;
  const int w = bitmap.width(), h = bitmap.height();
  if (w <= 2 * Margin + 2 || h <= 2 * Margin + 2) return;
  gfx::Canvas c(bitmap);
  gfx::Pen pen;
  pen.width = 1;
  // Red around a black colour cover, so that its frame shows; black otherwise.
  pen.color = CoverStyle == CoverColorStyle && CoverColor == Black ? Red : Black;
  c.setPen(pen);
  switch (CoverStyle) {
    case CoverPictureStyle:
      c.setBrush(gfx::Brush::PatternFrom(resources::Picture("Br_Pattern")));
      c.setTextColor(Yellow);
      c.setBackgroundColor(Red);
      break;
    case CoverShadeStyle:
      c.setBrush(gfx::Brush::PatternFrom(resources::Picture("Br_Shade")));
      c.setTextColor(Grey);
      c.setBackgroundColor(White);
      break;
    default: c.setBrush(gfx::Brush::Solid(CoverColor & gfx::RgbMask)); break;
  }
  const gfx::Rect frame{Margin, Margin, w - Margin, h - Margin};
  c.Rectangle(frame.left, frame.top, frame.right, frame.bottom);
  // Where the cover starts: the band at the edge the reveal begins from.
  const gfx::Rect in{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
  gfx::Rect band;
  switch (RevealDirection) {
    case RevealUp: band = {in.left, in.bottom - Band, in.right, in.bottom}; break;
    case RevealLeft: band = {in.right - Band, in.top, in.right, in.bottom}; break;
    case RevealRight: band = {in.left, in.top, in.left + Band, in.bottom}; break;
    default: band = {in.left, in.top, in.right, in.top + Band}; break;
  }
  const bool darkBand = CoverStyle == CoverColorStyle && Light(CoverColor);
  c.FillRect(band, gfx::Brush::Solid(darkBand ? Black : White));
  c.setBrush(gfx::Brush::clear());
  c.Rectangle(frame.left, frame.top, frame.right, frame.bottom);
}

void TBlankTool::Configure() {
  if (Running) platform::os().screen().SetCursorPos(Center);
  BlankSettings s{CoverStyle, RevealDirection, CoverColor, CoverPicture, PictureFit};
  if (!EditBlank(PropertiesCaption, s)) return;
  CoverStyle = s.style;
  RevealDirection = s.direction;
  CoverColor = s.color;
  CoverPicture = s.picture;
  PictureFit = s.fit;
  triggers::State().ProfileModified = true;
}

bool TBlankTool::PrepareCover() {
  if (shownStyle_ == CoverColorStyle) return true;
  if (!Buffer1 || Buffer1->width() != ScreenWidth || Buffer1->height() != ScreenHeight)
    Buffer1 = std::make_shared<gfx::Bitmap>(ScreenWidth, ScreenHeight);
  gfx::Bitmap& cover = *Buffer1;
  if (cover.empty() || !Snapshot) return false;
  if (shownStyle_ == CoverPictureStyle) {
    gfx::Bitmap picture;
    if (!CoverPicture.empty() && resources::LoadPicture(picture, CoverPicture) && !picture.empty()) {
      PaintPictureCover(cover, picture, PictureFit, shownColor_ & gfx::RgbMask);
      return true;
    }
    // A missing or unreadable picture shows the question picture instead.
    const gfx::Bitmap& question = resources::Picture("bm_Question1");
    if (question.empty()) return false;
    PaintPictureCover(cover, question, FitStretch, shownColor_ & gfx::RgbMask);
    return true;
  }
  const gfx::Bitmap& shade = resources::Picture("Br_Shade");
  if (shade.empty()) return false;
  PaintShadeCover(cover, *Snapshot, shade);
  return true;
}

void TBlankTool::Start() {
  shownStyle_ = CoverStyle <= CoverShadeStyle ? CoverStyle : std::uint8_t{CoverColorStyle};
  shownColor_ = CoverColor;
  // A cover that cannot be made is black for this time only: the profile
  // keeps the presenter's choice.
  if (!PrepareCover()) {
    shownStyle_ = CoverColorStyle;
    shownColor_ = Black;
  }
  UpdateCover(CoverUpdate::Start);
}

void TBlankTool::Stop() { platform::os().screen().SetCursorPos(Center); }

void TBlankTool::PickColor(tool::TColor c) {
  CoverColor = c;
  shownColor_ = c;
  UpdateCover(CoverUpdate::ColorChange);
}

void TBlankTool::MouseMove(tool::ShiftState, int x, int y) { UpdateCover(CoverUpdate::Move, x, y); }

void TBlankTool::PaintCover(platform::Rect area) {
  toolwindow::TToolForm* form = toolwindow::FormOf(*this);
  if (!form || !Surface || area.Width() <= 0 || area.Height() <= 0) return;
  if (shownStyle_ == CoverColorStyle || !Buffer1) {
    Surface->FillRect({area.left, area.top, area.right, area.bottom}, shownColor_ & gfx::RgbMask);
  } else {
    gfx::Canvas(*Surface).BitBlt(area.left, area.top, area.Width(), area.Height(), Buffer1.get(), area.left, area.top,
                                 gfx::rop3::SrcCopy);
  }
  form->Present(area);
}

void TBlankTool::Reveal(platform::Rect area) {
  toolwindow::TToolForm* form = toolwindow::FormOf(*this);
  if (!form || !Surface || !Snapshot || area.Width() <= 0 || area.Height() <= 0) return;
  gfx::Canvas(*Surface).BitBlt(area.left, area.top, area.Width(), area.Height(), Snapshot, area.left, area.top,
                               gfx::rop3::SrcCopy);
  form->Present(area);
}

void TBlankTool::UpdateCover(CoverUpdate mode, int x, int y) {
  const int w = ScreenWidth, h = ScreenHeight;
  switch (mode) {
    case CoverUpdate::Start: {
      CoveredRect = {0, 0, w, h};
      const platform::Point start = CoverStartPoint(RevealDirection, w, h);
      platform::os().screen().SetCursorPos({ScreenRect.left + start.x, ScreenRect.top + start.y});
      PaintCover(CoveredRect);
      break;
    }
    case CoverUpdate::ColorChange: PaintCover(CoveredRect); break;
    case CoverUpdate::Move: {
      const platform::Rect now = CoveredFor(RevealDirection, {x, y}, w, h);
      const CoverChange change = CoverBand(RevealDirection, CoveredRect, now);
      if (change.covers)
        PaintCover(change.band);
      else
        Reveal(change.band);
      CoveredRect = now;
      break;
    }
  }
}

}  // namespace tools::screen
