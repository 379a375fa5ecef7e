// The simulated desktop's system mouse read as relative motion. Every process
// that opened a reader gets the counts of each physical move since its last
// read; the pointer moves too, as far as its clip lets it. A desktop whose
// mouse has no such reader (`available` false) opens none.
#pragma once
#include <map>
#include <optional>

#include "platform/relative_mouse.h"

namespace platform::sim {

class SimDesktop;

struct SimMouseCounts {
  bool available = true;
  // Open readers by process id: the counts each has not read yet.
  std::map<int, Point> unread;
};

// The physical mouse moved by `delta` counts (one count a pixel here).
void MoveMouseRelative(SimDesktop& desktop, Point delta);

class SimRelativeMouse final : public RelativeMouse {
 public:
  SimRelativeMouse(SimDesktop& desktop, int process) : desktop_(desktop), process_(process) {}
  ~SimRelativeMouse() override;
  SimRelativeMouse(const SimRelativeMouse&) = delete;
  SimRelativeMouse& operator=(const SimRelativeMouse&) = delete;
  bool Open(WindowHandle owner) override;
  void Close() override;
  bool IsOpen() const override;
  std::optional<Point> Read() override;

 private:
  SimDesktop& desktop_;
  int process_;
};

}  // namespace platform::sim
