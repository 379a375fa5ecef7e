// TPenConfig: the pen's properties dialog: the ink's colour and width, and
// the options (straight lines, highlighter, leaving the ink on the screen,
// drawing from click to click). A Powerpen shows neither the highlighter nor
// the leave-image option: its ink goes onto the slide.
#pragma once
#include <string_view>

namespace tools::screen {

class TPenTool;

// Shows the dialog with the pen's settings; on OK they take the user's and
// the result is true.
bool EditPenSettings(TPenTool& pen);

// The number in a width edit, kept within [lowest, highest]; `fallback` when
// the text is no number.
int WidthTyped(const std::string_view& typed, int lowest, int highest, int fallback);

}  // namespace tools::screen
