// Fuzz target: Config.ini of any bytes is read through the INI store into the
// preferences and the recent-profile lists, every value within its limits and
// every list holding only profiles that exist, once each; and what was read
// saves to a text that reads back to the same preferences.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "base/program_state.h"
#include "base/strings.h"
#include "platform/platform.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_process.h"
#include "session/A_paths.h"
#include "session/A_prefs.h"
#include "store/XRLIniFile.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "config_fuzzer: %s\n", what);
  std::abort();
}

std::string HostRoot() { return "/tmp/velmora-config-fuzz-" + std::to_string(getpid()); }

// Made once per process: the desktop with its folders, and three profiles
// that exist (config.dict names them) for the recent lists to keep.
struct World {
  World() {
    session::SetFolders(false);
    for (const char* name : {"a.kvx", "B.kvx", "c d.kvx"})
      platform::os().files().ReplaceFile(session::Folders().UserProfilesFolder + name, "");
  }
  ~World() { std::filesystem::remove_all(root); }
  std::string root = HostRoot();
  platform::sim::SimDesktop desktop{[this] {
    platform::sim::DesktopOptions o;
    o.hostRoot = root;
    return o;
  }()};
  platform::sim::SimProcess& process = desktop.CreateProcess("Velmora.exe", {});
  platform::ScopedPlatform bind{process};
  base::ProgramState program;
  base::ScopedProgram bindProgram{program};
};

void CheckLimits() {
  const session::TPreferences& p = session::Prefs();
  if (p.HotspotCornerSize < 1 || p.HotspotCornerSize > 50) Fail("HotspotCornerSize outside 1..50");
  if (p.HotspotHoldTime < 0 || p.HotspotHoldTime > 5000) Fail("HotspotHoldTime outside 0..5000");
  if (p.GestureSensitivity < 0 || p.GestureSensitivity > 10) Fail("GestureSensitivity outside 0..10");
  if (p.ShakeSensitivity < 0 || p.ShakeSensitivity > 10) Fail("ShakeSensitivity outside 0..10");
  if (!p.TrayIcon) Fail("a start not in tray mode");
  const session::TRecentProfiles& r = session::Recent();
  for (const auto* list : {&r.RecentFactoryProfiles, &r.RecentUserProfiles, &r.RecentProfiles}) {
    if (list->size() > static_cast<std::size_t>(session::MaxRecentProfiles)) Fail("a recent list longer than 20");
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (!platform::os().files().Exists((*list)[i])) Fail("a recent list names a file that does not exist");
      for (std::size_t j = 0; j < i; ++j)
        if (base::SamePath((*list)[i], (*list)[j])) Fail("a recent list names a file twice");
    }
  }
}

// Everything the preferences hold, as text, to compare two reads.
std::string Snapshot() {
  const session::TPreferences& p = session::Prefs();
  std::string s = p.ConfigFileName + '\n';
  for (int v : {p.FormLeft, p.FormTop, p.NextTipNum, p.HotspotCornerSize, p.HotspotHoldTime, p.GestureSensitivity,
                p.ShakeSensitivity, p.MonitorNum})
    s += std::to_string(v) + ',';
  for (bool b : {p.SwivoRemoteEnabled, p.SwivoMouseEnabled, p.ShowMCETools, p.ShowHints, p.ShowTips,
                 p.StartMinimized, p.TrayIcon, p.AutoConfigure, p.VideoFreezeWarning, p.ForcePrevious,
                 p.DeviceButtonsEnabled, p.MouseClicksEnabled, p.RGesturesEnabled, p.ShakeGesturesEnabled,
                 p.HotspotsEnabled, p.PowerpointEnabled, p.ScheduledEnabled, p.KeystrokesEnabled, p.GestureTrail,
                 p.ShowToolPalette, p.FirstExecution})
    s += b ? '1' : '0';
  const session::TRecentProfiles& r = session::Recent();
  for (const auto* list : {&r.RecentFactoryProfiles, &r.RecentUserProfiles, &r.RecentProfiles}) {
    s += '\n';
    for (const std::string& path : *list) s += path + '|';
  }
  return s;
}

std::string Escaped(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    out += c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : c == '\n' ? "\n" : hex;
  }
  return out;
}

// A fresh program's preferences: nothing of the previous input stays.
void Forget() {
  session::Prefs() = session::TPreferences{};
  session::Recent() = session::TRecentProfiles{};
}

// Config.ini's text as the program saves it now.
std::string Saved() {
  store::TXRLIniFile ini = store::TXRLIniFile::Fresh("Config.ini");
  session::WritePreferences(ini, session::Prefs().ConfigFileName);
  return ini.Text();
}

void Read(std::string_view text) {
  store::TXRLIniFile ini = store::TXRLIniFile::FromText("Config.ini", text);
  session::ReadPreferences(ini);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  Forget();
  Read(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckLimits();
  std::string saved = Saved();
  std::string before = Snapshot();
  Forget();
  Read(saved);
  CheckLimits();
  // The text is written from exactly what the snapshot holds: the same
  // snapshot saves the same text again.
  if (std::string after = Snapshot(); after != before) {
    std::fprintf(stderr, "--- read\n%s\n--- read back\n%s\n", Escaped(before).c_str(), Escaped(after).c_str());
    Fail("saved preferences read back differently");
  }
  // The desktop's record of what was done would only grow from input to input.
  world.desktop.trace().Clear();
  return 0;
}
