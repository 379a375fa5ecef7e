#include "tools/common/f_automation.h"

#include <memory>

#include "base/program_state.h"
#include "base/program_steps.h"
#include "forms/f_form.h"
#include "platform/platform.h"
#include "tools/common/slide_show.h"
#include "tools/common/transitions.h"

namespace tools::common {
namespace {

struct AutomationFormState {
  std::unique_ptr<forms::TForm> form;
};

AutomationFormState& State() { return base::CurrentProgram().Get<AutomationFormState>(); }

platform::FormSpec AutomationFormSpec() {
  platform::FormSpec s;
  s.className = "TAutomationForm";
  s.name = "AutomationForm";
  s.caption = "Automation";
  s.clientWidth = 120;
  s.clientHeight = 40;
  s.position = {-10000, -10000};
  return s;
}

void OpenAutomationForm() {
  if (!State().form) State().form = std::make_unique<forms::TForm>(AutomationFormSpec());
}

void CloseAutomationForm() {
  platform::os().slideShow().Disconnect();
  SlideShow() = {};
  State().form.reset();
}

}  // namespace

void RegisterSteps(base::ProgramSteps& steps) {
  steps.Add("Open AutomationForm", OpenAutomationForm);
  steps.Add("Close Forms", CloseAutomationForm);
  RegisterEffectSteps(steps);
}

bool AutomationFormOpen() { return static_cast<bool>(State().form); }

}  // namespace tools::common
