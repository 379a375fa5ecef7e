// The platform of a real Windows process. The program entry makes one and binds
// it; it holds no OS state of its own beyond the services' small caches.
#pragma once
#include "platform/platform.h"
#include "platform/win32/win32_forms.h"
#include "platform/win32/win32_helper_programs.h"
#include "platform/win32/win32_locale.h"
#include "platform/win32/win32_relative_mouse.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_slideshow.h"
#include "platform/win32/win32_services.h"
#include "platform/win32/win32_window_system.h"

namespace platform::win32 {

class Win32Platform final : public Platform {
 public:
  WindowSystem& windows() override { return windows_; }
  Clock& clock() override { return clock_; }
  SharedMemory& sharedMemory() override { return sharedMemory_; }
  FileSystem& files() override { return files_; }
  Shell& shell() override { return shell_; }
  Screen& screen() override { return screen_; }
  Diagnostics& diagnostics() override { return diagnostics_; }
  Forms& forms() override { return forms_; }
  Locale& locale() override { return locale_; }
  InputHooks& inputHooks() override { return inputState_; }
  InputSynthesis& input() override { return input_; }
  Clipboard& clipboard() override { return clipboard_; }
  SlideShowAutomation& slideShow() override { return slideShow_; }
  Printing& printing() override { return printing_; }
  HelperPrograms& helperPrograms() override { return helperPrograms_; }
  RelativeMouse& relativeMouse() override { return relativeMouse_; }

 private:
  Win32WindowSystem windows_;
  Win32Clock clock_;
  Win32SharedMemory sharedMemory_;
  Win32FileSystem files_;
  Win32Shell shell_;
  Win32Screen screen_;
  Win32Diagnostics diagnostics_;
  Win32Forms forms_;
  Win32Locale locale_;
  Win32InputState inputState_;
  Win32InputSynthesis input_;
  Win32Clipboard clipboard_;
  Win32SlideShow slideShow_;
  Win32Printing printing_;
  Win32HelperPrograms helperPrograms_;
  Win32RelativeMouse relativeMouse_;
};

}  // namespace platform::win32
