// A small borderless window owned by a tool window, showing a picture of ours:
// the palette pop-ups and the exit panel. It never takes the focus from the
// tool window, and hands its mouse messages to a handler with the point in
// its own client coordinates.
#pragma once
#include <functional>
#include <string>

#include "gfx/bitmap.h"
#include "platform/window_system.h"

namespace toolwindow {

class PanelWindow final : public platform::WindowProcedure {
 public:
  using MouseHandler = std::function<void(const platform::Message& m, platform::Point client)>;

  PanelWindow() = default;
  ~PanelWindow() override;
  PanelWindow(const PanelWindow&) = delete;
  PanelWindow& operator=(const PanelWindow&) = delete;

  // Belongs to the owner from now on; its window is made when first shown.
  void Create(platform::WindowHandle owner, std::string_view name, MouseHandler onMouse);
  void Destroy();

  // Shown at a place on the screen with `picture` (which sets its size),
  // topmost above its owner.
  void ShowAt(platform::Point topLeft);
  void Hide();
  // The picture changed inside `dirty` (client coordinates).
  void Present(platform::Rect dirty);

  gfx::Bitmap picture;
  bool visible() const { return visible_; }
  platform::Rect bounds() const { return bounds_; }
  platform::WindowHandle handle() const { return handle_; }

 private:
  bool OnMessage(platform::WindowHandle self, const platform::Message& m, std::int64_t& result) override;
  void Make();

  platform::WindowHandle owner_;
  std::string name_;
  platform::WindowHandle handle_;
  MouseHandler onMouse_;
  platform::Rect bounds_;
  bool visible_ = false;
};

}  // namespace toolwindow
