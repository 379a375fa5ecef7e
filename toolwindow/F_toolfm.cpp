#include "toolwindow/F_toolfm.h"

#include <algorithm>

#include "base/ticks.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "text/A_translate.h"
#include "tool/T_tool.h"
#include "toolwindow/tool_windows.h"
#include "toolwindow/toolwindow_state.h"

namespace toolwindow {
namespace {

constexpr std::uint32_t MouseClickTimer = 1;
constexpr int MouseClickInterval = 50;
constexpr int PickerCloseMs = 1000;
constexpr std::uint32_t VkShift = 0x10, VkControl = 0x11, VkMenu = 0x12;
// The exit panel's two buttons, in the panel's client coordinates.
constexpr platform::Rect ExitButtonRect{4, 4, 79, 29}, SorterButtonRect{83, 4, 158, 29};
constexpr int ExitPanelWidth = 162, ExitPanelHeight = 33;
// Where the components wait while no tool shows them.
constexpr platform::Rect FarOutside{-2000, -2000, -2000 + 100, -2000 + 20};

platform::WindowSystem& Win() { return platform::os().windows(); }
platform::Tick Now() { return platform::os().clock().TickCount(); }

platform::Point ClientPoint(const platform::Message& m) {
  return {static_cast<std::int16_t>(m.lParam & 0xFFFF), static_cast<std::int16_t>((m.lParam >> 16) & 0xFFFF)};
}

tool::ShiftState KeyShift() {
  auto& keys = platform::os().inputHooks();
  tool::ShiftState s;
  s.shift = keys.KeyDown(VkShift);
  s.ctrl = keys.KeyDown(VkControl);
  s.alt = keys.KeyDown(VkMenu);
  return s;
}

tool::ShiftState MouseShift(const platform::Message& m, bool doubleClick) {
  tool::ShiftState s = KeyShift();
  auto flags = static_cast<std::uint32_t>(m.wParam);
  s.shift = (flags & platform::mk::Shift) != 0;
  s.ctrl = (flags & platform::mk::Control) != 0;
  s.left = (flags & platform::mk::LButton) != 0;
  s.right = (flags & platform::mk::RButton) != 0;
  s.middle = (flags & platform::mk::MButton) != 0;
  s.dbl = doubleClick;
  return s;
}

// The tool input goes to: the active tool, while there is one.
tool::TTool* Target() { return tool::ActiveTool(); }

// Counts a running handler, so that the form outlives it even when the
// handler releases the form.
struct HandlerRunning {
  explicit HandlerRunning(int& n) : n_(n) { ++n_; }
  ~HandlerRunning() { --n_; }
  int& n_;
};

void Framed(gfx::Bitmap& b, platform::Rect r, gfx::Color face) {
  b.FillRect({r.left, r.top, r.right, r.bottom}, 0x000000);
  b.FillRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, face);
}

}  // namespace

TToolForm::TToolForm(bool shared) : shared_(shared) {
  canvas_ = std::make_unique<gfx::Canvas>(Surface, &Fonts());
  platform::WindowSpec spec;
  spec.className = "TToolForm";
  spec.caption = "Toolform";
  spec.popup = true;
  spec.toolWindow = true;
  handle_ = Win().Create(spec, this);
  colorPicker_.Create(handle_, "ColorPicker", [this](const platform::Message& m, platform::Point at) {
    PickerMouse(m, at);
  });
  widthPicker_.Create(handle_, "WidthPicker", [this](const platform::Message& m, platform::Point at) {
    PickerMouse(m, at);
  });
  ExitPanel.Create(handle_, "ExitPanel", [this](const platform::Message& m, platform::Point at) {
    ExitPanelMouse(m, at);
  });
  for (Component* c : {&InsertLabel, &InsertText, &MediaPanel, &MediaPlayer, &AnalogClock}) c->bounds = FarOutside;
}

TToolForm::~TToolForm() {
  colorPicker_.Destroy();
  widthPicker_.Destroy();
  ExitPanel.Destroy();
  if (handle_ && platform::HasPlatform()) {
    Win().KillTimer(handle_, MouseClickTimer);
    Win().SetPicture(handle_, nullptr);
    Win().Destroy(handle_);
  }
}

