// TBlankConfig: hide and reveal's properties dialog: the cover (a colour, the
// shade, or a picture centred, stretched or tiled) and the direction that
// reveals.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/forms.h"

namespace tools::screen {

struct BlankSettings {
  std::uint8_t style = 0;      // CoverStyle
  std::uint8_t direction = 1;  // RevealDirection
  std::uint32_t color = 0;     // CoverColor
  std::string picture;         // CoverPicture, a full path
  int fit = 0;                 // PictureFit
};

// The dialog as declared, showing the settings given.
platform::FormSpec BlankConfigSpec(const BlankSettings& s);

// Shows the dialog; on OK the settings take the user's choice and the result
// is true.
bool EditBlank(std::string_view caption, BlankSettings& s);

}  // namespace tools::screen
