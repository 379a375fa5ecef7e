// HARNESS ONLY, not the system. Velmora's program with one more tool kind that
// draws, so that the Wine checks can watch a tool window take the mouse and
// leave its last picture on the screen: a left press stamps a 40 x 40 red
// square at the pointer; the tool's window goes with close mode 0. No hook
// library is bound: the checks fire the tool with command 103.
#include <string>

#include "app/program.h"
#include "apps/velmora_win/program_entry.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "tool/tool_kinds.h"
#include "toolwindow/tool_windows.h"

namespace {

class NoHooks final : public shared::HookLibrary {
 public:
  void InstallHooks() override {}
  void RemoveHooks() override {}
  std::uint32_t StartHiResTimer(std::uint32_t, std::uint32_t, std::uint64_t) override { return 0; }
  void StopHiResTimer() override {}
};

class TInkProbeTool final : public tool::TTool {
 public:
  std::string_view ClassName() const override { return "TInkProbeTool"; }
  tool::ToolPtr Clone() const override { return tool::MakeTool<TInkProbeTool>(); }
  void InitDefaults() override {
    KindName = "Ink probe";
    UsesToolWindow = true;
    CloseMode = 0;
  }
  void MouseDown(tool::MouseButton b, tool::ShiftState, int x, int y) override {
    if (b != tool::MouseButton::Left || !Surface) return;
    const platform::Rect r{x - 20, y - 20, x + 20, y + 20};
    Surface->FillRect({r.left, r.top, r.right, r.bottom}, 0x0000FF);
    if (toolwindow::TToolForm* form = toolwindow::FormOf(*this)) form->Present(r);
    platform::os().diagnostics().Note("ink", "stamped " + std::to_string(x) + "," + std::to_string(y));
  }
};

}  // namespace

namespace velmora_win {

int RunProgram() {
  NoHooks hooks;
  app::Program program(hooks, &platform::Resources());
  tool::RegisterToolKind("TInkProbeTool", [] { return tool::MakeTool<TInkProbeTool>(); });
  return program.Run();
}

}  // namespace velmora_win
