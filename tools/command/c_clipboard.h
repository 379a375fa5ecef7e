// TClipboardConfig: the clipboard tool's properties dialog: one edit box
// (ebMessage) with the text the tool puts on the clipboard.
#pragma once
#include <string>
#include <string_view>

namespace tools::command {

// Shows the dialog with the text; on OK the text takes the user's and the
// result is true.
bool EditClipText(std::string_view caption, std::string& text);

}  // namespace tools::command
