#include "toolwindow/panel_window.h"

#include "platform/messages.h"
#include "platform/platform.h"

namespace toolwindow {
namespace {
platform::WindowSystem& Win() { return platform::os().windows(); }
}  // namespace

PanelWindow::~PanelWindow() { Destroy(); }

void PanelWindow::Create(platform::WindowHandle owner, std::string_view name, MouseHandler onMouse) {
  onMouse_ = std::move(onMouse);
  owner_ = owner;
  name_ = std::string(name);
}

void PanelWindow::Make() {
  // Made when first shown, over an owner that is topmost by then: Wine makes
  // no window topmost while it owns a topmost window (docs/decisions/0009).
  platform::WindowSpec spec;
  spec.className = "TPanel";
  spec.caption = name_;
  spec.popup = true;
  spec.toolWindow = true;
  spec.owner = owner_;
  handle_ = Win().Create(spec, this);
}

void PanelWindow::Destroy() {
  owner_ = {};
  if (!handle_) return;
  platform::WindowHandle h = handle_;
  handle_ = {};
  visible_ = false;
  if (platform::HasPlatform()) {
    Win().SetPicture(h, nullptr);
    Win().Destroy(h);
  }
}

void PanelWindow::ShowAt(platform::Point topLeft) {
  if (!owner_) return;
  if (!handle_) Make();
  if (!handle_) return;
  bounds_ = {topLeft.x, topLeft.y, topLeft.x + picture.width(), topLeft.y + picture.height()};
  Win().SetBounds(handle_, bounds_);
  Win().SetPicture(handle_, &picture);
  Win().Show(handle_, platform::ShowCommand::ShowNoActivate);
  Win().SetTopmost(handle_, true);
  visible_ = true;
}

void PanelWindow::Hide() {
  if (!handle_ || !visible_) return;
  visible_ = false;
  Win().Show(handle_, platform::ShowCommand::Hide);
}

void PanelWindow::Present(platform::Rect dirty) {
  if (handle_ && visible_) Win().PresentPicture(handle_, dirty);
}

bool PanelWindow::OnMessage(platform::WindowHandle, const platform::Message& m, std::int64_t& result) {
  namespace msg = platform::msg;
  if (m.msg == msg::MouseActivate) {
    result = 3;  // MA_NOACTIVATE: the tool window keeps the keyboard
    return true;
  }
  if (m.msg >= msg::MouseMove && m.msg <= msg::MButtonDblClk) {
    platform::Point p{static_cast<std::int16_t>(m.lParam & 0xFFFF), static_cast<std::int16_t>((m.lParam >> 16) & 0xFFFF)};
    if (onMouse_) onMouse_(m, p);
    return true;
  }
  return false;
}

}  // namespace toolwindow
