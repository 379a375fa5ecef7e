// The tips of the day: the tips file (tips.dqz in the help folder) as a list
// of tips. Every line that is not blank and does not start with "//" is one
// tip, in file order, shown as written (tips are not translated).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The tips of a tips file's text. Lines end at CR, LF or CR LF.
std::vector<std::string> ParseTips(std::string_view content);
std::string TipsPath();
bool TipsFileExists();
// The tips of the tips file; none when it is missing or unreadable.
std::vector<std::string> ReadTips();
// The tip the window shows for the stored next-tip number: that number, or
// the first tip when the number lies outside the tips (past the last one, or
// below zero as a hand-edited Config.ini may have it); -1 without tips.
int TipIndexFor(int nextTipNum, std::size_t tipCount);

}  // namespace text
