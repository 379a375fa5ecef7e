#include "config/form_parts.h"

namespace config::parts {

platform::ControlSpec Control(platform::ControlKind kind, std::string name, std::string caption,
                              platform::Rect bounds, std::string parent) {
  platform::ControlSpec c;
  c.kind = kind;
  c.name = std::move(name);
  c.caption = std::move(caption);
  c.bounds = bounds;
  c.parent = std::move(parent);
  return c;
}

platform::ControlSpec Pages(std::string name, platform::Rect bounds) {
  auto c = Control(platform::ControlKind::PageControl, std::move(name), {}, bounds);
  c.itemIndex = 0;
  return c;
}

platform::ControlSpec Page(std::string name, std::string caption, std::string pageControl) {
  return Control(platform::ControlKind::TabSheet, std::move(name), std::move(caption), {}, std::move(pageControl));
}

platform::ControlSpec Slider(std::string name, int minimum, int maximum, platform::Rect bounds, std::string parent) {
  auto c = Control(platform::ControlKind::TrackBar, std::move(name), {}, bounds, std::move(parent));
  c.minimum = minimum;
  c.maximum = maximum;
  c.position = minimum;
  return c;
}

platform::ControlSpec Button(std::string name, std::string caption, platform::Rect bounds, int modalResult) {
  auto c = Control(platform::ControlKind::Button, std::move(name), std::move(caption), bounds);
  c.modalResult = modalResult;
  return c;
}

}  // namespace config::parts
