// Printing pictures on the default printer.
#pragma once
#include <optional>
#include <string_view>

#include "gfx/bitmap.h"
#include "platform/types.h"

namespace platform {

// Printer pixels per inch, across and down.
struct PrinterResolution {
  int x = 0, y = 0;
  friend constexpr bool operator==(PrinterResolution, PrinterResolution) = default;
};

class Printing {
 public:
  virtual ~Printing() = default;
  // The default printer's resolution; none when there is no printer.
  virtual std::optional<PrinterResolution> DefaultPrinter() = 0;
  // One job of one page on the default printer: the picture stretched onto
  // `target` (printer pixels from the page's printable corner). False when the
  // job could not be started or finished.
  virtual bool PrintPicture(std::string_view document, const gfx::Bitmap& picture, Rect target) = 0;
};

}  // namespace platform
