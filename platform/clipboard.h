// The system clipboard, as plain text. Texts are the program's strings (bytes
// of the user's code page on Windows, as the rest of the program holds them).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the whole clipboard with the text; false when the clipboard could
  // not be opened (another program holds it) or the text not stored.
  virtual bool SetText(std::string_view text) = 0;
  // The clipboard's plain text, or nothing when it holds none.
  virtual std::optional<std::string> Text() = 0;
};

}  // namespace platform
