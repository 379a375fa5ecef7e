// The choosing controls of the properties dialogs: radio buttons, radio
// groups (a captioned frame of radio buttons in columns) and the colour box
// (a list of named colours; a colour that has no name is kept as "Custom").
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/f_form.h"
#include "platform/forms.h"

namespace tools::common {

// Radio buttons declared one after another form one group.
platform::ControlSpec RadioButton(std::string name, std::string caption, platform::Rect bounds, bool checked);

// A radio group: the frame `name` and one radio button per item, named
// name + "_" + its number, in `columns` columns; the item `index` is checked.
void AddRadioGroup(platform::FormSpec& spec, const std::string& name, std::string caption,
                   const std::vector<std::string>& items, int index, platform::Rect bounds, int columns);
std::string RadioItemName(std::string_view group, int item);
// The checked item of a radio group of `count` items, -1 for none.
int RadioGroupIndex(const forms::TForm& form, std::string_view group, int count);

// The colours of the colour box: the standard and extended colours with their
// names, in the list's order.
struct NamedColor {
  const char* name;
  std::uint32_t color;  // 0x00BBGGRR
};
const std::vector<NamedColor>& BoxColors();
// The colour box `name` with `color` chosen; a colour without a name is the
// last item, "Custom".
platform::ControlSpec ColorBox(std::string name, std::uint32_t color, platform::Rect bounds);
// The colour chosen in it; `current` (the colour the box was made with) for
// "Custom" or no choice.
std::uint32_t ColorBoxColor(const forms::TForm& form, std::string_view name, std::uint32_t current);

}  // namespace tools::common
