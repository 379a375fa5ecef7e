// The zoom's and hide and reveal's properties dialogs, answered on the
// simulated desktop: what each choice gives back. Radio buttons of one group
// exclude each other, so a click on one must undo the choice shown before.
#include <string>
#include <vector>

#include "test_support/sim_fixture.h"
#include "tools/screen/c_blank.h"
#include "tools/screen/c_zoom.h"
#include "tools/screen/reveal_cover.h"
#include "tools/screen/t_zoom.h"

namespace tools::screen {
namespace {

class ScreenDialogs : public test_support::SimTest {
 protected:
  void SetUp() override { StartProgram(); }
  void Answer(const std::string& form, const std::vector<platform::sim::FormAnswer>& answers) {
    for (platform::sim::FormAnswer a : answers) {
      a.target = form;
      desktop().QueueAnswer(a);
    }
  }
};

struct ZoomCase {
  std::uint8_t before;
  std::vector<platform::sim::FormAnswer> answers;
  std::uint8_t style;
  bool proportional, pan, atOnce;
};

TEST_F(ScreenDialogs, ZoomStyleAndOptions) {
  const ZoomCase cases[] = {
      {ZoomAuto4x, {{"", "rb2", ""}, {"", "ok", ""}}, ZoomAuto2x, true, true, true},
      {ZoomAuto2x, {{"", "rbFrame", ""}, {"", "cbProportional", ""}, {"", "ok", ""}}, ZoomWindow, false, true, true},
      {ZoomWindow, {{"", "rb4", ""}, {"", "cbPanEnabled", ""}, {"", "cbImmediateActivation", ""}, {"", "ok", ""}},
       ZoomAuto4x, true, false, false},
      {ZoomAuto3x, {{"", "rbFrame", ""}, {"", "cancel", ""}}, ZoomAuto3x, true, true, true},
  };
  for (const ZoomCase& c : cases) {
    Answer("ZoomConfig", c.answers);
    std::uint8_t style = c.before;
    bool proportional = true, pan = true, atOnce = true;
    EditZoom("Zoom Properties", style, proportional, pan, atOnce);
    EXPECT_EQ(style, c.style) << "from " << int{c.before} << ", first answer " << c.answers.front().action;
    EXPECT_EQ(proportional, c.proportional);
    EXPECT_EQ(pan, c.pan);
    EXPECT_EQ(atOnce, c.atOnce);
  }
}

struct BlankCase {
  const char* name;
  BlankSettings before;
  std::vector<platform::sim::FormAnswer> answers;
  BlankSettings after;
  bool confirmed;
};

TEST_F(ScreenDialogs, HideAndRevealCoverAndDirection) {
  const BlankSettings start{CoverColorStyle, RevealDown, 0x0000FF, "C:\\Pics\\Old.bmp", FitCenter};
  const BlankCase cases[] = {
      {"shade and right", start, {{"", "rbShade", ""}, {"", "rgDirection_3", ""}, {"", "ok", ""}},
       {CoverShadeStyle, RevealRight, 0x0000FF, "C:\\Pics\\Old.bmp", FitCenter}, true},
      // Choosing a colour chooses the colour cover.
      {"a colour", {CoverShadeStyle, RevealUp, 0x0000FF, "", FitTile}, {{"", "FillColor", "Navy"}, {"", "ok", ""}},
       {CoverColorStyle, RevealUp, 0x800000, "", FitTile}, true},
      // Choosing how a picture fits chooses the picture cover.
      {"tile", start, {{"", "BitmapStyle_2", ""}, {"", "ok", ""}},
       {CoverPictureStyle, RevealDown, 0x0000FF, "C:\\Pics\\Old.bmp", FitTile}, true},
      // A name typed over the shown one is a picture in the same folder, kept in lower case.
      {"typed name", start, {{"", "edBitmapFilename", "Slide.BMP"}, {"", "ok", ""}},
       {CoverPictureStyle, RevealDown, 0x0000FF, "c:\\pics\\slide.bmp", FitCenter}, true},
      {"cancel", start, {{"", "rbShade", ""}, {"", "rgDirection_0", ""}, {"", "cancel", ""}}, start, false},
  };
  for (const BlankCase& c : cases) {
    Answer("BlankConfig", c.answers);
    BlankSettings s = c.before;
    EXPECT_EQ(EditBlank("Hide and Reveal Properties", s), c.confirmed) << c.name;
    EXPECT_EQ(int{s.style}, int{c.after.style}) << c.name;
    EXPECT_EQ(int{s.direction}, int{c.after.direction}) << c.name;
    EXPECT_EQ(s.color, c.after.color) << c.name;
    EXPECT_EQ(s.picture, c.after.picture) << c.name;
    EXPECT_EQ(s.fit, c.after.fit) << c.name;
  }
  EXPECT_EQ(desktop().QueuedAnswers(), 0u);
}

}  // namespace
}  // namespace tools::screen
