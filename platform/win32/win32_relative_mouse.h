// The system mouse through DirectInput 8: non-exclusive and in the background,
// so other programs keep the mouse and the motion still comes while the
// program is not in front. dinput8.dll is loaded when first needed, so a
// system without it still runs the program (the cursor lock stands in).
#pragma once
#include "platform/relative_mouse.h"

namespace platform::win32 {

class Win32RelativeMouse final : public RelativeMouse {
 public:
  Win32RelativeMouse() = default;
  ~Win32RelativeMouse() override;
  Win32RelativeMouse(const Win32RelativeMouse&) = delete;
  Win32RelativeMouse& operator=(const Win32RelativeMouse&) = delete;
  bool Open(WindowHandle owner) override;
  void Close() override;
  bool IsOpen() const override { return running_; }
  std::optional<Point> Read() override;

 private:
  void ReleaseDevice();
  // IDirectInput8A and IDirectInputDevice8A, kept opaque here.
  void* input_ = nullptr;
  void* device_ = nullptr;
  void* library_ = nullptr;
  bool running_ = false;
};

}  // namespace platform::win32