void TToolForm::Present(platform::Rect dirty) {
  dirty = {std::max(dirty.left, 0), std::max(dirty.top, 0), std::min(dirty.right, Surface.width()),
           std::min(dirty.bottom, Surface.height())};
  if (handle_ && dirty.Width() > 0 && dirty.Height() > 0) Win().PresentPicture(handle_, dirty);
}

void TToolForm::PresentAll() { Present({0, 0, Surface.width(), Surface.height()}); }

void TToolForm::Place(platform::Rect area) {
  bounds_ = area;
  Win().SetBounds(handle_, area);
  if (ExitPanel.visible()) ExitPanel.ShowAt({area.right - ExitPanelWidth, area.top});
  for (Component* c : {&InsertLabel, &InsertText, &MediaPanel, &MediaPlayer, &AnalogClock}) {
    c->bounds = FarOutside;
    c->visible = false;
  }
}

void TToolForm::ShowSurface() {
  Win().SetPicture(handle_, &Surface);
  Win().Show(handle_, platform::ShowCommand::Show);
  Win().SetTimer(handle_, MouseClickTimer, MouseClickInterval);
  mouseInside_ = CursorOverUs();
}

void TToolForm::DrawExitPanel() {
  gfx::Bitmap& b = ExitPanel.picture;
  b.Create(ExitPanelWidth, ExitPanelHeight, gfx::Rgb(240, 240, 240));
  gfx::Canvas c(b, &Fonts());
  gfx::Font font;
  font.face = "MS Sans Serif";
  font.size = 8;
  c.setFont(font);
  c.setBackgroundMode(gfx::BackgroundMode::Transparent);
  const std::pair<platform::Rect, std::string> buttons[] = {{ExitButtonRect, text::Translate("Exit")},
                                                             {SorterButtonRect, text::Translate("Sorter")}};
  for (const auto& [r, caption] : buttons) {
    Framed(b, r, gfx::Rgb(225, 225, 225));
    gfx::Size size = c.TextExtent(caption);
    c.TextOut(r.left + (r.Width() - size.cx) / 2, r.top + (r.Height() - size.cy) / 2, caption);
  }
}

void TToolForm::ShowExitPanel() {
  if (ExitPanel.picture.empty()) DrawExitPanel();
  ExitPanel.ShowAt({bounds_.right - ExitPanelWidth, bounds_.top});
}

void TToolForm::Release(int mode, bool sharedWindowExists) {
  // A pop-up open now is simply hidden with the window: no choice is applied.
  ClosePicker(false);
  Win().KillTimer(handle_, MouseClickTimer);
  platform::os().screen().ClipCursor(std::nullopt);
  MediaPanel.visible = false;
  ExitPanel.Hide();
  if (mode == 0) {
    Win().HideLeavingPicture(handle_);
  } else if (mode == 1 && sharedWindowExists) {
    // The screen as it was when the tool began, left in place of the window.
    Surface = Snapshot;
    PresentAll();
    Win().HideLeavingPicture(handle_);
  } else {
    Win().Show(handle_, platform::ShowCommand::Hide);
  }
  colorPicker_.Destroy();
  widthPicker_.Destroy();
  ExitPanel.Destroy();
  Win().SetPicture(handle_, nullptr);
  Win().Destroy(handle_);
  handle_ = {};
  Snapshot = gfx::Bitmap();
  Surface = gfx::Bitmap();
}

// ---- the pop-ups ----

