#include "tools/screen/color_box.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace tools::screen {
namespace {

struct NamedColor {
  std::string_view name;
  tool::TColor color;  // 0x00BBGGRR
};

constexpr std::array<NamedColor, 20> Named{{
    {"Black", 0x000000},      {"Maroon", 0x000080},       {"Green", 0x008000},     {"Olive", 0x008080},
    {"Navy", 0x800000},       {"Purple", 0x800080},       {"Teal", 0x808000},      {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},     {"Red", 0x0000FF},          {"Lime", 0x00FF00},      {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},       {"Fuchsia", 0xFF00FF},      {"Aqua", 0xFFFF00},      {"White", 0xFFFFFF},
    {"Money Green", 0xC0DCC0}, {"Sky Blue", 0xF0CAA6},    {"Cream", 0xF0FBFF},     {"Medium Gray", 0xA4A0A0},
}};

}  // namespace

platform::ControlSpec ColorBox(std::string name, tool::TColor color, platform::Rect bounds) {
  platform::ControlSpec c;
  c.kind = platform::ControlKind::ComboBox;
  c.name = std::move(name);
  c.bounds = bounds;
  color &= 0xFFFFFF;
  for (std::size_t i = 0; i < Named.size(); ++i) {
    c.items.emplace_back(Named[i].name);
    if (Named[i].color == color && c.itemIndex < 0) c.itemIndex = static_cast<int>(i);
  }
  if (c.itemIndex < 0) {
    // Red, green and blue as a person reads them.
    char custom[40];
    std::snprintf(custom, sizeof custom, "Custom (%u, %u, %u)", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    c.items.emplace_back(custom);
    c.itemIndex = static_cast<int>(Named.size());
  }
  return c;
}

tool::TColor ColorOfRow(int row, tool::TColor shown) {
  if (row >= 0 && row < static_cast<int>(Named.size())) return Named[static_cast<std::size_t>(row)].color;
  return shown;
}

}  // namespace tools::screen
