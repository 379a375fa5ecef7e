#include "app/program.h"

#include "app/F_main.h"
#include "app/app_state.h"
#include "app/capture.h"
#include "app/device_buttons.h"
#include "app/device_intake.h"
#include "app/swipe_button.h"
#include "app/hook_state.h"
#include "base/program_state.h"
#include "catalogue/T_factory.h"
#include "config/config_state.h"
#include "config/notify_state.h"
#include "forms/f_splash.h"
#include "forms/forms_state.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "resources/resources_state.h"
#include "schedule/a_schedule.h"
#include "session/command_line.h"
#include "session/session_state.h"
#include "text/text_state.h"
#include "shared/key_table.h"
#include "tool/tool_state.h"
#include "tools/common/key_sender.h"
#include "tools/toolbar/toolbar_state.h"
#include "toolwindow/media_center.h"
#include "toolwindow/tool_windows.h"
#include "toolwindow/toolwindow_state.h"
#include "tools/common/f_automation.h"
#include "triggers/a_trigger.h"

namespace app {

AppState& State() { return base::CurrentProgram().Get<AppState>(); }

AppState::~AppState() {
  // A program that did not shut down (a test, say) still lets the block go.
  if (hookData && platform::HasPlatform()) CloseHookData();
}

Program::Program(shared::HookLibrary& hooks, platform::ProgramResources* resources,
                 shared::RemoteLibrary* remote)
    : hooks_(hooks), state_(std::make_unique<base::ProgramState>()), bind_(*state_) {
  // The program's own state first: the hosts reach it (the hook block) for
  // as long as any tool lives. Then every room's state, bottom layer first,
  // so that each outlives the rooms above it (tools, owned by the triggers
  // and the catalogue, need the tool room's state until they are gone).
  AppState& a = State();
  session::State();
  text::State();
  resources::State();
  forms::State().host = this;
  // The tool windows' state before the tools': every tool gives its window
  // back as it goes, so the windows must outlive them all.
  toolwindow::State().host = this;
  tool::State().host = this;
  // The toolbars' numbers before the trigger table that owns the toolbars:
  // each gives its number back as it goes.
  tools::toolbar::State().host = this;
  triggers::State();
  profile::State().host = this;
  schedule::State();
  catalogue::State();
  config::State().host = this;
  a.hooks = &hooks_;
  a.remote = remote;
  if (resources) resources::UseResources(*resources);

  // Each room's part in the steps, bottom layer first: within one step the
  // work runs in this order.
  base::ProgramSteps& steps = a.steps;
  session::RegisterSteps(steps);
  text::RegisterSteps(steps);
  resources::RegisterSteps(steps);
  forms::RegisterSteps(steps);
  tool::RegisterSteps(steps);
  triggers::RegisterSteps(steps);
  steps.Add("Create Triggers", PrepareDeviceButtonTriggers);
  profile::RegisterSteps(steps);
  tools::common::RegisterSteps(steps);
  tools::toolbar::RegisterSteps(steps);
  catalogue::RegisterSteps(steps);
  config::RegisterSteps(steps);
}

// The state goes while it is still bound: its objects' destructors reach it.
// A program that did not shut down (a test, say) ends its active tool first,
// while every room it reaches on the way out is still there.
Program::~Program() {
  if (tool::TTool* active = tool::ActiveTool()) active->Deactivate();
  state_.reset();
}

int Program::Run() {
  AppState& a = State();
  // The check comes first: a second copy ends before it shows anything.
  if (!SingleInstanceCheck()) {
    platform::os().diagnostics().Note("startup", "another copy runs; it was asked to show itself");
    return 0;
  }
  forms::ShowSplash();
  a.Starting = true;
  session::ReadCommandLine();
  if (!CreateControlWindow() || !a.StartupComplete) {
    if (platform::WindowHandle w = session::State().ControlWindowHandle) platform::os().windows().Destroy(w);
    CloseHookData();
    return 1;
  }
  OpenForms();
  if (session::BatchMode()) {
    RunBatchJob();
    a.PendingCommand = shared::CmdClose;
    a.PendingCommandTime = platform::os().clock().TickCount() + 2000;
  }
  a.Starting = false;
  triggers::State().ProfileModified = false;
  platform::os().diagnostics().Note("startup", "message loop");
  RunProgramLoop();
  return 0;
}

int VelmoraProgram(shared::HookLibrary& hooks, shared::RemoteLibrary& remote) {
  Program program(hooks, &platform::Resources(), &remote);
  return program.Run();
}

// ---- what the tools ask of the program ----
// The page sorter and the editor are rooms of their own that join the program
// with their issues; until then nothing of theirs needs to make room.

void Program::AttachToolWindow(tool::TTool& tool) { toolwindow::AttachToolWindow(tool); }
void Program::ReleaseToolWindow(tool::TTool& tool) { toolwindow::DetachToolWindow(tool); }
void Program::StepColorPicker(bool forward) { toolwindow::StepColorPicker(forward); }
void Program::StepWidthPicker(bool forward) { toolwindow::StepWidthPicker(forward); }
bool Program::StartMouseCapture() { return StartCapture(); }
void Program::StopMouseCapture() { StopCapture(); }
void Program::LockCursor() { app::LockCursor(); }
void Program::UnlockCursor() { app::UnlockCursor(); }
std::optional<platform::Point> Program::ReadRelativeMotion() { return app::ReadRelativeMotion(); }

void Program::UpdateHookState(tool::HookStateMode mode) { app::UpdateHookState(mode); }

void Program::QuietHooksUntil(platform::Tick due) { app::QuietHooksUntil(due); }

void Program::StartHiResTimer(int interval, int resolution) {
  hooks_.StartHiResTimer(static_cast<std::uint32_t>(interval), static_cast<std::uint32_t>(resolution),
                         session::State().ControlWindowHandle.value);
}

void Program::StopHiResTimer() { hooks_.StopHiResTimer(); }
bool Program::ClosePageSorter() { return false; }
bool Program::HideEditorForTool() { return false; }
bool Program::MediaCenterFillsScreen() { return toolwindow::MediaCenterFillsScreen(); }
void Program::ShrinkMediaCenter() { toolwindow::ShrinkMediaCenter(); }
void Program::RefreshToolButton(tool::TTool&) {}

// ---- what the tool windows ask ----
// The drawing board's pages and its sorter join here with the drawing board;
// until then the shared window has no page to start at or to store.

void Program::SharedWindowOpened() {}
void Program::StorePageBeforeExit() {}
void Program::TogglePageSorter() {}

// Media Center leaves full screen on Alt+Enter, which it takes while it has
// the keyboard: the command tools' key sender presses it there.
void Program::SendAltEnter(int holdMs) {
  tools::common::SendKeyCombination(platform::os().windows().Foreground(), shared::ModAlt, 0x0D, holdMs);
}

// ---- what the forms ask ----

platform::WindowHandle Program::ConfigurationWindow() {
  config::TConfigForm* window = config::ConfigForm();
  return window ? window->Window() : platform::WindowHandle{};
}

void Program::HelpRequested() {
  // While a tool is active there is only a beep; the program has no help file
  // of its own (the help documents open through the help tool).
  if (tool::ActiveTool()) {
    platform::os().windows().Beep();
    return;
  }
  platform::os().diagnostics().Note("help", "requested");
}

void Program::StateEvent(int code) { config::NotifyState(code); }

// ---- what the profile asks ----

// The other event images' triggers (the toolbar buttons') come with the editor.
void Program::CreateTriggersForButtons() { PrepareDeviceButtonTriggers(); }

void Program::ProfileChanged() { app::UpdateHookState(tool::HookRefresh); }

// ---- what the configuration window asks ----

// The remote-device library is the program's own, like the hook library.
void Program::TerminateRemote() {
  if (State().remote) State().remote->TerminateRemote();
}

// The tool palette joins the configuration window with the editor.
void Program::ToolPaletteChanged() { platform::os().diagnostics().Note("config", "tool palette no handler"); }

// ---- what the toolbars ask ----

void Program::PublishToolbarRect(platform::Rect r) { app::PublishToolbarRect(r); }

}  // namespace app
