#include "platform/sim/sim_forms.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <initializer_list>

#include "base/strings.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_form_text.h"
#include "platform/sim/sim_process.h"

namespace platform::sim {
namespace {

constexpr const char* ResultNames[] = {"none", "ok", "cancel", "abort", "retry", "ignore", "yes", "no"};

void Note(SimDesktop& d, const SimForm& f, const std::string& what) {
  d.trace().Add("form", f.spec.className + " " + what);
}

void Fire(SimDesktop& d, SimForm& f, FormEvent e, std::string_view control) {
  // The listener may destroy the form; keep what is needed before the call.
  FormListener* l = f.listener;
  FormHandle h = f.handle;
  if (l) l->OnFormEvent(h, e, control);
}

}  // namespace

int ModalResultNamed(std::string_view word) {
  std::string w = base::LowerCase(word);
  for (int i = 1; i < static_cast<int>(std::size(ResultNames)); ++i)
    if (w == ResultNames[i]) return i;
  return modal::None;
}

std::string ModalResultName(int result) {
  if (result >= 0 && result < static_cast<int>(std::size(ResultNames))) return ResultNames[result];
  return std::to_string(result);
}

void CloseByUser(SimDesktop& d, SimForm& f) {
  Note(d, f, "closed by its close box");
  if (f.inModalRun) f.modalResult = modal::Cancel;
  f.visible = false;
  if (SimWindow* w = d.Window(f.window)) w->visible = false;
  Fire(d, f, FormEvent::Close, {});
}

void PressHelp(SimDesktop& d, SimForm& f) {
  Note(d, f, "help");
  Fire(d, f, FormEvent::Help, {});
}

namespace {

// Why a user cannot use a control now, or null when they can.
const char* Unusable(const SimForm& f, const ControlSpec* c) {
  return !c ? "no such control" : !f.visible ? "form hidden" : !f.spec.Shows(*c) ? "hidden" : !c->enabled ? "disabled" : nullptr;
}

// Makes a page the active one of its page control, as a click on its tab does.
bool ActivatePage(SimDesktop& d, SimForm& f, const ControlSpec& page) {
  ControlSpec* pages = f.spec.Control(page.parent);
  if (!pages || pages->kind != ControlKind::PageControl) return false;
  auto all = f.spec.PagesOf(pages->name);
  int index = static_cast<int>(std::find(all.begin(), all.end(), &page) - all.begin());
  if (pages->itemIndex == index) return true;
  pages->itemIndex = index;
  d.RepaintWindow(f.window);
  std::string name = pages->name;
  Note(d, f, "page " + name + " \"" + page.caption + "\"");
  Fire(d, f, FormEvent::Change, name);
  return true;
}

}  // namespace

bool ClickControl(SimDesktop& d, SimForm& f, std::string_view name) {
  ControlSpec* c = f.spec.Control(name);
  // A page's tab is there to click while the page control shows, even when
  // the page is not the active one.
  bool tab = c && c->kind == ControlKind::TabSheet && c->visible;
  const ControlSpec* judged = tab ? f.spec.Control(c->parent) : c;
  if (const char* why = tab && !judged ? "no page control" : Unusable(f, judged ? judged : c)) {
    Note(d, f, "click " + std::string(name) + " refused (" + why + ")");
    return false;
  }
  Note(d, f, "click " + std::string(name));
  if (tab) return ActivatePage(d, f, *c);
  FormHandle h = f.handle;
  if (c->kind == ControlKind::CheckBox) c->checked = !c->checked;
  if (c->kind == ControlKind::RadioButton) f.spec.CheckRadio(static_cast<std::size_t>(c - f.spec.controls.data()));
  int result = c->kind == ControlKind::Button ? c->modalResult : modal::None;
  Fire(d, f, FormEvent::Click, name);
  // The handler may have closed the form; a button's modal result ends the run
  // only when the form is still there.
  if (SimForm* still = d.Form(h); still && result != modal::None && still->inModalRun)
    still->modalResult = result;
  return true;
}

namespace {

ControlSpec* Usable(SimDesktop& d, SimForm& f, std::string_view name, std::initializer_list<ControlKind> kinds,
                    const char* verb, const char* what) {
  ControlSpec* c = f.spec.Control(name);
  bool kindOk = c && std::find(kinds.begin(), kinds.end(), c->kind) != kinds.end();
  const char* why = c && !kindOk ? what : Unusable(f, c);
  if (!why) return c;
  Note(d, f, std::string(verb) + " " + std::string(name) + " refused (" + why + ")");
  return nullptr;
}

// An item named by its text (any case) or its number; -1 when none is.
int ItemNamed(const std::vector<std::string>& names, std::string_view item) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (base::SameText(names[i], item)) return static_cast<int>(i);
  std::string digits(item);
  bool number = !digits.empty() && digits.size() < 6 &&
                std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  if (number && std::stoi(digits) < static_cast<int>(names.size())) return std::stoi(digits);
  return -1;
}

bool SelectPage(SimDesktop& d, SimForm& f, ControlSpec& pages, std::string_view item) {
  auto all = f.spec.PagesOf(pages.name);
  int index = -1;
  for (std::size_t i = 0; i < all.size() && index < 0; ++i)
    if (base::SameText(all[i]->name, item)) index = static_cast<int>(i);
  if (index < 0) {
    std::vector<std::string> captions;
    for (const ControlSpec* p : all) captions.push_back(p->caption);
    index = ItemNamed(captions, item);
  }
  if (index < 0 || !all[static_cast<std::size_t>(index)]->visible) {
    Note(d, f, "select in " + pages.name + " refused (no page " + std::string(item) + ")");
    return false;
  }
  return ActivatePage(d, f, *all[static_cast<std::size_t>(index)]);
}

}  // namespace

