// The checks vplatform.exe runs under Wine, run against the simulated desktop:
// where these fail, the simulated desktop does not behave as Windows does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/checks/checks.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_process.h"

namespace platform::checks {
namespace {

class TestVerdicts final : public Verdicts {
 public:
  void Begin(const std::string&) override {}
  void End(const std::string& group, const std::vector<std::string>& failures) override {
    ++ended;
    for (const auto& f : failures) ADD_FAILURE() << group << ": " << f;
  }
  void Note(const std::string& text) override { ADD_FAILURE() << "the simulated desktop noted a difference: " << text; }
  int ended = 0;
};

// The simulated desktop with our program bound, a notepad for the other
// program, and a host folder for the drives.
class SimStage final : public Stage {
 public:
  SimStage() : desk_(Options()), main_(desk_.CreateProcess("Velmora.exe", {})), bind_(main_) {}
  ~SimStage() override { std::filesystem::remove_all(desk_.options().hostRoot); }

  std::string ScratchFolder() override {
    main_.CreateFolders("C:\\Check\\");
    return "C:\\Check\\";
  }
  bool HoldOpen(const std::string& path) override {
    held_ = path;
    desk_.HoldOpen(path);
    return main_.Exists(path);
  }
  void LetGo() override { desk_.LetGo(held_); }
  Point EmptySpot() override { return {300, 200}; }
  void ClickDesktop() override {
    desk_.MoveMouse(EmptySpot());
    desk_.PressButton(sim::SimDesktop::Button::Left, true);
    desk_.PressButton(sim::SimDesktop::Button::Left, false);
  }
  WindowHandle ForeignWindowInFront() override {
    auto& editor = desk_.CreateProcess("NOTEPAD.EXE", {});
    WindowSpec s;
    s.className = "Notepad";
    s.bounds = {600, 400, 700, 500};
    s.visible = true;
    foreign_ = editor.Create(s, nullptr);
    desk_.SetForegroundRaw(foreign_);  // the user clicks it
    return foreign_;
  }
  void CloseForeignWindow() override {
    if (foreign_) desk_.DestroyWindow(foreign_);
  }
  sim::SimDesktop& desk() { return desk_; }

 private:
  static sim::DesktopOptions Options() {
    sim::DesktopOptions o;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    o.hostRoot = (std::filesystem::temp_directory_path() /
                  ("velmora-shared-checks-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + test->name()))
                     .string();
    std::filesystem::remove_all(o.hostRoot);
    std::filesystem::create_directories(o.hostRoot);
    return o;
  }
  sim::SimDesktop desk_;
  sim::SimProcess& main_;
  ScopedPlatform bind_;
  std::string held_;
  WindowHandle foreign_;
};

TEST(SharedChecks, TheShellsWindowsStandForTheDesktop) {
  SimStage stage;
  TestVerdicts v;
  CheckShellDesktop(stage, v);
  EXPECT_EQ(v.ended, 1);
}

TEST(SharedChecks, TheForegroundLock) {
  SimStage stage;
  TestVerdicts v;
  CheckForegroundLock(stage, v);
  EXPECT_EQ(v.ended, 1);
}

TEST(SharedChecks, FileNamesAndSharedMemoryNames) {
  SimStage stage;
  TestVerdicts v;
  CheckFileNames(stage, v);
  CheckSharedMemoryNames(v);
  EXPECT_EQ(v.ended, 2);
}

TEST(SharedChecks, TheMessageQueue) {
  SimStage stage;
  TestVerdicts v;
  CheckMessageQueue(v);
  EXPECT_EQ(v.ended, 1);
  EXPECT_LT(stage.desk().Elapsed(), 30000u);
}

}  // namespace
}  // namespace platform::checks
