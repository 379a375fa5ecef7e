#include "tools/common/choice_parts.h"

#include <algorithm>

namespace tools::common {
namespace {

constexpr int RadioHeight = 17, FrameTop = 18, FrameSide = 8;

}  // namespace

platform::ControlSpec RadioButton(std::string name, std::string caption, platform::Rect bounds, bool checked) {
  platform::ControlSpec c;
  c.kind = platform::ControlKind::RadioButton;
  c.name = std::move(name);
  c.caption = std::move(caption);
  c.bounds = bounds;
  c.checked = checked;
  return c;
}

std::string RadioItemName(std::string_view group, int item) { return std::string(group) + "_" + std::to_string(item); }

void AddRadioGroup(platform::FormSpec& spec, const std::string& name, std::string caption,
                   const std::vector<std::string>& items, int index, platform::Rect bounds, int columns) {
  platform::ControlSpec frame;
  frame.kind = platform::ControlKind::GroupBox;
  frame.name = name;
  frame.caption = std::move(caption);
  frame.bounds = bounds;
  spec.controls.push_back(std::move(frame));
  const int cols = std::max(columns, 1);
  const int count = static_cast<int>(items.size());
  const int rows = (count + cols - 1) / cols;
  const int width = (bounds.Width() - 2 * FrameSide) / cols;
  const int height = rows > 0 ? std::max(RadioHeight, (bounds.Height() - FrameTop - 4) / rows) : RadioHeight;
  // Items run down the first column, then the next, as a radio group lays them out.
  for (int i = 0; i < count; ++i) {
    const int col = rows > 0 ? i / rows : 0, row = rows > 0 ? i % rows : 0;
    const int x = bounds.left + FrameSide + col * width, y = bounds.top + FrameTop + row * height;
    spec.controls.push_back(RadioButton(RadioItemName(name, i), items[static_cast<std::size_t>(i)],
                                        {x, y, x + width - 4, y + RadioHeight}, i == index));
  }
}

int RadioGroupIndex(const forms::TForm& form, std::string_view group, int count) {
  for (int i = 0; i < count; ++i)
    if (form.Checked(RadioItemName(group, i))) return i;
  return -1;
}

const std::vector<NamedColor>& BoxColors() {
  static const std::vector<NamedColor> colors = {
      {"Black", 0x000000},       {"Maroon", 0x000080},     {"Green", 0x008000},   {"Olive", 0x008080},
      {"Navy", 0x800000},        {"Purple", 0x800080},     {"Teal", 0x808000},    {"Gray", 0x808080},
      {"Silver", 0xC0C0C0},      {"Red", 0x0000FF},        {"Lime", 0x00FF00},    {"Yellow", 0x00FFFF},
      {"Blue", 0xFF0000},        {"Fuchsia", 0xFF00FF},    {"Aqua", 0xFFFF00},    {"White", 0xFFFFFF},
      {"Money Green", 0xC0DCC0}, {"Sky Blue", 0xF0CAA6},  {"Cream", 0xF0FBFF},   {"Medium Gray", 0xA4A0A0},
  };
  return colors;
}

platform::ControlSpec ColorBox(std::string name, std::uint32_t color, platform::Rect bounds) {
  platform::ControlSpec c;
  c.kind = platform::ControlKind::ComboBox;
  c.name = std::move(name);
  c.bounds = bounds;
  const auto& colors = BoxColors();
  for (const NamedColor& n : colors) c.items.emplace_back(n.name);
  auto it = std::find_if(colors.begin(), colors.end(), [&](const NamedColor& n) { return n.color == color; });
  if (it != colors.end()) {
    c.itemIndex = static_cast<int>(it - colors.begin());
  } else {
    c.items.emplace_back("Custom");
    c.itemIndex = static_cast<int>(colors.size());
  }
  return c;
}

std::uint32_t ColorBoxColor(const forms::TForm& form, std::string_view name, std::uint32_t current) {
  const int index = form.ItemIndex(name);
  const auto& colors = BoxColors();
  if (index < 0 || index >= static_cast<int>(colors.size())) return current;
  return colors[static_cast<std::size_t>(index)].color;
}

}  // namespace tools::common