bool TypeText(SimDesktop& d, SimForm& f, std::string_view name, std::string_view text) {
  ControlSpec* c = Usable(d, f, name, {ControlKind::Edit}, "type into", "not an edit");
  if (!c) return false;
  c->caption = std::string(text);
  Note(d, f, "type " + std::string(name) + " \"" + std::string(text) + "\"");
  Fire(d, f, FormEvent::Change, name);
  return true;
}

bool SelectItem(SimDesktop& d, SimForm& f, std::string_view name, std::string_view item) {
  ControlSpec* c = Usable(d, f, name, {ControlKind::ComboBox, ControlKind::PageControl, ControlKind::ListBox}, "select in", "not a list");
  if (!c) return false;
  if (c->kind == ControlKind::PageControl) return SelectPage(d, f, *c, item);
  int index = ItemNamed(c->items, item);
  if (index < 0) {
    Note(d, f, "select in " + std::string(name) + " refused (no item " + std::string(item) + ")");
    return false;
  }
  c->itemIndex = index;
  Note(d, f, "select " + std::string(name) + " \"" + c->items[static_cast<std::size_t>(index)] + "\"");
  Fire(d, f, FormEvent::Change, name);
  return true;
}

bool MoveSlider(SimDesktop& d, SimForm& f, std::string_view name, int position) {
  ControlSpec* c = Usable(d, f, name, {ControlKind::TrackBar}, "slide", "not a track bar");
  if (!c) return false;
  position = std::clamp(position, c->minimum, std::max(c->minimum, c->maximum));
  Note(d, f, "slide " + std::string(name) + " to " + std::to_string(position));
  if (position == c->position) return true;
  c->position = position;
  d.RepaintWindow(f.window);
  Fire(d, f, FormEvent::Change, name);
  return true;
}

bool ApplyAnswer(SimDesktop& d, SimForm& f, const FormAnswer& a) {
  if (const ControlSpec* c = f.spec.Control(a.action)) {
    if (c->kind == ControlKind::Edit) return TypeText(d, f, a.action, a.text);
    if (c->kind == ControlKind::ComboBox || c->kind == ControlKind::PageControl || c->kind == ControlKind::ListBox)
      return SelectItem(d, f, a.action, a.text);
    if (c->kind == ControlKind::TrackBar) {
      std::string digits = a.text;
      bool negative = !digits.empty() && digits[0] == '-';
      if (negative) digits.erase(0, 1);
      if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
        Note(d, f, "slide " + a.action + " refused (no position " + a.text + ")");
        return false;
      }
      return MoveSlider(d, f, a.action, negative ? -std::stoi(digits) : std::stoi(digits));
    }
    return ClickControl(d, f, a.action);
  }
  if (int r = ModalResultNamed(a.action); r != modal::None) {
    Note(d, f, "answered " + ModalResultName(r));
    f.modalResult = r;
    return true;
  }
  Note(d, f, "answer " + a.action + " names nothing on the form");
  return false;
}

FormHandle SimForms::Create(const FormSpec& spec, FormListener* listener) {
  SimForm form;
  form.process = process_;
  form.spec = spec;
  form.spec.Settle();
  form.listener = listener;
  WindowSpec w;
  w.className = spec.className;
  w.caption = spec.caption;
  w.bounds = WindowRectFor(spec);
  w.popup = !spec.border;
  w.topmost = spec.stayOnTop;
  w.toolWindow = spec.dialog || !spec.border;
  form.window = desktop_.CreateWindowFor(process_, w, nullptr);
  FormHandle h = desktop_.AddForm(std::move(form));
  desktop_.trace().Add("form", spec.className + " created");
  return h;
}

