#include "platform/win32/win32_helper_programs.h"

#include <windows.h>

#include <string>

namespace platform::win32 {

Win32HelperPrograms::~Win32HelperPrograms() {
  for (Running& r : running_)
    if (r.process) CloseHandle(r.process);  // the programs go on; their handles do not
}

namespace {
// Wine calls a hook only in processes of its own word size and, where its
// library cannot load, ends the chain there instead of handing the call to
// the thread that installed it: a 32-bit hook put in front would cut every
// 64-bit program off the 64-bit hooks. Under Wine the 32-bit programs go
// without (docs/decisions/0002).
bool UnderWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}
}  // namespace

bool Win32HelperPrograms::Runs32BitPrograms() {
#ifdef _WIN64
  // The folder of the 32-bit system files exists only where 32-bit programs run.
  char folder[MAX_PATH];
  return GetSystemWow64DirectoryA(folder, MAX_PATH) != 0 && !UnderWine();
#else
  return false;  // a 32-bit process's own hooks reach the 32-bit programs
#endif
}

HelperHandle Win32HelperPrograms::StartProgram(std::string_view path, std::string_view arguments) {
  std::string commandLine = "\"" + std::string(path) + "\"";
  if (!arguments.empty()) commandLine += " " + std::string(arguments);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::string file(path);
  if (!CreateProcessA(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return {};
  CloseHandle(info.hThread);
  running_.push_back(Running{info.hProcess, info.dwThreadId});
  return HelperHandle{running_.size()};
}

void Win32HelperPrograms::EndProgram(HelperHandle program, std::uint32_t waitMs) {
  if (program.value == 0 || program.value > running_.size()) return;
  Running& r = running_[program.value - 1];
  if (!r.process) return;
  // The helper made its queue before anything else, so the quit message finds
  // it unless the helper is still starting; then it is terminated after the wait.
  PostThreadMessageA(r.thread, WM_QUIT, 0, 0);
  if (WaitForSingleObject(r.process, waitMs) != WAIT_OBJECT_0) {
    TerminateProcess(r.process, 1);
    WaitForSingleObject(r.process, 1000);
  }
  CloseHandle(r.process);
  r.process = nullptr;
}

}  // namespace platform::win32
