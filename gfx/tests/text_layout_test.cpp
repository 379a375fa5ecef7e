// DrawText-style layout. Every expected line break and position is worked out
// here from the font's own measure of whole pieces of text (TextExtent), and the
// drawn picture is compared with the expected lines drawn one by one by TextOut.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/font/font_service.h"
#include "test_util.h"

namespace gfx {
namespace {

namespace tf = text_format;
using test::InkBox;
using test::SamePicture;

class TextLayout : public ::testing::Test {
 protected:
  std::unique_ptr<FontService> fonts = font::CreateFontService(96);
  std::shared_ptr<const FontFace> face = fonts->Open({"Arial", 12});
  int Ext(const std::string& s) const { return face->TextExtent(s).cx; }
  int LineHeight() const { return face->metrics().height; }

  // The longest start of text that fits width with "..." after it.
  std::string Shortened(const std::string& text, int width) const {
    std::string best;
    for (std::size_t n = 0; n <= text.size(); ++n)
      if (Ext(text.substr(0, n) + "...") <= width) best = text.substr(0, n);
    return best + "...";
  }

  // Words joined by single spaces while the line fits: the expected word break.
  std::vector<std::string> GreedyLines(const std::string& text, int width) const {
    std::vector<std::string> out;
    std::string cur;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t sp = std::min(text.find(' ', at), text.size());
      const std::string word = text.substr(at, sp - at);
      at = sp + 1;
      if (!cur.empty() && Ext(cur + " " + word) <= width) {
        cur += " " + word;
        continue;
      }
      if (!cur.empty()) out.push_back(cur);
      cur = word;
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
  }