void SimForms::Destroy(FormHandle h) {
  SimForm* f = desktop_.Form(h);
  if (!f) return;
  desktop_.DestroyWindow(f->window);
  desktop_.trace().Add("form", f->spec.className + " freed");
  desktop_.RemoveForm(h);
}

WindowHandle SimForms::WindowOf(FormHandle h) {
  SimForm* f = desktop_.Form(h);
  return f ? f->window : WindowHandle{};
}

void SimForms::SetPosition(FormHandle h, Point p) {
  SimForm* f = desktop_.Form(h);
  if (!f) return;
  f->spec.position = p;
  desktop_.SetWindowBounds(f->window, WindowRectFor(f->spec));
}

Rect SimForms::WindowRectFor(const FormSpec& spec) {
  int fw = spec.border ? FrameWidth : 0, ch = spec.border ? CaptionHeight : 0;
  return {spec.position.x, spec.position.y, spec.position.x + spec.clientWidth + 2 * fw,
          spec.position.y + spec.clientHeight + 2 * fw + ch};
}

void SimForms::Show(FormHandle h) {
  SimForm* f = desktop_.Form(h);
  if (!f) return;
  f->visible = true;
  desktop_.SetShown(f->window, true, false);
  desktop_.RaiseToTop(f->window);
  Note(desktop_, *f, "shown \"" + f->spec.caption + "\"");
}

void SimForms::Hide(FormHandle h) {
  SimForm* f = desktop_.Form(h);
  if (!f || !f->visible) return;
  f->visible = false;
  desktop_.SetShown(f->window, false, false);
  Note(desktop_, *f, "hidden");
}

int SimForms::ShowModal(FormHandle h) {
  SimForm* f = desktop_.Form(h);
  if (!f) return modal::Cancel;
  f->modalResult = modal::None;
  f->inModalRun = true;
  Show(h);
  Note(desktop_, *f, "modal run");
  const std::string name = f->spec.name, className = f->spec.className;
  const std::vector<WindowHandle> disabled = DisableOthers(f->window);
  auto settled = [&] {
    SimForm* g = desktop_.Form(h);
    return !g || g->modalResult != modal::None || desktop_.HasAnswerFor({name, className});
  };
  while ((f = desktop_.Form(h)) && f->modalResult == modal::None) {
    // The program's messages keep flowing while the form waits (command 14 of
    // the translation harvest closes it from there).
    desktop_.DispatchAll();
    if (!(f = desktop_.Form(h)) || f->modalResult != modal::None) break;
    if (auto answer = desktop_.TakeAnswer({name, className})) {
      ApplyAnswer(desktop_, *f, *answer);
      continue;
    }
    // Nobody has answered yet: the form stays open while time goes on (timers
    // fire, the timeline runs and may answer it or click it).
    if (desktop_.StepTimeline(settled)) continue;
    if (!(f = desktop_.Form(h)) || f->modalResult != modal::None) break;
    Note(desktop_, *f, "closed as cancelled: no answer queued");
    desktop_.unansweredForms.push_back(name.empty() ? className : name);
    f->modalResult = modal::Cancel;
  }
  for (WindowHandle w : disabled)
    if (SimWindow* win = desktop_.Window(w)) win->disabled = false;
  if (!f) return modal::Cancel;  // a handler freed the form during its own run
  int result = f->modalResult;
  f->inModalRun = false;
  Hide(h);
  Note(desktop_, *f, "modal result " + ModalResultName(result));
  return result;
}

std::vector<WindowHandle> SimForms::DisableOthers(WindowHandle form) {
  // As the form library does: every enabled top-level window of the program
  // but the form itself, given back when the run ends.
  std::vector<WindowHandle> disabled;
  for (std::uint64_t id : desktop_.zOrder()) {
    SimWindow* w = desktop_.Window(WindowHandle{id});
    if (!w || w->process != process_ || w->handle == form || w->disabled) continue;
    w->disabled = true;
    disabled.push_back(w->handle);
  }
  return disabled;
}

void SimForms::EndModal(FormHandle h, int result) {
  if (SimForm* f = desktop_.Form(h); f && f->inModalRun) f->modalResult = result;
}

void SimForms::SetCaption(FormHandle h, std::string_view control, std::string_view text) {
  SimForm* f = desktop_.Form(h);
  if (!f) return;
  if (control.empty()) {
    f->spec.caption = std::string(text);
    if (SimWindow* w = desktop_.Window(f->window)) w->spec.caption = f->spec.caption;
  } else if (ControlSpec* c = f->spec.Control(control)) {
    c->caption = std::string(text);
  }
  desktop_.RepaintWindow(f->window);
}

