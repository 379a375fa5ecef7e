// Fuzz target: a profile of any bytes loads through the INI store and the
// profile frame into the trigger table without a crash, and what it loaded
// saves to a text that loads and saves back the same (a load and save lose
// nothing of what was loaded).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/program.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_process.h"
#include "store/XRLIniFile.h"
#include "triggers/a_trigger.h"

namespace {

class NoHooks final : public shared::HookLibrary {
 public:
  void InstallHooks() override {}
  void RemoveHooks() override {}
  std::uint32_t StartHiResTimer(std::uint32_t, std::uint32_t, std::uint64_t) override { return 0; }
  void StopHiResTimer() override {}
};

// Made once per process: the desktop and the whole program's rooms, so that
// every kind a profile may name makes its tool. Each input starts from an
// empty trigger table.
struct World {
  platform::sim::SimDesktop desktop{[] {
    platform::sim::DesktopOptions o;
    o.hostRoot = "/tmp/velmora-profile-fuzz";
    return o;
  }()};
  platform::sim::SimProcess& process = desktop.CreateProcess("Velmora.exe", {});
  platform::ScopedPlatform bind{process};
  NoHooks hooks;
  app::Program program{hooks, nullptr};
};

std::string SaveText() {
  store::TXRLIniFile out = store::TXRLIniFile::Fresh("out.kvx");
  triggers::SaveTriggers(out);
  return out.Text();
}

void Load(std::string_view text) {
  triggers::ClearTriggerTable();
  store::TXRLIniFile ini = store::TXRLIniFile::FromText("in.kvx", text);
  triggers::LoadTriggers(ini);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  Load(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string first = SaveText();
  Load(first);
  std::string second = SaveText();
  if (second != first) {
    std::fprintf(stderr, "profile_fuzzer: a saved profile saves differently once loaded\n--- first\n%s--- second\n%s",
                 first.c_str(), second.c_str());
    std::abort();
  }
  triggers::ClearTriggerTable();
  // The desktop's record of what was done would only grow from input to input.
  world.desktop.trace().Clear();
  return 0;
}
