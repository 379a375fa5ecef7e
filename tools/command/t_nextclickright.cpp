#include "tools/command/t_nextclickright.h"

#include "platform/platform.h"
#include "resources/stock_icons.h"
#include "shared/A_globtr.h"
#include "text/A_translate.h"

namespace tools::command {

tool::ToolPtr TNextClickRightTool::Clone() const { return tool::MakeTool<TNextClickRightTool>(); }

void TNextClickRightTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Next Click Right");
  KindName = Description;
  ShortCaption = text::Translate("Next Right");
  HelpName = "Next Right";
  Configurable = false;
  RightClickEnds = false;
  EscEnds = false;
  IconIndex = resources::tb_NextClickRight;
}

// Only with the shared block and the hooks that read it: a swap nobody undoes
// would outlive the program.
void TNextClickRightTool::Execute() {
  auto& shm = platform::os().sharedMemory();
  platform::MappingHandle h = shm.OpenMapping(shared::SharedDataName);
  if (!h) return;
  if (std::uint8_t* view = shm.MapView(h, shared::SharedDataSize)) {
    auto* d = reinterpret_cast<shared::MouseHookSharedData*>(view);
    // One swap at a time: a second one would take the swapped state for the user's.
    if (d->MouseHook != 0 && d->SwapPending == 0) {
      auto& input = platform::os().inputHooks();
      bool users = input.ButtonsSwapped();
      input.SwapButtons(!users);
      d->SwapPending = users ? shared::SwapBackToSwapped : shared::SwapBackToNormal;
    }
    shm.UnmapView(view);
  }
  shm.CloseMapping(h);
}

}  // namespace tools::command
