// Run-length compressed BMP pixels (4 and 8 bits a pixel), unpacked into a
// picture already sized for them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gfx/bitmap.h"

namespace gfx::codecs {

// Fills img (bottom row first, as the file stores it) from the runs in data:
// counted runs of one index (two alternating nibbles at 4 bits), literal runs
// padded to a 16-bit boundary, end of line, end of picture and moves right and
// up. Pixels the runs skip take palette entry 0, as other readers give them;
// runs reaching past the right edge are cut, indices past the palette are
// black. False when the data ends before the picture is closed or a literal
// run is cut short: the file is damaged.
[[nodiscard]] bool DecodeBmpRle(std::span<const std::uint8_t> data, bool fourBits,
                                const std::vector<Pixel>& palette, Bitmap& img);

}  // namespace gfx::codecs
