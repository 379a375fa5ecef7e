#include "platform/forms.h"

#include <algorithm>

namespace platform {

ControlSpec* FormSpec::Control(std::string_view controlName) {
  for (auto& c : controls)
    if (c.name == controlName) return &c;
  return nullptr;
}

const ControlSpec* FormSpec::Control(std::string_view controlName) const {
  for (const auto& c : controls)
    if (c.name == controlName) return &c;
  return nullptr;
}

std::vector<const ControlSpec*> FormSpec::PagesOf(std::string_view pageControl) const {
  std::vector<const ControlSpec*> pages;
  for (const auto& c : controls)
    if (c.kind == ControlKind::TabSheet && c.parent == pageControl) pages.push_back(&c);
  return pages;
}

bool FormSpec::Shows(const ControlSpec& control) const {
  // Walks up the parents; a chain longer than the form's controls is a cycle
  // in the declaration, which shows nothing.
  const ControlSpec* c = &control;
  for (std::size_t steps = 0; steps <= controls.size(); ++steps) {
    if (!c->visible) return false;
    if (c->parent.empty()) return true;
    const ControlSpec* parent = Control(c->parent);
    if (!parent) return true;  // a parent that is not declared: the form
    if (c->kind == ControlKind::TabSheet && parent->kind == ControlKind::PageControl) {
      auto pages = PagesOf(parent->name);
      int active = parent->itemIndex;
      if (active < 0 || active >= static_cast<int>(pages.size()) || pages[static_cast<std::size_t>(active)] != c)
        return false;
    }
    c = parent;
  }
  return false;
}

int FormSpec::VisiblePageNear(std::string_view pageControl, int page) const {
  auto pages = PagesOf(pageControl);
  int n = static_cast<int>(pages.size());
  if (page >= 0 && page < n && pages[static_cast<std::size_t>(page)]->visible) return page;
  for (int i = page < 0 ? 0 : page + 1; i < n; ++i)
    if (pages[static_cast<std::size_t>(i)]->visible) return i;
  for (int i = std::min(page, n) - 1; i >= 0; --i)
    if (pages[static_cast<std::size_t>(i)]->visible) return i;
  return -1;
}

void FormSpec::Settle() {
  for (auto& c : controls) {
    if (c.kind == ControlKind::PageControl) c.itemIndex = VisiblePageNear(c.name, c.itemIndex < 0 ? 0 : c.itemIndex);
    if (c.kind == ControlKind::TrackBar) c.position = std::clamp(c.position, c.minimum, std::max(c.minimum, c.maximum));
  }
}

FormFont ControlFont(const FormFont& formFont, const ControlSpec& control) {
  FormFont f = formFont;
  f.bold = f.bold || control.bold;
  if (control.fontSize > 0) f.points = control.fontSize;
  return f;
}

std::vector<std::size_t> FormSpec::RadioGroupOf(std::size_t index) const {
  auto isRadio = [&](std::size_t i) { return i < controls.size() && controls[i].kind == ControlKind::RadioButton; };
  if (!isRadio(index)) return {};
  std::size_t first = index;
  while (first > 0 && isRadio(first - 1)) --first;
  std::vector<std::size_t> group;
  for (std::size_t i = first; isRadio(i); ++i) group.push_back(i);
  return group;
}

std::vector<std::size_t> FormSpec::CheckRadio(std::size_t index) {
  std::vector<std::size_t> group = RadioGroupOf(index);
  for (std::size_t i : group) controls[i].checked = i == index;
  return group;
}

}  // namespace platform
