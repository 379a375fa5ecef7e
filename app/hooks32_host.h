// The hooks of 32-bit programs. Kinhook.dll reaches only 64-bit programs; on
// a Windows that runs 32-bit programs too, Kinhost32.exe (beside the program)
// holds the hooks of Kinhook32.dll for them, so their input is not marshalled
// to the control window's thread. It runs while the hooks are installed.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace app {

inline constexpr std::string_view Hooks32HostFile = "Kinhost32.exe";
// How long shutdown waits for the host to end before terminating it.
inline constexpr std::uint32_t Hooks32HostEndWaitMs = 2000;

// The host's path: the program's own folder and Hooks32HostFile.
std::string Hooks32HostPath(std::string_view programPath);
// Starts the host, given this process's id, unless it runs already or the
// system runs no 32-bit programs. A host that is missing or will not start is
// noted ("hooks") and costs only the 32-bit programs' gestures.
void StartHooks32Host();
// Ends the host started by StartHooks32Host, if any.
void EndHooks32Host();

}  // namespace app
