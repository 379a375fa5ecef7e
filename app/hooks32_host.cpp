#include "app/hooks32_host.h"

#include "app/app_state.h"
#include "platform/platform.h"

namespace app {

std::string Hooks32HostPath(std::string_view programPath) {
  std::size_t slash = programPath.find_last_of("\\/");
  std::string folder(slash == std::string_view::npos ? std::string_view{} : programPath.substr(0, slash + 1));
  return folder + std::string(Hooks32HostFile);
}

void StartHooks32Host() {
  AppState& a = State();
  platform::Platform& os = platform::os();
  if (a.hooks32Host || !os.helperPrograms().Runs32BitPrograms()) return;
  std::string path = Hooks32HostPath(os.shell().ProgramPath());
  a.hooks32Host = os.helperPrograms().StartProgram(path, std::to_string(os.windows().CurrentProcess()));
  if (a.hooks32Host)
    os.diagnostics().Note("hooks", "32-bit host started");
  else
    os.diagnostics().Note("hooks", "32-bit host " + path + " did not start: 32-bit programs have no gestures");
}

void EndHooks32Host() {
  AppState& a = State();
  if (!a.hooks32Host) return;
  platform::os().helperPrograms().EndProgram(a.hooks32Host, Hooks32HostEndWaitMs);
  a.hooks32Host = {};
  platform::os().diagnostics().Note("hooks", "32-bit host ended");
}

}  // namespace app
