// Helper programs on the simulated desktop: starting one records it (and its
// file must exist), ending it marks the record; both go into the trace.
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_process.h"

namespace platform::sim {

bool SimProcess::Runs32BitPrograms() { return desktop_.options().runs32BitPrograms; }

HelperHandle SimProcess::StartProgram(std::string_view path, std::string_view arguments) {
  if (!Exists(path)) {
    desktop_.trace().Add("helper", "missing " + std::string(path));
    return {};
  }
  desktop_.helperRuns.push_back(HelperRun{id_, std::string(path), std::string(arguments)});
  desktop_.trace().Add("helper", "started " + std::string(path) + " " + std::string(arguments));
  return HelperHandle{desktop_.helperRuns.size()};
}

void SimProcess::EndProgram(HelperHandle program, std::uint32_t waitMs) {
  if (program.value == 0 || program.value > desktop_.helperRuns.size()) return;
  HelperRun& run = desktop_.helperRuns[program.value - 1];
  if (run.ended) return;
  run.ended = true;
  run.endWaitMs = waitMs;
  desktop_.trace().Add("helper", "ended " + run.path);
}

}  // namespace platform::sim