void SimForms::SetChecked(FormHandle h, std::string_view control, bool checked) {
  if (SimForm* f = desktop_.Form(h)) {
    if (ControlSpec* c = f->spec.Control(control)) {
      // Checking a radio button unchecks the rest of its group, as the system does.
      if (c->kind == ControlKind::RadioButton && checked)
        f->spec.CheckRadio(static_cast<std::size_t>(c - f->spec.controls.data()));
      else
        c->checked = checked;
    }
    desktop_.RepaintWindow(f->window);
  }
}

bool SimForms::Checked(FormHandle h, std::string_view control) {
  SimForm* f = desktop_.Form(h);
  const ControlSpec* c = f ? f->spec.Control(control) : nullptr;
  return c && c->checked;
}

void SimForms::SetEnabled(FormHandle h, std::string_view control, bool enabled) {
  if (SimForm* f = desktop_.Form(h)) {
    if (ControlSpec* c = f->spec.Control(control)) c->enabled = enabled;
    desktop_.RepaintWindow(f->window);
  }
}

void SimForms::SetVisible(FormHandle h, std::string_view control, bool visible) {
  SimForm* f = desktop_.Form(h);
  ControlSpec* c = f ? f->spec.Control(control) : nullptr;
  if (!c) return;
  c->visible = visible;
  // A hidden page gives way to a neighbour; the first page shown comes in.
  if (c->kind == ControlKind::TabSheet) f->spec.Settle();
  desktop_.RepaintWindow(f->window);
}

void SimForms::SetControlBounds(FormHandle h, std::string_view control, Rect bounds) {
  if (SimForm* f = desktop_.Form(h)) {
    if (ControlSpec* c = f->spec.Control(control)) c->bounds = bounds;
    desktop_.RepaintWindow(f->window);
  }
}

std::string SimForms::ControlText(FormHandle h, std::string_view control) {
  SimForm* f = desktop_.Form(h);
  const ControlSpec* c = f ? f->spec.Control(control) : nullptr;
  return c ? c->caption : std::string();
}

int SimForms::ItemIndex(FormHandle h, std::string_view control) {
  SimForm* f = desktop_.Form(h);
  const ControlSpec* c = f ? f->spec.Control(control) : nullptr;
  return c ? c->itemIndex : -1;
}

void SimForms::SetItemIndex(FormHandle h, std::string_view control, int index) {
  SimForm* f = desktop_.Form(h);
  ControlSpec* c = f ? f->spec.Control(control) : nullptr;
  if (!c) return;
  if (c->kind == ControlKind::PageControl) {
    auto pages = f->spec.PagesOf(c->name);
    if (index >= 0 && index < static_cast<int>(pages.size()) && pages[static_cast<std::size_t>(index)]->visible)
      c->itemIndex = index;
  } else {
    c->itemIndex = index >= 0 && index < static_cast<int>(c->items.size()) ? index : -1;
  }
  desktop_.RepaintWindow(f->window);
}

void SimForms::SetItems(FormHandle h, std::string_view control, const std::vector<std::string>& items) {
  SimForm* f = desktop_.Form(h);
  ControlSpec* c = f ? f->spec.Control(control) : nullptr;
  if (!c || c->kind != ControlKind::ComboBox) return;
  c->items = items;
  c->itemIndex = -1;
  desktop_.RepaintWindow(f->window);
}

int SimForms::TrackPosition(FormHandle h, std::string_view control) {
  SimForm* f = desktop_.Form(h);
  const ControlSpec* c = f ? f->spec.Control(control) : nullptr;
  return c ? c->position : 0;
}

void SimForms::SetTrackPosition(FormHandle h, std::string_view control, int position) {
  SimForm* f = desktop_.Form(h);
  ControlSpec* c = f ? f->spec.Control(control) : nullptr;
  if (!c || c->kind != ControlKind::TrackBar) return;
  c->position = std::clamp(position, c->minimum, std::max(c->minimum, c->maximum));
  desktop_.RepaintWindow(f->window);
}

void SimForms::ShowHints(bool on, const FormFont& font) {
  hintFont_ = font;
  if (on == hintsOn_) return;
  hintsOn_ = on;
  desktop_.trace().Add("form", std::string("hints ") + (on ? "on" : "off"));
}

std::optional<std::string> HintShown(SimDesktop& d, const SimForm& f, std::string_view name) {
  const ControlSpec* c = f.spec.Control(name);
  SimProcess* p = d.Process(f.process);
  if (!c || !p || !f.visible || !f.spec.Shows(*c) || c->hint.empty()) return std::nullopt;
  if (!static_cast<SimForms&>(p->forms()).hintsOn()) return std::nullopt;
  return c->hint;
}

Rect SimForms::MeasureText(std::string_view text, const FormFont& font, int wrapWidth) {
  auto face = OpenFormFont(desktop_.fonts(), font);
  return MeasureWrapped(face.get(), text, wrapWidth);
}

}  // namespace platform::sim