  std::vector<std::string> LaidOut(const std::string& text, const Rect& r, unsigned format,
                                   std::vector<TextLine>& lines) const {
    LayOutText(*face, r, text, format, lines);
    std::vector<std::string> out;
    for (const TextLine& l : lines)
      out.push_back(text.substr(l.begin, l.end - l.begin) + (l.ellipsis ? "..." : ""));
    return out;
  }
};

TEST_F(TextLayout, LinesBreakWhereTheFontsMeasureSays) {
  struct Case {
    std::string text;
    std::string widthOf;  // the rectangle is as wide as this text, plus delta
    int delta;
    unsigned format;
    std::vector<std::string> lines;
  };
  const std::string e = "\xc3\xa9";  // two bytes in UTF-8
  const Case cases[] = {
      {"one two three", "one two", 0, tf::WordBreak, {"one two", "three"}},
      {"one two three", "one two", -1, tf::WordBreak, {"one", "two", "three"}},
      {"aa   bb", "aa b", 0, tf::WordBreak, {"aa", "bb"}},
      // A word wider than the line stays whole, or is broken between characters
      // as an edit box breaks it.
      {"iiiiiiiiii", "iiii", 0, tf::WordBreak, {"iiiiiiiiii"}},
      {"hi iiiiiiiiii ab", "iiii", 0, tf::WordBreak, {"hi", "iiiiiiiiii", "ab"}},
      {"iiiiiiiiii", "iiii", 0, tf::WordBreak | tf::EditControl, {"iiii", "iiii", "ii"}},
      {"hi iiiiiiiiii", "iiii", 0, tf::WordBreak | tf::EditControl, {"hi", "iiii", "iiii", "ii"}},
      {e + e + e + e + e + e, e + e + e, 0, tf::WordBreak | tf::EditControl, {e + e + e, e + e + e}},
      {"W", "", 0, tf::WordBreak | tf::EditControl, {"W"}},  // a character wider than the line still makes a line
      {"a\r\nb\rc\nd", "abcd", 0, tf::Left, {"a", "b", "c", "d"}},
      {"a\n\nb\n", "abcd", 0, tf::WordBreak, {"a", "", "b"}},
      {"one two three", "one", 0, tf::Left, {"one two three"}},  // no word break: one line
      {"a\nb", "abcd", 0, tf::SingleLine, {"a\nb"}},
      {"", "abcd", 0, tf::WordBreak, {}},
  };
  for (const Case& c : cases) {
    const Rect r{7, 3, 7 + Ext(c.widthOf) + c.delta, 200};
    std::vector<TextLine> lines;
    const auto got = LaidOut(c.text, r, c.format, lines);
    EXPECT_EQ(got, c.lines) << c.text;
    for (std::size_t i = 0; i < lines.size() && i < c.lines.size(); ++i) {
      EXPECT_EQ(lines[i].x, r.left) << c.text;
      EXPECT_EQ(lines[i].y, r.top + static_cast<int>(i) * LineHeight()) << c.text;
      EXPECT_EQ(lines[i].width, Ext(c.lines[i])) << c.text << " line " << i;
    }
  }
}

TEST_F(TextLayout, AlignmentEllipsisAndVerticalPlacement) {
  const Rect r{10, 20, 130, 70};  // 120 x 50
  const int w = 120, h = 50;
  struct Case {
    std::string text;
    unsigned format;
    std::string line;
    int x, y;
  };
  const std::string hello = "Hello";
  const std::string tooLong = "Presentation companion for desktops";
  const std::string shortened = Shortened(tooLong, w);
  const Case cases[] = {
      {hello, tf::Left, hello, 10, 20},
      {hello, tf::Center, hello, 10 + (w - Ext(hello)) / 2, 20},
      {hello, tf::Right, hello, 130 - Ext(hello), 20},
      {hello, tf::SingleLine | tf::VCenter, hello, 10, 20 + h / 2 - LineHeight() / 2},
      {hello, tf::SingleLine | tf::Bottom | tf::Right, hello, 130 - Ext(hello), 70 - LineHeight()},
      {hello, tf::VCenter, hello, 10, 20},  // only a single line is centred vertically
      {tooLong, tf::SingleLine | tf::EndEllipsis, shortened, 10, 20},
      {tooLong, tf::SingleLine | tf::EndEllipsis | tf::Right, shortened, 130 - Ext(shortened), 20},
      {hello, tf::SingleLine | tf::EndEllipsis, hello, 10, 20},  // fits: left whole
  };
  for (const Case& c : cases) {
    std::vector<TextLine> lines;
    const auto got = LaidOut(c.text, r, c.format, lines);
    ASSERT_EQ(got, std::vector<std::string>{c.line}) << c.text << " " << c.format;
    EXPECT_EQ(lines[0].x, c.x) << c.line << " " << c.format;
    EXPECT_EQ(lines[0].y, c.y) << c.line << " " << c.format;
    EXPECT_LE(Ext(got[0]), w);
  }
  EXPECT_LT(shortened.size(), tooLong.size());
  // A single line's height is reckoned from the top of the rectangle.
  std::vector<TextLine> lines;
  EXPECT_EQ(LayOutText(*face, r, hello, tf::SingleLine | tf::Bottom, lines), h);
  EXPECT_EQ(LayOutText(*face, r, "a\nb\nc", tf::Left, lines), 3 * LineHeight());
  // 50 pixels show two whole lines of 17: an edit box leaves the third out.
  EXPECT_EQ(LayOutText(*face, r, "a\nb\nc", tf::EditControl, lines), 2 * LineHeight());
}

// The canvas draws each laid-out line as TextOut would, cut to the rectangle.
TEST_F(TextLayout, DrawTextPaintsTheLinesAsTextOutDoesWithinTheRectangle) {
  const std::string text = "one two three four five six";
  const Rect r{5, 4, 5 + Ext("one two") + 2, 4 + 2 * LineHeight() + 5};  // room for 2.3 lines
  for (unsigned align : {tf::Left, tf::Center, tf::Right}) {
    Bitmap actual(120, 90, 0xFFFFFF), expected(120, 90, 0xFFFFFF);
    Canvas a(actual, fonts.get()), e(expected, fonts.get());
    for (Canvas* c : {&a, &e}) {
      c->setFont({"Arial", 12});
      c->setBackgroundMode(BackgroundMode::Transparent);
    }
    EXPECT_EQ(a.DrawText(r, text, tf::WordBreak | align),
              static_cast<int>(GreedyLines(text, r.right - r.left).size()) * LineHeight());
    e.setClip(Region::FromRect(r));
    int y = r.top;
    for (const std::string& l : GreedyLines(text, r.right - r.left)) {
      const int free = r.right - r.left - Ext(l);
      const int x = align == tf::Left ? r.left : align == tf::Center ? r.left + free / 2 : r.right - Ext(l);
      e.TextOut(x, y, l);
      y += LineHeight();
    }
    EXPECT_TRUE(SamePicture(actual, expected, "draw_text_" + std::to_string(align)));
    EXPECT_LE(InkBox(actual, 0xFFFFFF).bottom, r.bottom);
  }
}

TEST_F(TextLayout, NoClipMeasureAndEdgeCases) {
  Bitmap b(100, 60, 0xFFFFFF);
  Canvas c(b, fonts.get());
  c.setFont({"Arial", 12});
  c.setBackgroundMode(BackgroundMode::Transparent);
  const Rect tiny{10, 10, 20, 14};
  // Measuring draws nothing.
  EXPECT_EQ(c.DrawText(tiny, "Velmora", tf::CalcRect | tf::SingleLine), LineHeight());
  EXPECT_EQ(InkBox(b, 0xFFFFFF), Rect{});
  EXPECT_EQ(c.MeasureText(tiny, "Velmora", tf::SingleLine),
            (Rect{10, 10, 10 + Ext("Velmora"), 10 + LineHeight()}));
  EXPECT_EQ(c.MeasureText({0, 0, 40, 0}, "one two\nthree", tf::WordBreak),
            (Rect{0, 0, std::max({Ext("one"), Ext("two"), Ext("three")}), 3 * LineHeight()}));
  // Clipped to the rectangle, and drawn whole with NoClip.
  c.DrawText(tiny, "Velmora", tf::SingleLine);
  const Rect clipped = InkBox(b, 0xFFFFFF);
  EXPECT_GE(clipped.left, tiny.left);
  EXPECT_LE(clipped.right, tiny.right);
  EXPECT_LE(clipped.bottom, tiny.bottom);
  b.Fill(0xFFFFFF);
  c.DrawText(tiny, "Velmora", tf::SingleLine | tf::NoClip);
  EXPECT_GT(InkBox(b, 0xFFFFFF).right, tiny.right + 30);
  // The canvas's own clip still holds, and is given back afterwards.
  b.Fill(0xFFFFFF);
  c.setClip(Region::FromRect({0, 0, 30, 60}));
  c.DrawText({0, 0, 100, 60}, "Velmora", tf::Left);
  EXPECT_LE(InkBox(b, 0xFFFFFF).right, 30);
  EXPECT_EQ(c.clip()->bounds(), (Rect{0, 0, 30, 60}));
  // Odd input is safe.
  EXPECT_EQ(c.DrawText({0, 0, 100, 60}, "", tf::WordBreak), 0);
  c.DrawText({-2000000000, -2000000000, 2000000000, 2000000000}, "far \xff\xfe away", tf::Center | tf::WordBreak);
  c.DrawText({50, 50, 10, 10}, "upside down", tf::WordBreak | tf::EndEllipsis);
  Canvas noFonts(b);
  EXPECT_EQ(noFonts.DrawText({0, 0, 100, 60}, "nothing", tf::Left), 0);
}

}  // namespace
}  // namespace gfx
