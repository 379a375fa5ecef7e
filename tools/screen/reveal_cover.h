// Hide and reveal's cover: the part of the screen it holds for a pointer
// position in each reveal direction, the band a move covers or uncovers, and
// the cover image of the picture and shade styles.
#pragma once
#include <cstdint>

#include "gfx/bitmap.h"
#include "platform/types.h"

namespace tools::screen {

// RevealDirection values: the way the pointer goes to uncover.
enum RevealDirectionValue : std::uint8_t { RevealUp = 0, RevealDown = 1, RevealLeft = 2, RevealRight = 3 };
// CoverStyle values.
enum CoverStyleValue : std::uint8_t { CoverColorStyle = 0, CoverPictureStyle = 1, CoverShadeStyle = 2 };
// PictureFit values.
enum PictureFitValue { FitCenter = 0, FitStretch = 1, FitTile = 2 };

// The covered part of a width x height screen with the pointer at p (client
// coordinates), held inside the screen: up, the rows above and including
// the pointer's; down, the rows from the pointer's on; left, the columns up to
// and including the pointer's; right, the columns from the pointer's on.
platform::Rect CoveredFor(int direction, platform::Point p, int width, int height);
// Where the pointer goes when the cover starts: the edge the cover begins at.
platform::Point CoverStartPoint(int direction, int width, int height);

// What a move from `before` to `after` changes: the band between the old and
// the new moving edge (across the old rectangle), covered again or uncovered.
struct CoverChange {
  platform::Rect band;  // empty: the edge did not move
  bool covers = false;  // true: the cover grows over the band; false: the band is revealed
};
CoverChange CoverBand(int direction, platform::Rect before, platform::Rect after);

// The picture cover: the picture stretched over the cover, tiled from the
// top-left corner (whole copies, cut at the right and bottom), or centred
// (never left or above the corner) on the background colour.
void PaintPictureCover(gfx::Bitmap& cover, const gfx::Bitmap& picture, int fit, gfx::Color background);
// The shade cover: the screen with the 8 x 8 pattern's dark pixels black
// (pattern AND screen, 0x00C000CA, with a black text colour).
void PaintShadeCover(gfx::Bitmap& cover, const gfx::Bitmap& screen, const gfx::Bitmap& pattern);

}  // namespace tools::screen
