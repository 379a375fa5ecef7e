// f_automation: TAutomationForm, the hidden window the connection to the
// slide-show application lives on for the program's whole run. It opens with
// the forms and, when the forms close, lets the application go.
#pragma once

namespace base {
class ProgramSteps;
}

namespace tools::common {

// "Open AutomationForm" and "Close Forms", and the transition effects' steps
// (transitions.h).
void RegisterSteps(base::ProgramSteps& steps);
// Whether the hidden window is there (it is from the forms' opening to their closing).
bool AutomationFormOpen();

}  // namespace tools::common
