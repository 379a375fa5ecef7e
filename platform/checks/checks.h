// Checks of the platform seam that run on both builds: natively against the
// simulated desktop (tests/), under Wine or Windows against the Windows
// backend (vplatform.exe). One source for both holds the simulated desktop to
// what Windows does.
#pragma once
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::checks {

// Where the verdicts go: printed lines in vplatform.exe, test failures natively.
class Verdicts {
 public:
  virtual ~Verdicts() = default;
  virtual void Begin(const std::string& group) = 0;
  virtual void End(const std::string& group, const std::vector<std::string>& failures) = 0;
  // What a platform known to differ from Windows did instead (docs/decisions/0002).
  virtual void Note(const std::string& text) = 0;
};

// What the checks need that the seam does not offer: another program, the
// user's hand, and what is known about where the platform differs from Windows.
class Stage {
 public:
  virtual ~Stage() = default;
  // An existing folder for the file checks (a Windows path ending in '\').
  virtual std::string ScratchFolder() = 0;
  // Another handle opens the file for reading, sharing reading only, as a
  // program that reads it would; LetGo closes it.
  virtual bool HoldOpen(const std::string& path) = 0;
  virtual void LetGo() = 0;
  // A point of the primary monitor where no window lies.
  virtual Point EmptySpot() = 0;
  // The user clicks the empty desktop.
  virtual void ClickDesktop() = 0;
  // Another program's window, in front after the user clicked it (null when
  // it could not be had); CloseForeignWindow ends that program.
  virtual WindowHandle ForeignWindowInFront() = 0;
  virtual void CloseForeignWindow() = 0;

  // Where the platform at hand is known not to behave as Windows: the check
  // notes what it did instead of failing.
  virtual bool LacksShellDesktop() { return false; }  // no Progman/WorkerW answer for the desktop
  virtual bool LacksForegroundLock() { return false; }  // a background process takes the foreground
  virtual bool LacksPathLimit() { return false; }  // files open by paths of 260 characters or more
};

// A group of expectations with one verdict.
class Group {
 public:
  Group(Verdicts& verdicts, std::string name);
  ~Group();
  Group(const Group&) = delete;
  Group& operator=(const Group&) = delete;
  void Expect(bool condition, const std::string& what) {
    if (!condition) failures_.push_back(what);
  }
  void Note(const std::string& text) { verdicts_.Note(name_ + ": " + text); }

 private:
  Verdicts& verdicts_;
  std::string name_;
  std::vector<std::string> failures_;
};

// The shell's windows answer for the desktop (Progman, WorkerW), never the
// desktop window itself: under the empty desktop and when it is in front.
void CheckShellDesktop(Stage& stage, Verdicts& verdicts);
// A background process cannot take the foreground or change the lock's
// time-out; attaching input to the foreground thread lets it; attaching fails
// to itself, to no thread, and detaching what was never attached.
void CheckForegroundLock(Stage& stage, Verdicts& verdicts);
// Device names and paths of 260 characters or more are refused, a file held
// open is not replaced, shared-memory names are case-sensitive.
void CheckFileNames(Stage& stage, Verdicts& verdicts);
void CheckSharedMemoryNames(Verdicts& verdicts);
// Posted messages come before the quit, which ends a wait and then the loop.
// Runs the calling thread's loop to its end: the last check of a program.
void CheckMessageQueue(Verdicts& verdicts);

}  // namespace platform::checks
