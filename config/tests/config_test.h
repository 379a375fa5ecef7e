// The program started on the simulated desktop with a Config.ini of the
// test's, as far as its forms, and the configuration window at hand.
#pragma once
#include <string>

#include "app/F_main.h"
#include "config/config_state.h"
#include "platform/sim/sim_forms.h"
#include "session/A_paths.h"
#include "session/A_prefs.h"
#include "session/program_window.h"
#include "session/session_state.h"
#include "test_support/sim_fixture.h"

namespace config_test {

namespace sim = platform::sim;

class ConfigTest : public test_support::SimTest {
 protected:
  explicit ConfigTest(platform::sim::DesktopOptions options = {}) : SimTest(std::move(options)) {}
  // Starts the program with these Config.ini lines ("" for no file), and
  // opens its forms; the window is then set up and, unless it starts in the
  // tray, shown.
  void Start(const std::string& configIni, bool openForms = true) {
    session::SetFolders(false);
    if (!configIni.empty()) WriteFile(session::PreferencesPath(), configIni);
    StartProgram();
    if (openForms) app::OpenForms();
  }
  sim::SimForm& Live(const char* name) {
    sim::SimForm* f = desktop().FindForm(name);
    EXPECT_NE(f, nullptr) << name;
    return *f;
  }
  const platform::ControlSpec& ControlOf(const char* form, const char* control) {
    return *Live(form).spec.Control(control);
  }
  bool Shows(const char* form, const char* control) { return Live(form).spec.Shows(ControlOf(form, control)); }
  session::TPreferences& Prefs() { return session::Prefs(); }
};

}  // namespace config_test
