#include "platform/sim/sim_relative_mouse.h"

#include <string>

#include "platform/sim/sim_desktop.h"

namespace platform::sim {

void MoveMouseRelative(SimDesktop& desktop, Point delta) {
  for (auto& [process, counts] : desktop.mouseCounts.unread) {
    counts.x += delta.x;
    counts.y += delta.y;
  }
  desktop.MoveMouse({desktop.cursor.x + delta.x, desktop.cursor.y + delta.y});
}

SimRelativeMouse::~SimRelativeMouse() { desktop_.mouseCounts.unread.erase(process_); }

bool SimRelativeMouse::Open(WindowHandle) {
  SimMouseCounts& m = desktop_.mouseCounts;
  if (m.unread.count(process_)) return true;
  if (!m.available) {
    desktop_.trace().Add("relative-mouse", "unavailable");
    return false;
  }
  m.unread[process_] = {0, 0};
  desktop_.trace().Add("relative-mouse", "open");
  return true;
}

void SimRelativeMouse::Close() {
  if (desktop_.mouseCounts.unread.erase(process_)) desktop_.trace().Add("relative-mouse", "closed");
}

bool SimRelativeMouse::IsOpen() const { return desktop_.mouseCounts.unread.count(process_) != 0; }

std::optional<Point> SimRelativeMouse::Read() {
  auto it = desktop_.mouseCounts.unread.find(process_);
  if (it == desktop_.mouseCounts.unread.end()) return std::nullopt;
  Point counts = it->second;
  it->second = {0, 0};
  if (counts.x != 0 || counts.y != 0)
    desktop_.trace().Add("relative-mouse", "read " + std::to_string(counts.x) + "," + std::to_string(counts.y));
  return counts;
}

}  // namespace platform::sim
