#include "platform/forms.h"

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
