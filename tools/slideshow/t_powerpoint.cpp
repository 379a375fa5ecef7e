#include "tools/slideshow/t_powerpoint.h"
#include "text/A_translate.h"

#include <algorithm>

#include "gfx/canvas.h"
#include "resources/stock_icons.h"
#include "text/A_translate.h"
#include "tools/common/slide_show.h"
#include "tools/common/tool_fonts.h"
#include "tools/slideshow/c_powerpoint.h"
#include "triggers/a_trigger.h"

namespace tools::slideshow {
namespace {

struct SlideCommand {
  const char* name;
  int icon;
};

constexpr SlideCommand Commands[TPowerpointTool::LastCommand + 1] = {
    {"None", resources::tb_Powerpoint},
    {"Jump to slide", resources::tb_Powerpoint_Goto},
    {"Next slide", resources::tb_Powerpoint_Next},
    {"Previous slide", resources::tb_Powerpoint_Prev},
    {"First slide", resources::tb_Powerpoint_First},
    {"Last slide", resources::tb_Powerpoint_Last},
    {"Exit Slideshow", resources::tb_Powerpoint_Exit},
};

const SlideCommand& Row(int command) { return Commands[std::clamp(command, 0, TPowerpointTool::LastCommand)]; }

// The slide number over the go-to icon: on white, in Arial (bold below 100),
// from 12 pixels high down while 13 pixels wide or more; the large icon has
// these measures twice.
void DrawSlideNumber(gfx::Bitmap& bitmap, int number) {
  gfx::Canvas canvas(bitmap, &common::ToolFonts());
  const int f = std::max(1, bitmap.width() / 26);
  const std::string text = std::to_string(number);
  gfx::Font font;
  font.face = "Arial";
  font.unit = gfx::FontUnit::Pixels;
  font.bold = number < 100;
  font.color = 0x0040BF;
  int height = 12 * f;
  gfx::Size extent;
  for (;;) {
    font.size = height;
    canvas.setFont(font);
    extent = canvas.TextExtent(text);
    if (extent.cx < 13 * f || height <= 3) break;
    --height;
  }
  canvas.setBackgroundMode(gfx::BackgroundMode::Opaque);
  canvas.setBackgroundColor(0xFFFFFF);
  canvas.TextOut((bitmap.width() - extent.cx) / 2, (bitmap.height() - extent.cy) / 2, text);
}

}  // namespace

std::string SlideCommandName(int command) {
  if (command < 0 || command > TPowerpointTool::LastCommand) command = 0;
  return text::Translate(Commands[command].name);
}

tool::ToolPtr TPowerpointTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TPowerpointTool>();
  auto& to = static_cast<TPowerpointTool&>(*copy);
  to.Command = Command;
  to.SlideNum = SlideNum;
  to.ResetAnimation = ResetAnimation;
  return copy;
}

void TPowerpointTool::InitDefaults() {
  Instant = true;
  ShrinkMediaCenter = true;
  EndsActiveTool = true;
  Description = text::Translate("Powerpoint Command");
  KindName = Description;
  BaseKindName = Description;
  ShortCaption = text::Translate("Powerpoint");
  PropertiesCaption = text::Translate("Powerpoint Command Properties");
  HelpName = "PPCommand";
  Configurable = true;
  HasOwnIcon = true;
  MaskColor = 0xFF00FF;
  Command = 0;
  SlideNum = 1;
  ResetAnimation = false;
}

void TPowerpointTool::SaveSettings(store::TXRLIniFile&) {
  SaveByte("Command", Command);
  SaveValue("SlideNum", SlideNum);
  SaveFlag("ResetAnimation", ResetAnimation);
}

// Each value is kept as it was when absent or out of range.
void TPowerpointTool::LoadSettings(store::TXRLIniFile&) {
  LoadByteMax("Command", LastCommand, Command);
  LoadRange("SlideNum", MaxSlideNum, 0, SlideNum);
  LoadFlag("ResetAnimation", ResetAnimation);
}

void TPowerpointTool::DrawIcon(gfx::Bitmap& bitmap) {
  DrawStockIcon(bitmap, Row(Command).icon);
  if (Command == common::PPGoto) DrawSlideNumber(bitmap, SlideNum);
}

void TPowerpointTool::UpdateDescription() {
  if (Command == common::PPNone || Command > LastCommand) {
    Description = BaseKindName;
    KindName = BaseKindName;
    return;
  }
  Description = SlideCommandName(Command);
  if (Command == common::PPGoto) Description += " " + std::to_string(SlideNum);
  KindName = SlideCommandName(Command);
}

void TPowerpointTool::RegisterTexts() {
  for (const SlideCommand& c : Commands) text::Translate(c.name);
}

void TPowerpointTool::Configure() {
  if (EditSlideCommand(PropertiesCaption, Command, SlideNum, ResetAnimation)) triggers::State().ProfileModified = true;
}

void TPowerpointTool::Execute() { common::PPCommand(Command, SlideNum, ResetAnimation); }

}  // namespace tools::slideshow
