#include "config/config_state.h"

#include <cstdio>
#include <cstdlib>

#include "base/program_state.h"
#include "base/program_steps.h"
#include "config/f_options.h"
#include "config/f_tips.h"
#include "config/notify_state.h"
#include "forms/f_form.h"
#include "session/A_prefs.h"
#include "text/tips.h"

namespace config {

ConfigState::ConfigState() = default;
ConfigState::~ConfigState() = default;

ConfigState& State() { return base::CurrentProgram().Get<ConfigState>(); }

ConfigHost& Host() {
  ConfigHost* host = State().host;
  if (!host) {
    std::fputs("the program set no host for its configuration window\n", stderr);
    std::abort();
  }
  return *host;
}

TConfigForm* ConfigForm() { return State().configForm.get(); }

void RegisterSteps(base::ProgramSteps& steps) {
  steps.Add("Translation Handling", [] { NotifyState(StateFontsCreated); });
  steps.Add("Load Preferences", [] {
    forms::ApplyShowHints();
    State().TipsFileExists = text::TipsFileExists();
  });
  steps.Add("Open ConfigForm", [] { State().configForm = std::make_unique<TConfigForm>(); });
  steps.Add("Init ConfigForm", [] {
    if (TConfigForm* f = ConfigForm()) f->Initialise();
  });
  steps.Add("Show ConfigForm", [] {
    if (TConfigForm* f = ConfigForm()) f->Show();
  });
  steps.Add("Show Tips", [] {
    if (State().TipsFileExists && session::Prefs().ShowTips) ShowTips();
  });
  steps.Add("Terminate Remote", [] { NotifyState(StateShutdown); });
  steps.Add("Close Forms", [] { State().configForm.reset(); });
}

void ShowFormsForHarvest() {
  TOptionsForm options;
  options.Form().ShowModal();
  TTipsForm tips({});
  tips.Form().ShowModal();
}

}  // namespace config
