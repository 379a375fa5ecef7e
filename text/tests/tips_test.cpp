// The tips file: which lines are tips, and which tip a stored next-tip number
// shows.
#include <gtest/gtest.h>

#include <climits>

#include "text/tips.h"

namespace {

TEST(TipsTest, EveryLineThatIsNotBlankOrACommentIsATipInFileOrder) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> tips;
  } cases[] = {
      {"empty", "", {}},
      {"crlf with a comment", "// heading\r\nFirst tip.\r\nSecond tip.\r\n", {"First tip.", "Second tip."}},
      {"lf, cr and no break at the end", "one\ntwo\rthree", {"one", "two", "three"}},
      {"blank lines", "\r\n\r\n  \t\r\nonly\r\n\r\n", {"only"}},
      {"a comment only at the start", "//x\r\n x // y\r\n/ /z\r\n", {" x // y", "/ /z"}},
      {"kept as written", "  Press F1.  \r\n", {"  Press F1.  "}},
  };
  for (const Case& c : cases) EXPECT_EQ(text::ParseTips(c.content), c.tips) << c.name;
}

TEST(TipsTest, ANextTipNumberOutsideTheTipsShowsTheFirst) {
  struct Case {
    int next;
    std::size_t count;
    int shown;
  } cases[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 0}, {INT_MAX, 3, 0}, {-1, 3, 0}, {INT_MIN, 1, 0}, {0, 0, -1}};
  for (const Case& c : cases) EXPECT_EQ(text::TipIndexFor(c.next, c.count), c.shown) << c.next << " of " << c.count;
}

}  // namespace
