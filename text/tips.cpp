#include "text/tips.h"

#include "platform/platform.h"
#include "session/A_paths.h"
#include "text/text_lines.h"

namespace text {

std::vector<std::string> ParseTips(std::string_view content) {
  std::vector<std::string> tips;
  for (std::string_view line : SplitLines(content)) {
    // A blank line would show an empty tip; a comment line is the writer's.
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.substr(0, 2) == "//") continue;
    tips.emplace_back(line);
  }
  return tips;
}

std::string TipsPath() { return session::Folders().HelpFolder + "tips.dqz"; }

bool TipsFileExists() {
  auto& files = platform::os().files();
  return files.Exists(TipsPath()) && !files.IsFolder(TipsPath());
}

std::vector<std::string> ReadTips() {
  auto content = platform::os().files().ReadFile(TipsPath());
  return content ? ParseTips(*content) : std::vector<std::string>{};
}

int TipIndexFor(int nextTipNum, std::size_t tipCount) {
  if (tipCount == 0) return -1;
  if (nextTipNum < 0 || static_cast<std::size_t>(nextTipNum) >= tipCount) return 0;
  return nextTipNum;
}

}  // namespace text
