#include "tools/common/dialog_parts.h"

#include "platform/platform.h"

namespace tools::common {
namespace {

constexpr int ButtonWidth = 75, ButtonHeight = 25, Margin = 8;

platform::ControlSpec Control(platform::ControlKind kind, std::string name, std::string caption, platform::Rect bounds) {
  platform::ControlSpec c;
  c.kind = kind;
  c.name = std::move(name);
  c.caption = std::move(caption);
  c.bounds = bounds;
  return c;
}

}  // namespace

platform::ControlSpec Label(std::string name, std::string caption, platform::Rect bounds) {
  return Control(platform::ControlKind::Label, std::move(name), std::move(caption), bounds);
}

platform::ControlSpec CheckBox(std::string name, std::string caption, platform::Rect bounds, bool checked) {
  auto c = Control(platform::ControlKind::CheckBox, std::move(name), std::move(caption), bounds);
  c.checked = checked;
  return c;
}

platform::ControlSpec Edit(std::string name, std::string text, platform::Rect bounds) {
  return Control(platform::ControlKind::Edit, std::move(name), std::move(text), bounds);
}

platform::ControlSpec ComboBox(std::string name, std::vector<std::string> items, int itemIndex, platform::Rect bounds) {
  auto c = Control(platform::ControlKind::ComboBox, std::move(name), {}, bounds);
  c.items = std::move(items);
  c.itemIndex = itemIndex >= 0 && itemIndex < static_cast<int>(c.items.size()) ? itemIndex : -1;
  return c;
}

platform::ControlSpec GroupBox(std::string name, std::string caption, platform::Rect bounds) {
  return Control(platform::ControlKind::GroupBox, std::move(name), std::move(caption), bounds);
}

platform::ControlSpec UpDown(std::string name, std::string buddy, int minimum, int maximum, platform::Rect bounds) {
  auto c = Control(platform::ControlKind::UpDown, std::move(name), {}, bounds);
  c.buddy = std::move(buddy);
  c.minimum = minimum;
  c.maximum = maximum;
  return c;
}

void AddOkCancel(platform::FormSpec& spec) {
  int y = spec.clientHeight + Margin;
  int cancelLeft = spec.clientWidth - Margin - ButtonWidth;
  int okLeft = cancelLeft - Margin - ButtonWidth;
  auto ok = Control(platform::ControlKind::Button, "btnOK", "OK", {okLeft, y, okLeft + ButtonWidth, y + ButtonHeight});
  ok.modalResult = platform::modal::Ok;
  ok.isDefault = true;
  auto cancel = Control(platform::ControlKind::Button, "btnCancel", "Cancel",
                        {cancelLeft, y, cancelLeft + ButtonWidth, y + ButtonHeight});
  cancel.modalResult = platform::modal::Cancel;
  cancel.isCancel = true;
  spec.controls.push_back(std::move(ok));
  spec.controls.push_back(std::move(cancel));
  spec.clientHeight = y + ButtonHeight + Margin;
}

bool RunPropertiesDialog(forms::TForm& form, std::string_view caption) {
  if (!caption.empty()) form.SetCaption({}, caption);
  platform::Rect screen = platform::os().screen().MonitorBounds(0);
  form.CentreOn({(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2});
  return form.ShowModal() == platform::modal::Ok;
}

}  // namespace tools::common
