// vplatform: the Windows backend checked where it runs, under Wine or Windows.
// Prints "ok NAME" or "FAIL NAME: why" per group, as the harness counts them.
#pragma once
#include <string>
#include <vector>

#include "platform/checks/checks.h"

namespace vplatform {

// Collects the failures of one group; the group passes when there are none.
class Group {
 public:
  // Says that the group begins, so a run that ends inside it (a crash) is
  // seen as a group without a result.
  explicit Group(std::string name);
  ~Group();
  void Expect(bool condition, const std::string& what) {
    if (!condition) failures_.push_back(what);
  }

 private:
  std::string name_;
  std::vector<std::string> failures_;
};

int FailedGroups();

void CheckFiles(const std::string& folder);
void CheckSharedMemory();
void CheckProfileStore(const std::string& folder);
void CheckWindows();
void CheckForms();
void CheckFormKinds();
void CheckShell(const std::vector<std::string>& expectedArguments);
void CheckScreenAndClock();
void CheckLocale();
void CheckInputAndClipboard();
void CheckAutomation();

// The checks shared with the simulated desktop, with this program's verdicts.
class PrintedVerdicts final : public platform::checks::Verdicts {
 public:
  void Begin(const std::string& group) override;
  void End(const std::string& group, const std::vector<std::string>& failures) override;
  void Note(const std::string& text) override;
};
void RunSharedChecks(const std::string& folder, platform::checks::Verdicts& verdicts);
// "vplatform --foreign-window": another program whose window takes the front.
int RunForeignWindow();

}  // namespace vplatform