void TToolForm::StepPicker(PickerKind kind, bool forward) {
  tool::TTool* t = Target();
  if (!t || !handle_) return;
  if (openPicker_ != kind) {
    if (openPicker_) ClosePicker(true);
    pickerIndex_ = kind == PickerKind::Color ? NearestColorIndex(t->GetPenColor()) : NearestWidthIndex(t->GetPenWidth());
    // At the cursor, moved left or up so that it stays inside the window.
    platform::Point cursor = platform::os().screen().CursorPos();
    int left = std::max(0, std::min(cursor.x - bounds_.left, bounds_.Width() - PickerWidth));
    int top = std::max(0, std::min(cursor.y - bounds_.top, bounds_.Height() - PickerHeight));
    PanelWindow& panel = picker(kind);
    panel.picture = DrawPicker(kind, pickerIndex_);
    panel.ShowAt({bounds_.left + left, bounds_.top + top});
    openPicker_ = kind;
    // The cursor stays still while the presenter steps.
    platform::os().screen().ClipCursor(platform::Rect{cursor.x, cursor.y, cursor.x + 1, cursor.y + 1});
  }
  pickerIndex_ = StepIndex(pickerIndex_, forward);
  PanelWindow& panel = picker(kind);
  panel.picture = DrawPicker(kind, pickerIndex_);
  panel.Present({0, 36, PickerWidth, PickerHeight});  // the marker's row
  PickerTime = Now();
}

void TToolForm::ClosePicker(bool apply) {
  if (!openPicker_) return;
  PickerKind kind = *openPicker_;
  openPicker_.reset();
  picker(kind).Hide();
  platform::os().screen().ClipCursor(std::nullopt);
  tool::TTool* t = Target();
  if (!apply || !t || !t->Running) return;
  const auto entry = static_cast<std::size_t>(pickerIndex_);
  if (kind == PickerKind::Color)
    t->PickColor(PaletteColors[entry]);
  else
    t->PickWidth(PaletteWidths[entry]);
}

void TToolForm::PickerMouse(const platform::Message& m, platform::Point at) {
  // The pop-up lies over the window: its mouse messages are the window's.
  const PanelWindow* p = OpenPicker();
  if (!p) return;
  platform::Point client{p->bounds().left - bounds_.left + at.x, p->bounds().top - bounds_.top + at.y};
  platform::Message own = m;
  own.lParam = static_cast<std::int64_t>((static_cast<std::uint32_t>(client.y) & 0xFFFF) << 16 |
                                         (static_cast<std::uint32_t>(client.x) & 0xFFFF));
  std::int64_t result = 0;
  OnMessage(handle_, own, result);
}

void TToolForm::ExitPanelMouse(const platform::Message& m, platform::Point at) {
  if (m.msg != platform::msg::LButtonUp) return;
  HandlerRunning running(busy_);
  if (ExitButtonRect.Contains(at))
    ExitToolWindows();
  else if (SorterButtonRect.Contains(at))
    Host().TogglePageSorter();
}

// ---- input ----

bool TToolForm::CursorOverUs() const {
  if (!handle_) return false;
  platform::Point p = platform::os().screen().CursorPos();
  if (!bounds_.Contains(p)) return false;
  platform::WindowHandle hit = Win().TopLevelAt(p);
  return hit == handle_ || Win().IsWithin(handle_, hit);
}

void TToolForm::MouseDown(tool::MouseButton button, const platform::Message& m, bool doubleClick) {
  if (openPicker_) return;
  tool::TTool* t = Target();
  if (!t) return;
  platform::Point p = ClientPoint(m);
  marks_.Press(button, Now(), p);
  if (t->Running) t->MouseDown(button, MouseShift(m, doubleClick), p.x, p.y);
}

void TToolForm::MouseUp(tool::MouseButton button, const platform::Message& m) {
  if (openPicker_) {
    ClosePicker(true);
    return;
  }
  tool::TTool* t = Target();
  if (!t) return;
  platform::Point p = ClientPoint(m);
  const tool::ToolId id = t->Id();
  if (marks_.Release(button) && t->Running) t->Click(button, p.x, p.y);
  // Click may have ended the tool; the wrapper then does nothing.
  if (tool::TTool* still = tool::FindTool(id)) still->WrapMouseUp(button, MouseShift(m, false), p.x, p.y);
}

void TToolForm::MouseMove(const platform::Message& m) {
  if (openPicker_) return;
  tool::TTool* t = Target();
  if (!t) return;
  if (!mouseInside_) {
    mouseInside_ = true;
    if (t->Running) t->MouseEnter();
  }
  platform::Point p = ClientPoint(m);
  if (tool::TTool* still = Target()) still->WrapMouseMove(MouseShift(m, false), p.x, p.y);
}

