// The script commands for the preferences: the options dialog, a control of
// a shown form set as a user sets it, a form closed by its close box, the tip
// of the day, and the preferences as Config.ini would hold them.
#include <string>

#include "apps/velmora_sim/sim_commands.h"
#include "config/f_options.h"
#include "config/f_tips.h"
#include "platform/sim/sim_forms.h"
#include "platform/sim/sim_process.h"
#include "session/A_prefs.h"
#include "store/XRLIniFile.h"
#include "text/text_lines.h"

namespace velmora_sim {
namespace sim = platform::sim;

namespace {

// A control set to a value the way a user sets it: a check box clicked when
// it is not yet as asked ("on", "off"), a list or page control picking the
// item, a track bar dragged, an edit typed into.
void SetControl(sim::SimDesktop& d, sim::SimForm& form, const std::string& control, const std::string& value) {
  const platform::ControlSpec* c = form.spec.Control(control);
  using platform::ControlKind;
  if (c && c->kind == ControlKind::CheckBox && (value == "on" || value == "off")) {
    if (c->checked != (value == "on")) sim::ClickControl(d, form, control);
    return;
  }
  if (c && c->kind == ControlKind::CheckBox) {
    d.trace().Add("script", "a check box is set on or off, not " + value);
    return;
  }
  // The rest as a scripted answer says it.
  sim::ApplyAnswer(d, form, {form.spec.name, control, value});
}

}  // namespace

void InstallPreferenceCommands(sim::SimDesktop& desktop, sim::ScriptTimeline& script, MainProgram& program) {
  (void)desktop;
  script.AddCommand("options-dialog", [&program](sim::SimDesktop& d, const sim::ScriptLine& line) {
    // The editor's "Preferences" command: the options dialog, answered by
    // the answers queued for OptionsForm.
    if (line.words.size() != 1) return std::string("options-dialog");
    InMainProgram(program, d, [&] {
      bool ok = config::ShowOptionsDialog();
      d.trace().Add("options", ok ? "taken over" : "cancelled");
    });
    return std::string();
  });
  script.AddCommand("tip-of-the-day", [&program](sim::SimDesktop& d, const sim::ScriptLine& line) {
    if (line.words.size() != 1) return std::string("tip-of-the-day");
    InMainProgram(program, d, [&] { config::ShowTips(); });
    return std::string();
  });
  script.AddCommand("set-control", [](sim::SimDesktop& d, const sim::ScriptLine& line) {
    // set-control FORM CONTROL VALUE: a control of a shown form.
    if (line.words.size() < 4) return std::string("set-control FORM CONTROL VALUE");
    sim::SimForm* form = d.FindForm(line.words[1]);
    if (!form) {
      d.trace().Add("script", "no form " + line.words[1]);
      return std::string();
    }
    std::string value;
    for (std::size_t i = 3; i < line.words.size(); ++i) value += (value.empty() ? "" : " ") + line.words[i];
    sim::SimProcess* p = d.Process(form->process);
    if (!p) {
      d.trace().Add("script", "the program of form " + line.words[1] + " is not running");
      return std::string();
    }
    platform::ScopedPlatform bind(*p);
    SetControl(d, *form, line.words[2], value);
    return std::string();
  });
  script.AddCommand("close-form", [](sim::SimDesktop& d, const sim::ScriptLine& line) {
    // close-form FORM: a shown form closed by its close box.
    if (line.words.size() != 2) return std::string("close-form FORM");
    sim::SimForm* form = d.FindForm(line.words[1]);
    sim::SimProcess* p = form ? d.Process(form->process) : nullptr;
    if (!form || !form->visible || !p) {
      d.trace().Add("script", "no shown form " + line.words[1]);
      return std::string();
    }
    platform::ScopedPlatform bind(*p);
    sim::CloseByUser(d, *form);
    return std::string();
  });
  script.AddCommand("preferences", [&program](sim::SimDesktop& d, const sim::ScriptLine& line) {
    // The preferences in memory as Config.ini would get them: "pref KEY=VALUE".
    if (line.words.size() != 1) return std::string("preferences");
    InMainProgram(program, d, [&] {
      // Writing marks the first run as over; a look must not.
      const session::TPreferences kept = session::Prefs();
      auto ini = store::TXRLIniFile::FromText("Config.ini", "");
      session::WritePreferences(ini, session::Prefs().ConfigFileName);
      session::Prefs() = kept;
      const std::string text = ini.Text();
      for (std::string_view entry : text::SplitLines(text))
        if (!entry.empty() && entry[0] != '[' && !entry.starts_with("ConfigFileName="))
          d.trace().Add("pref", std::string(entry));
    });
    return std::string();
  });
}

}  // namespace velmora_sim
