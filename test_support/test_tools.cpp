#include "test_support/test_tools.h"

#include <algorithm>

#include "gfx/canvas.h"
#include "tool/tool_kinds.h"
#include "toolwindow/tool_windows.h"

namespace test_support {

std::vector<std::string>& ToolLog() {
  static std::vector<std::string> log;
  return log;
}

tool::ToolPtr TLogTool::Clone() const {
  tool::ToolPtr t = tool::MakeTool<TLogTool>();
  auto& c = static_cast<TLogTool&>(*t);
  c.mode = mode;
  c.size = size;
  c.color = color;
  c.flag = flag;
  c.text = text;
  c.font = font;
  return t;
}

void TLogTool::SaveSettings(store::TXRLIniFile&) {
  SaveByte("M", mode);
  SaveValue("S", size);
  SaveValue("C", color);
  SaveFlag("F", flag);
  SaveText("T", text);
  SaveFont("FN", font);
}

void TLogTool::LoadSettings(store::TXRLIniFile&) {
  LoadByteMax("M", 3, mode);
  LoadRange("S", 100, 1, size);
  LoadValue("C", color);
  LoadFlag("F", flag);
  LoadText("T", text);
  LoadFont("FN", font);
}

std::string ButtonName(tool::MouseButton b) {
  return b == tool::MouseButton::Left ? "left" : b == tool::MouseButton::Right ? "right" : "middle";
}

namespace {
void Log(const std::string& what) { ToolLog().push_back("ink " + what); }
std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
}  // namespace

tool::ToolPtr TInkTool::Clone() const {
  tool::ToolPtr t = tool::MakeTool<TInkTool>();
  auto& c = static_cast<TInkTool&>(*t);
  c.ink = ink;
  c.width = width;
  c.startStamp = startStamp;
  return t;
}

void TInkTool::InitDefaults() {
  KindName = "Ink";
  UsesToolWindow = true;
  CloseMode = 1;
}

void TInkTool::Start() {
  Log("start");
  if (startStamp.Width() > 0 && Surface) {
    Surface->FillRect({startStamp.left, startStamp.top, startStamp.right, startStamp.bottom}, ink);
    if (auto* form = toolwindow::FormOf(*this)) form->Present(startStamp);
  }
}
void TInkTool::Stop() { Log("stop"); }
void TInkTool::PickColor(tool::TColor c) {
  ink = c;
  Log("pick colour " + std::to_string(c));
}
void TInkTool::PickWidth(int w) {
  width = w;
  Log("pick width " + std::to_string(w));
}
void TInkTool::DoubleClick() { Log("double click"); }
void TInkTool::MouseEnter() { Log("enter"); }
void TInkTool::MouseLeave() { Log("leave"); }
void TInkTool::Click(tool::MouseButton b, int x, int y) { Log("click " + ButtonName(b) + " " + At(x, y)); }
void TInkTool::LongPress(tool::MouseButton b, int x, int y) { Log("long press " + ButtonName(b) + " " + At(x, y)); }
void TInkTool::RightDrag(tool::MouseButton b, int x, int y) { Log("right drag " + ButtonName(b) + " " + At(x, y)); }
void TInkTool::MouseDown(tool::MouseButton b, tool::ShiftState s, int x, int y) {
  Log("down " + ButtonName(b) + " " + At(x, y) + (s.dbl ? " double" : "") + (s.shift ? " shift" : ""));
  if (b == tool::MouseButton::Left) Stamp(x, y);
}
void TInkTool::MouseUp(tool::MouseButton b, tool::ShiftState, int x, int y) { Log("up " + ButtonName(b) + " " + At(x, y)); }
void TInkTool::MouseMove(tool::ShiftState s, int x, int y) {
  if (!s.left || !Canvas) return;
  // A stroke from the last point; only what it touched is presented.
  Canvas->setPen({gfx::PenStyle::Solid, width, ink, gfx::LineCap::Round, gfx::LineJoin::Round});
  Canvas->MoveTo(last_.x, last_.y);
  Canvas->LineTo(x, y);
  int l = std::min(last_.x, x) - width, t = std::min(last_.y, y) - width;
  int r = std::max(last_.x, x) + width + 1, b = std::max(last_.y, y) + width + 1;
  if (auto* form = toolwindow::FormOf(*this)) form->Present({l, t, r, b});
  last_ = {x, y};
}
void TInkTool::KeyDown(std::uint16_t& key, tool::ShiftState) { Log("key down " + std::to_string(key)); }
void TInkTool::KeyUp(std::uint16_t& key, tool::ShiftState) { Log("key up " + std::to_string(key)); }
void TInkTool::MouseWheel(tool::ShiftState, int delta, platform::Point, bool&) { Log("wheel " + std::to_string(delta)); }
void TInkTool::WheelDown(tool::ShiftState, platform::Point, bool&) { Log("wheel down"); }
void TInkTool::WheelUp(tool::ShiftState, platform::Point, bool&) { Log("wheel up"); }

void TInkTool::Stamp(int x, int y) {
  last_ = {x, y};
  if (!Surface) return;
  platform::Rect r{x - width, y - width, x + width, y + width};
  Surface->FillRect({r.left, r.top, r.right, r.bottom}, ink);
  if (auto* form = toolwindow::FormOf(*this)) form->Present(r);
}

namespace {
// The fixed tools of codes 37 and 38 come with the catalogue; these stand in
// with the same class names so the profile's re-binding can be seen.
class THelpStandIn : public tool::TBasicTool {
 public:
  std::string_view ClassName() const override { return "THelpTool"; }
  tool::ToolPtr Clone() const override { return tool::MakeTool<THelpStandIn>(); }
};
class TConfigStandIn : public tool::TBasicTool {
 public:
  std::string_view ClassName() const override { return "TConfigTool"; }
  tool::ToolPtr Clone() const override { return tool::MakeTool<TConfigStandIn>(); }
};
}  // namespace

void RegisterTestKinds() {
  tool::RegisterToolKind("TLogTool", [] { return tool::MakeTool<TLogTool>(); });
  tool::RegisterToolKind("TInkTool", [] { return tool::MakeTool<TInkTool>(); });
  tool::RegisterToolKind("THelpTool", [] { return tool::MakeTool<THelpStandIn>(); });
  tool::RegisterToolKind("TConfigTool", [] { return tool::MakeTool<TConfigStandIn>(); });
}

}  // namespace test_support