void TToolForm::Wheel(const platform::Message& m) {
  tool::TTool* t = Target();
  if (!t || !t->Running) return;
  const int delta = static_cast<std::int16_t>((m.wParam >> 16) & 0xFFFF);
  const platform::Point at{static_cast<std::int16_t>(m.lParam & 0xFFFF),
                           static_cast<std::int16_t>((m.lParam >> 16) & 0xFFFF)};
  tool::ShiftState shift = MouseShift(m, false);
  bool handled = false;
  t->MouseWheel(shift, delta, at, handled);
  if (handled) return;
  if (delta < 0)
    t->WrapWheelDown(shift, at, handled);
  else
    t->WrapWheelUp(shift, at, handled);
}

void TToolForm::Key(const platform::Message& m, bool down) {
  tool::TTool* t = Target();
  if (!t) return;
  auto key = static_cast<std::uint16_t>(m.wParam & 0xFFFF);
  if (down)
    t->WrapKeyDown(key, KeyShift());
  else
    t->WrapKeyUp(key, KeyShift());
}

void TToolForm::ClickTimer() {
  const platform::Tick now = Now();
  platform::Point cursor = platform::os().screen().CursorPos();
  platform::Point p{cursor.x - bounds_.left, cursor.y - bounds_.top};
  if (tool::TTool* t = Target()) {
    const tool::ToolId id = t->Id();
    MouseMarks::Due due = marks_.Check(now, p);
    for (tool::MouseButton b : due.longPresses)
      if (tool::TTool* still = tool::FindTool(id); still && still->Running) still->LongPress(b, p.x, p.y);
    if (due.rightDrag)
      if (tool::TTool* still = tool::FindTool(id); still && still->Running)
        still->RightDrag(tool::MouseButton::Right, p.x, p.y);
  }
  if (!handle_) return;  // a handler above released the window
  if (mouseInside_ && !CursorOverUs()) {
    mouseInside_ = false;
    if (tool::TTool* t = Target(); t && t->Running) t->MouseLeave();
  }
  if (openPicker_ && base::TickDiff(now, PickerTime) > PickerCloseMs) ClosePicker(true);
}

bool TToolForm::OnMessage(platform::WindowHandle, const platform::Message& m, std::int64_t& result) {
  namespace msg = platform::msg;
  using B = tool::MouseButton;
  HandlerRunning running(busy_);
  switch (m.msg) {
    case msg::LButtonDown: MouseDown(B::Left, m, false); return true;
    case msg::RButtonDown: MouseDown(B::Right, m, false); return true;
    case msg::MButtonDown: MouseDown(B::Middle, m, false); return true;
    case msg::LButtonDblClk:
      // The form library's double click, then the press it stands for.
      if (!openPicker_)
        if (tool::TTool* t = Target(); t && t->Running) t->DoubleClick();
      MouseDown(B::Left, m, true);
      return true;
    case msg::RButtonDblClk: MouseDown(B::Right, m, true); return true;
    case msg::MButtonDblClk: MouseDown(B::Middle, m, true); return true;
    case msg::LButtonUp: MouseUp(B::Left, m); return true;
    case msg::RButtonUp: MouseUp(B::Right, m); return true;
    case msg::MButtonUp: MouseUp(B::Middle, m); return true;
    case msg::MouseMove: MouseMove(m); return true;
    case msg::MouseWheel: Wheel(m); return true;
    case msg::KeyDown:
    case msg::SysKeyDown: Key(m, true); return true;
    case msg::KeyUp:
    case msg::SysKeyUp: Key(m, false); return true;
    case msg::Char:
    case msg::SysChar: return true;  // key presses are not used
    case msg::Timer:
      if (m.wParam == MouseClickTimer) ClickTimer();
      return true;
    case msg::Close:
      // Closing the window (Alt+F4, the task list) ends the tool it serves.
      if (tool::TTool* t = Target(); t && t->Window == this) t->Deactivate();
      return true;
    default:
      (void)result;
      return false;
  }
}

}  // namespace toolwindow
