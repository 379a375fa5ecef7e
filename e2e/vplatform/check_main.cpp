#include <cstdio>
#include <string>

#include "e2e/vplatform/check.h"
#include "platform/platform.h"
#include "platform/win32/win32_platform.h"

namespace vplatform {
namespace {
int failedGroups = 0;
}

Group::Group(std::string name) : name_(std::move(name)) { PrintedVerdicts().Begin(name_); }

Group::~Group() { PrintedVerdicts().End(name_, failures_); }

void PrintedVerdicts::Begin(const std::string& group) {
  std::printf("begin %s\n", group.c_str());
  std::fflush(stdout);
}

void PrintedVerdicts::End(const std::string& group, const std::vector<std::string>& failures) {
  if (failures.empty()) {
    std::printf("ok %s\n", group.c_str());
  } else {
    ++failedGroups;
    std::string why;
    for (const auto& f : failures) why += (why.empty() ? "" : "; ") + f;
    std::printf("FAIL %s: %s\n", group.c_str(), why.c_str());
  }
  std::fflush(stdout);
}

void PrintedVerdicts::Note(const std::string& text) {
  std::printf("note %s\n", text.c_str());
  std::fflush(stdout);
}

int FailedGroups() { return failedGroups; }

}  // namespace vplatform

// vplatform FOLDER ARGS...: FOLDER is a scratch folder for the file checks; the
// arguments after it are the ones the command-line check expects to read back.
int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--foreign-window") return vplatform::RunForeignWindow();
  if (argc < 2) {
    std::fprintf(stderr, "usage: vplatform SCRATCH-FOLDER [ARGS...]\n");
    return 2;
  }
  platform::win32::Win32Platform os;
  platform::ScopedPlatform bind(os);
  // The runtime's own argv splits by other rules; the check compares with the
  // arguments as the harness meant them, which it passes without quotes or
  // backslashes before quotes, where both rules agree.
  std::vector<std::string> expected(argv + 1, argv + argc);
  vplatform::CheckFiles(argv[1]);
  vplatform::CheckSharedMemory();
  vplatform::CheckProfileStore(argv[1]);
  vplatform::CheckWindows();
  vplatform::CheckForms();
  vplatform::CheckFormKinds();
  vplatform::CheckShell(expected);
  vplatform::CheckScreenAndClock();
  vplatform::CheckLocale();
  vplatform::CheckInputAndClipboard();
  vplatform::CheckAutomation();
  vplatform::PrintedVerdicts verdicts;
  vplatform::RunSharedChecks(argv[1], verdicts);
  platform::checks::CheckMessageQueue(verdicts);  // last: it runs the loop to its quit
  // The harness counts a run without this line as one that did not finish.
  std::printf("vplatform done\n");
  std::fflush(stdout);
  return vplatform::FailedGroups() == 0 ? 0 : 1;
}
