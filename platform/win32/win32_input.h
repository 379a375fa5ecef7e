// Input synthesis, the input state and the clipboard on the Windows API.
#pragma once
#include "platform/clipboard.h"
#include "platform/input_hooks.h"
#include "platform/input_synthesis.h"

namespace platform::win32 {

// keybd_event and mouse_event, the calls the system has always typed with.
class Win32InputSynthesis final : public InputSynthesis {
 public:
  std::uint16_t ScanCode(std::uint8_t virtualKey) override;
  void SendKey(std::uint8_t virtualKey, std::uint16_t scanCode, bool up) override;
  void SendMouse(MouseAction action) override;
};

// The input state the program reads and the button swap it makes. The
// program's hooks are the hook library's own (Kinhook.dll): none install here.
class Win32InputState final : public InputHooks {
 public:
  HookHandle InstallMouseHook(MouseHookProcedure) override { return {}; }
  HookHandle InstallKeyboardHook(KeyboardHookProcedure) override { return {}; }
  bool RemoveHook(HookHandle) override { return false; }
  bool ButtonDown(std::uint32_t virtualKey) override;
  bool KeyDown(std::uint32_t virtualKey) override;
  bool ButtonsSwapped() override;
  void SwapButtons(bool swap) override;
  void InvertDesktopLine(Point from, Point to) override;
};

// CF_TEXT in the program's code page; the system offers the other text
// formats from it. The clipboard belongs to a hidden window of its own.
class Win32Clipboard final : public Clipboard {
 public:
  ~Win32Clipboard() override;
  bool SetText(std::string_view text) override;
  std::optional<std::string> Text() override;

 private:
  bool Open();
  void* owner_ = nullptr;  // HWND
};

}  // namespace platform::win32
