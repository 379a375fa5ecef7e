#include "toolwindow/cursor_ids.h"

#include "platform/platform.h"
#include "resources/A_resrce.h"

namespace toolwindow {

platform::CursorHandle CursorFor(std::int16_t id) {
  using platform::StandardCursor;
  auto& win = platform::os().windows();
  if (id == -1) return {};  // no pointer at all
  if (id > 0) {
    const resources::ScreenCursorImage* c = resources::ScreenCursor(id);
    return c && c->handle ? c->handle : win.SystemCursor(StandardCursor::Arrow);
  }
  // The form library's numbers for the system's cursors.
  struct Standard {
    int id;
    StandardCursor cursor;
  };
  static constexpr Standard Table[] = {
      {-3, StandardCursor::Cross},       {-4, StandardCursor::IBeam},    {-6, StandardCursor::SizeNESW},
      {-7, StandardCursor::SizeNS},      {-8, StandardCursor::SizeNWSE}, {-9, StandardCursor::SizeWE},
      {-10, StandardCursor::UpArrow},    {-11, StandardCursor::Wait},    {-13, StandardCursor::No},
      {-18, StandardCursor::No},         {-19, StandardCursor::AppStarting}, {-20, StandardCursor::Help},
      {-21, StandardCursor::HandPoint},  {-22, StandardCursor::SizeAll},
  };
  for (const auto& s : Table)
    if (s.id == id) return win.SystemCursor(s.cursor);
  return win.SystemCursor(StandardCursor::Arrow);
}

}  // namespace toolwindow
