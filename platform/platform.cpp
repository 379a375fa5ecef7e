#include "platform/platform.h"

#include <cstdlib>

namespace platform {
namespace {
Platform* current = nullptr;

class NoInputHooks final : public InputHooks {
 public:
  HookHandle InstallMouseHook(MouseHookProcedure) override { return {}; }
  HookHandle InstallKeyboardHook(KeyboardHookProcedure) override { return {}; }
  bool RemoveHook(HookHandle) override { return false; }
  bool ButtonDown(std::uint32_t) override { return false; }
  bool KeyDown(std::uint32_t) override { return false; }
  bool ButtonsSwapped() override { return false; }
  void SwapButtons(bool) override {}
  void InvertDesktopLine(Point, Point) override {}
};

class NoPeriodicTimers final : public PeriodicTimers {
 public:
  std::uint32_t Start(std::uint32_t, std::uint32_t, PeriodicCallback, void*) override { return 0; }
  void Stop(std::uint32_t) override {}
};
class NoPrinter final : public Printing {
 public:
  std::optional<PrinterResolution> DefaultPrinter() override { return std::nullopt; }
  bool PrintPicture(std::string_view, const gfx::Bitmap&, Rect) override { return false; }
};
class NoHelperPrograms final : public HelperPrograms {
 public:
  bool Runs32BitPrograms() override { return false; }
  HelperHandle StartProgram(std::string_view, std::string_view) override { return {}; }
  void EndProgram(HelperHandle, std::uint32_t) override {}
};
class NoRelativeMouse final : public RelativeMouse {
 public:
  bool Open(WindowHandle) override { return false; }
  void Close() override {}
  bool IsOpen() const override { return false; }
  std::optional<Point> Read() override { return std::nullopt; }
};
}  // namespace

HelperPrograms& Platform::helperPrograms() {
  static NoHelperPrograms none;
  return none;
}

RelativeMouse& Platform::relativeMouse() {
  static NoRelativeMouse none;
  return none;
}

Printing& Platform::printing() {
  static NoPrinter none;
  return none;
}

InputHooks& Platform::inputHooks() {
  static NoInputHooks none;
  return none;
}

PeriodicTimers& Platform::periodicTimers() {
  static NoPeriodicTimers none;
  return none;
}

Locale& Platform::locale() {
  static EnglishLocale english;
  return english;
}

Platform& os() {
  if (!current) std::abort();  // a program entry or test forgot to bind its platform
  return *current;
}

bool HasPlatform() { return current != nullptr; }

ScopedPlatform::ScopedPlatform(Platform& p) : previous_(current) { current = &p; }
ScopedPlatform::~ScopedPlatform() { current = previous_; }

}  // namespace platform
