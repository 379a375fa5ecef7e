// Hide and reveal on the simulated desktop: the cover in each direction as the
// pointer moves (and moves back, and runs past the screen's far edge), a colour
// pick, the shade, the picture fits, and an unloadable picture.
#include <string>
#include <vector>

#include "gfx/codecs/bmp.h"
#include "gfx/testing/bitmap_compare.h"
#include "platform/platform.h"
#include "resources/A_resrce.h"
#include "tools/screen/t_blank.h"
#include "tools/screen/tests/screen_fixture.h"

namespace tools::screen::test {
namespace {

constexpr int W = 320, H = 240;
constexpr gfx::Color Cover = gfx::Rgb(200, 30, 40);

// Whether pixel (x, y) is covered with the pointer at p, by direction: up, the
// rows above and including the pointer's; down, the rows from the pointer's
// on; left, the columns up to and including the pointer's; right, the columns
// from the pointer's on.
bool Covered(int direction, platform::Point p, int x, int y) {
  switch (direction) {
    case RevealUp: return y <= p.y;
    case RevealDown: return y >= p.y;
    case RevealLeft: return x <= p.x;
    default: return x >= p.x;
  }
}

gfx::Bitmap Expected(int direction, platform::Point p, gfx::Color cover) {
  gfx::Bitmap b(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) b.setPixel(x, y, Covered(direction, p, x, y) ? cover : Encoded(x, y));
  return b;
}

class Reveal : public ScreenToolTest {
 protected:
  Reveal() : ScreenToolTest(Monitor(W, H)) {}
  // The program's own pictures (the shade pattern, the question picture).
  void LoadPictures() {
    resources::UseResources(platform::Resources());
    resources::LoadResources();
  }
  void Check(const gfx::Bitmap& expected, const std::string& name) {
    auto cmp = gfx::testing::CompareBitmaps(Screen(), expected, name);
    EXPECT_TRUE(cmp.equal) << cmp.message;
  }
};

struct DirectionCase {
  const char* name;
  std::uint8_t direction;
  platform::Point start;  // where the cover puts the cursor: the edge it begins at
  // The pointer's way: forward, back (covering again), forward again, and to
  // the screen's last pixel.
  std::vector<platform::Point> moves;
};

class RevealDirection : public Reveal, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(RevealDirection, TheCoverFollowsThePointerBothWays) {
  const DirectionCase& c = GetParam();
  ShowCoordinates();
  TBlankTool& blank = Fire<TBlankTool>([&](TBlankTool& t) {
    t.RevealDirection = c.direction;
    t.CoverColor = Cover;
  });
  EXPECT_EQ(desktop().cursor, c.start);
  gfx::Bitmap all(W, H);
  all.Fill(Cover);
  Check(all, std::string(c.name) + "_start");
  for (platform::Point p : c.moves) {
    Move(p.x, p.y);
    const platform::Point at = desktop().cursor;
    Check(Expected(c.direction, at, Cover), std::string(c.name) + "_" + std::to_string(at.x) + "_" + std::to_string(at.y));
  }
  Key(27);
  EXPECT_FALSE(blank.Running);
  EXPECT_EQ(desktop().cursor, (platform::Point{W / 2, H / 2}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RevealDirection,
    ::testing::Values(DirectionCase{"down", RevealDown, {0, 0}, {{40, 100}, {40, 30}, {300, 180}, {10, H - 1}}},
                      DirectionCase{"up", RevealUp, {0, H}, {{40, 150}, {40, 200}, {300, 20}, {10, 0}}},
                      DirectionCase{"left", RevealLeft, {W, 0}, {{200, 50}, {280, 50}, {60, 200}, {0, 10}}},
                      DirectionCase{"right", RevealRight, {0, 0}, {{100, 50}, {20, 50}, {250, 200}, {W - 1, 10}}}),
    [](const ::testing::TestParamInfo<DirectionCase>& info) { return std::string(info.param.name); });

// A pointer past the screen's edges (the tool window may reach over a
// second monitor) holds the cover at the edge; the band between two covers
// is the strip between their moving edges, across the whole screen.
struct OvershootCase {
  std::uint8_t direction;
  platform::Point from, to;
  platform::Rect covered;  // for `to`
  platform::Rect band;
  bool covers;
};

TEST(RevealCover, PointersPastTheEdgesHoldTheCoverAtTheEdge) {
  const OvershootCase cases[] = {
      {RevealDown, {5, 100}, {5, 900}, {0, 240, 320, 240}, {0, 100, 320, 240}, false},
      {RevealDown, {5, 100}, {5, -50}, {0, 0, 320, 240}, {0, 0, 320, 100}, true},
      {RevealUp, {5, 100}, {5, -50}, {0, 0, 320, 0}, {0, 0, 320, 101}, false},
      {RevealUp, {5, 100}, {5, 600}, {0, 0, 320, 240}, {0, 101, 320, 240}, true},
      {RevealLeft, {100, 5}, {-70, 5}, {0, 0, 0, 240}, {0, 0, 101, 240}, false},
      {RevealLeft, {100, 5}, {2000, 5}, {0, 0, 320, 240}, {101, 0, 320, 240}, true},
      {RevealRight, {100, 5}, {1000, 5}, {320, 0, 320, 240}, {100, 0, 320, 240}, false},
      {RevealRight, {100, 5}, {-1, 5}, {0, 0, 320, 240}, {0, 0, 100, 240}, true},
  };
  for (const OvershootCase& c : cases) {
    const platform::Rect before = CoveredFor(c.direction, c.from, W, H);
    const platform::Rect after = CoveredFor(c.direction, c.to, W, H);
    EXPECT_EQ(after, c.covered) << int{c.direction} << " to " << c.to.x << "," << c.to.y;
    const CoverChange change = CoverBand(c.direction, before, after);
    EXPECT_EQ(change.band, c.band) << int{c.direction} << " to " << c.to.x << "," << c.to.y;
    EXPECT_EQ(change.covers, c.covers) << int{c.direction} << " to " << c.to.x << "," << c.to.y;
  }
}

// A colour picked while half revealed recolours the covered part only; the
// presenter's colour is kept for the next time.
TEST_F(Reveal, APickedColourRecoloursOnlyTheCoveredPart) {
  ShowCoordinates();
  TBlankTool& blank = Fire<TBlankTool>([](TBlankTool& t) {
    t.RevealDirection = RevealDown;
    t.CoverColor = Cover;
  });
  Move(10, 120);
  const gfx::Color green = gfx::Rgb(0, 160, 0);
  blank.PickColor(green);
  Check(Expected(RevealDown, {10, 120}, green), "picked");
  EXPECT_EQ(blank.CoverColor, green);
}

// The shade: the covered part is the frozen screen through the checked
// pattern (its dark half black), the uncovered part the plain screen.
TEST_F(Reveal, TheShadeShowsTheScreenThroughThePattern) {
  LoadPictures();
  ShowCoordinates();
  Fire<TBlankTool>([](TBlankTool& t) {
    t.CoverStyle = CoverShadeStyle;
    t.RevealDirection = RevealRight;
  });
  Move(100, 10);
  gfx::Bitmap expected(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      expected.setPixel(x, y, x >= 100 && (x + y) % 2 == 0 ? 0 : Encoded(x, y));
  Check(expected, "shade");
}

// ---- the picture cover ----

// A 3 x 2 picture of six colours.
gfx::Bitmap Small() {
  gfx::Bitmap b(3, 2);
  const gfx::Color c[6] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00};
  for (int i = 0; i < 6; ++i) b.setPixel(i % 3, i / 3, c[i]);
  return b;
}

struct FitCase {
  const char* name;
  int fit;
  gfx::Bitmap picture;
  // The cover's pixel (x, y) as worked out by hand for a W x H screen.
  gfx::Color (*at)(const gfx::Bitmap& picture, int x, int y);
};

const FitCase FitCases[] = {
    // Centred on the cover colour: at ((320 - 3) / 2, (240 - 2) / 2) = (158, 119).
    {"center", FitCenter, Small(),
     [](const gfx::Bitmap& p, int x, int y) {
       return x >= 158 && x < 161 && y >= 119 && y < 121 ? p.pixel(x - 158, y - 119) : Cover;
     }},
    // Larger than the screen: from the top-left corner, never beyond it.
    {"center_large", FitCenter, CoordinatePicture(400, 300),
     [](const gfx::Bitmap& p, int x, int y) { return p.pixel(x, y); }},
    {"tile", FitTile, Small(), [](const gfx::Bitmap& p, int x, int y) { return p.pixel(x % 3, y % 2); }},
    {"stretch_one_pixel", FitStretch, gfx::Bitmap(1, 1, 0x123456), [](const gfx::Bitmap&, int, int) -> gfx::Color {
       return 0x123456;
     }},
};

class PictureFit : public Reveal, public ::testing::WithParamInterface<FitCase> {};

TEST_P(PictureFit, CoversTheScreenAsFitted) {
  const FitCase& c = GetParam();
  const auto bytes = gfx::codecs::EncodeBmp(c.picture);
  ASSERT_TRUE(bytes);
  WriteFile("C:\\Pictures\\cover.bmp", std::string(bytes->begin(), bytes->end()));
  Fire<TBlankTool>([&](TBlankTool& t) {
    t.CoverStyle = CoverPictureStyle;
    t.CoverPicture = "C:\\Pictures\\cover.bmp";
    t.PictureFit = c.fit;
    t.CoverColor = Cover;
  });
  gfx::Bitmap expected(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) expected.setPixel(x, y, c.at(c.picture, x, y));
  Check(expected, c.name);
}

INSTANTIATE_TEST_SUITE_P(Table, PictureFit, ::testing::ValuesIn(FitCases),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// A picture that cannot be loaded shows the question picture over the whole
// screen; the presenter's settings stay as they were.
TEST_F(Reveal, AnUnloadablePictureShowsTheQuestionPictureAndKeepsTheSettings) {
  LoadPictures();
  WriteFile("C:\\Pictures\\broken.bmp", "BM not a picture");
  ShowCoordinates();
  TBlankTool& blank = Fire<TBlankTool>([](TBlankTool& t) {
    t.CoverStyle = CoverPictureStyle;
    t.CoverPicture = "C:\\Pictures\\broken.bmp";
    t.CoverColor = Cover;
  });
  EXPECT_EQ(blank.ShownStyle(), CoverPictureStyle);
  const gfx::Bitmap shown = Screen();
  // Neither the cover colour nor the screen: the picture's own colours, at
  // the corners and in the middle alike (it is stretched over all of it).
  int fromPicture = 0;
  for (auto [x, y] : {std::pair{2, 2}, {W - 3, 2}, {2, H - 3}, {W - 3, H - 3}, {W / 2, H / 2}})
    fromPicture += shown.pixel(x, y) != Cover && shown.pixel(x, y) != Encoded(x, y);
  EXPECT_GE(fromPicture, 4);
  EXPECT_EQ(blank.CoverStyle, CoverPictureStyle);
  EXPECT_EQ(blank.CoverColor, Cover);
  EXPECT_EQ(blank.CoverPicture, "C:\\Pictures\\broken.bmp");
}

// A cover that cannot be made (here the program's pictures are missing) is
// black for this activation only: the presenter's style and colour stay.
TEST_F(Reveal, ACoverThatCannotBeMadeIsBlackForThisTimeOnly) {
  ShowCoordinates();
  TBlankTool& blank = Fire<TBlankTool>([](TBlankTool& t) {
    t.CoverStyle = CoverShadeStyle;
    t.CoverColor = Cover;
  });
  gfx::Bitmap black(W, H);
  black.Fill(0);
  Check(black, "fallback");
  EXPECT_EQ(blank.CoverStyle, CoverShadeStyle);
  EXPECT_EQ(blank.CoverColor, Cover);
}

}  // namespace
}  // namespace tools::screen::test
