// The lines of a text file as the program's readers take them: a line ends at
// CR, LF or CR LF; a last line without an ending counts, an empty text has none.
#pragma once
#include <string_view>
#include <vector>

namespace text {

inline std::vector<std::string_view> SplitLines(std::string_view content) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < content.size()) {
    std::size_t end = content.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = content.size();
    lines.push_back(content.substr(pos, end - pos));
    pos = end;
    if (pos < content.size() && content[pos] == '\r') ++pos;
    if (pos < content.size() && content[pos] == '\n') ++pos;
  }
  return lines;
}

}  // namespace text
