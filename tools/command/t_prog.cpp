#include "tools/command/t_prog.h"
#include "text/A_translate.h"

namespace tools::command {

tool::ToolPtr TprogTool::Clone() const {
  tool::ToolPtr copy = tool::MakeTool<TprogTool>();
  return copy;
}

void TprogTool::InitDefaults() {
  Instant = true;
  EndsActiveTool = true;
  Description = text::Translate("Launch Program");
  KindName = text::Translate("Launch Program");
  ShortCaption = text::Translate("Launch");
  HelpName = "RunProg";
  HasOwnIcon = true;
}

}  // namespace tools::command
