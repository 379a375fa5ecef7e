// The slide-show tools against the simulated desktop's fake application:
// their commands, what they store and how they describe themselves, the
// black and white screens, the start-stop toggle and the properties dialog.
#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_slideshow.h"
#include "session/session_state.h"
#include "store/XRLIniFile.h"
#include "test_support/sim_fixture.h"
#include "tools/slideshow/t_powerpoint.h"
#include "tools/slideshow/t_ppblack.h"
#include "tools/slideshow/t_ppruntoggle.h"
#include "tools/slideshow/t_ppwhite.h"
#include "triggers/a_trigger.h"

namespace {

namespace sim = platform::sim;
using tools::slideshow::TPowerpointTool;

class SlideShowToolsTest : public test_support::SimTest {
 protected:
  void SetUp() override {
    StartProgram();
    sim::StartSlideShowApp(desktop());
    sim::OpenPresentation(desktop(), 20);
  }
  tool::ToolPtr Command(int command, int slide = 1, bool reset = false) {
    tool::ToolPtr t = tool::MakeTool<TPowerpointTool>();
    auto& p = static_cast<TPowerpointTool&>(*t);
    p.Command = static_cast<std::uint8_t>(command);
    p.SlideNum = slide;
    p.ResetAnimation = reset;
    t->Refresh();
    return t;
  }
  sim::SimSlideShowApp& app() { return desktop().slideShowApp; }
};

TEST_F(SlideShowToolsTest, EachCommandDrivesTheRunningShow) {
  sim::RunSlideShow(desktop(), 10);
  struct Case {
    int command, slide;
    bool reset;
    int position;
  } cases[] = {{1, 15, true, 15}, {2, 0, false, 16}, {3, 0, false, 15}, {4, 0, false, 1},
               {5, 0, false, 20}, {1, 0, false, 20} /* slide 0: refused */, {0, 0, false, 20}, {6, 0, false, 0}};
  for (const auto& c : cases) {
    Command(c.command, c.slide, c.reset)->Activate();
    EXPECT_EQ(app().position, c.position) << c.command;
  }
  EXPECT_TRUE(trace().Contains("automation GotoSlide 15 reset"));
  EXPECT_FALSE(app().running);
}

TEST_F(SlideShowToolsTest, DescriptionsFollowTheCommand) {
  struct Case {
    int command, slide;
    const char* description;
    const char* kindName;
  } cases[] = {{0, 1, "Powerpoint Command", "Powerpoint Command"},
               {1, 12, "Jump to slide 12", "Jump to slide"},
               {2, 12, "Next slide", "Next slide"},
               {3, 1, "Previous slide", "Previous slide"},
               {4, 1, "First slide", "First slide"},
               {5, 1, "Last slide", "Last slide"},
               {6, 1, "Exit Slideshow", "Exit Slideshow"}};
  for (const auto& c : cases) {
    auto t = Command(c.command, c.slide);
    EXPECT_EQ(t->Description, c.description);
    EXPECT_EQ(t->KindName, c.kindName);
    EXPECT_EQ(t->BaseKindName, "Powerpoint Command");
  }
  struct Fixed {
    tool::ToolPtr t;
    const char* description;
    const char* shortCaption;
    const char* help;
  } fixed[] = {{tool::MakeTool<tools::slideshow::TPPBlackTool>(), "Black Screen", "Black", "PPBlack"},
               {tool::MakeTool<tools::slideshow::TPPWhiteTool>(), "White Screen", "White", "PPWhite"},
               {tool::MakeTool<tools::slideshow::TPPRunToggleTool>(), "Start-Stop Slideshow", "Start-Stop", "PPRunToggle"}};
  for (const auto& f : fixed) {
    EXPECT_EQ(f.t->Description, f.description);
    EXPECT_EQ(f.t->KindName, f.description);
    EXPECT_EQ(f.t->ShortCaption, f.shortCaption);
    EXPECT_EQ(f.t->HelpName, f.help);
    EXPECT_TRUE(f.t->Instant);
    EXPECT_FALSE(f.t->Configurable);
    EXPECT_FALSE(f.t->RightClickEnds);
    EXPECT_FALSE(f.t->EscEnds);
  }
}

TEST_F(SlideShowToolsTest, SettingsLoadOnlyInRange) {
  struct Case {
    const char* key;
    const char* value;  // nullptr: absent
    int command, slide;
    bool reset;
  } cases[] = {
      {"Command", "6", 6, 4, true},   {"Command", "7", 2, 4, true},     {"Command", "-1", 2, 4, true},
      {"SlideNum", "999", 2, 999, true}, {"SlideNum", "0", 2, 0, true}, {"SlideNum", "1000", 2, 4, true},
      {"SlideNum", "-3", 2, 4, true}, {"ResetAnimation", "0", 2, 4, false}, {"ResetAnimation", nullptr, 2, 4, true},
  };
  for (const auto& c : cases) {
    std::string text = "[Triggers]\r\n0__#T=TPowerpointTool\r\n";
    if (c.value) text += std::string("0__") + c.key + "=" + c.value + "\r\n";
    store::TXRLIniFile ini = store::TXRLIniFile::FromText("p.kvx", text);
    ini.Section = "Triggers";
    ini.KeyPrefix1 = "0__";
    auto t = Command(2, 4, true);
    t->LoadTool(ini);
    auto& p = static_cast<TPowerpointTool&>(*t);
    EXPECT_EQ(p.Command, c.command) << c.key << "=" << (c.value ? c.value : "(absent)");
    EXPECT_EQ(p.SlideNum, c.slide) << c.key << "=" << (c.value ? c.value : "(absent)");
    EXPECT_EQ(p.ResetAnimation, c.reset) << c.key << "=" << (c.value ? c.value : "(absent)");
  }
}

TEST_F(SlideShowToolsTest, BlackAndWhiteScreensSendTheirKeyToTheShow) {
  sim::RunSlideShow(desktop(), 3);
  desktop().AdvanceBy(100);  // the fast timer notices the show in front
  ASSERT_EQ(session::State().LastForeignWindow, app().showWindow);
  tool::MakeTool<tools::slideshow::TPPBlackTool>()->Activate();
  tool::MakeTool<tools::slideshow::TPPWhiteTool>()->Activate();
  std::vector<std::string> keys;
  for (const auto& e : desktop().synthesized()) {
    EXPECT_EQ(e.foreground, app().showWindow);
    keys.push_back(std::string(e.up ? "up " : "down ") + static_cast<char>(e.virtualKey));
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"down B", "up B", "down W", "up W"}));
}

TEST_F(SlideShowToolsTest, StartStopToggles) {
  auto t = tool::MakeTool<tools::slideshow::TPPRunToggleTool>();
  t->Activate();
  EXPECT_TRUE(app().running);
  t->Activate();
  EXPECT_FALSE(app().running);
}

TEST_F(SlideShowToolsTest, TheDialogOffersTheSlideOnlyForJumping) {
  auto t = Command(2, 4);
  auto& p = static_cast<TPowerpointTool&>(*t);
  triggers::State().ProfileModified = false;
  // Typing the number before "Jump to slide" is chosen is refused: the box is disabled.
  desktop().QueueAnswer({"PowerpointConfig", "SlideNumEdit", "7"});
  desktop().QueueAnswer({"PowerpointConfig", "cbCommand", "Jump to slide"});
  desktop().QueueAnswer({"PowerpointConfig", "SlideNumEdit", "12"});
  desktop().QueueAnswer({"PowerpointConfig", "cbReset", ""});
  desktop().QueueAnswer({"PowerpointConfig", "ok", ""});
  t->EditProperties();
  EXPECT_TRUE(trace().Contains("form TPowerpointConfig type into SlideNumEdit refused (disabled)"));
  EXPECT_TRUE(trace().Contains("form TPowerpointConfig shown \"Powerpoint Command Properties\""));
  EXPECT_EQ(p.Command, 1);
  EXPECT_EQ(p.SlideNum, 12);
  EXPECT_TRUE(p.ResetAnimation);
  EXPECT_EQ(p.Description, "Jump to slide 12");
  EXPECT_TRUE(triggers::State().ProfileModified);

  // A number outside 1..999 is brought into it; one that is no number keeps the old one.
  struct Case {
    const char* typed;
    int slide;
  } cases[] = {{"5000", 999}, {"0", 1}, {"-4", 1}, {"abc", 12}, {"", 12}, {"99999999999999999999", 999}};
  for (const auto& c : cases) {
    p.SlideNum = 12;
    desktop().QueueAnswer({"PowerpointConfig", "SlideNumEdit", c.typed});
    desktop().QueueAnswer({"PowerpointConfig", "ok", ""});
    t->EditProperties();
    EXPECT_EQ(p.SlideNum, c.slide) << c.typed;
  }
  // Cancel changes nothing and marks nothing.
  triggers::State().ProfileModified = false;
  desktop().QueueAnswer({"PowerpointConfig", "cbCommand", "Exit Slideshow"});
  desktop().QueueAnswer({"PowerpointConfig", "cancel", ""});
  t->EditProperties();
  EXPECT_EQ(p.Command, 1);
  EXPECT_FALSE(triggers::State().ProfileModified);
}

}  // namespace

#include <cstdlib>
#include <filesystem>

#include "forms/f_form.h"
#include "gfx/canvas.h"
#include "gfx/codecs/image_file.h"
#include "platform/sim/sim_forms.h"
#include "resources/A_resrce.h"
#include "resources/resource_lists.h"
#include "resources/stock_icons.h"
#include "tool/image_slots.h"
#include "tools/slideshow/c_powerpoint.h"

namespace {

std::string ReviewFolder() {
  const char* env = std::getenv("VELMORA_TEST_OUTPUT");
  std::string folder = env && *env ? env : "test-output";
  std::filesystem::create_directories(folder);
  return folder;
}

// The go-to icon carries its slide number, in the number's colour on white;
// the others are the stock pictures. Written to test-output/slide_icons.png.
TEST_F(SlideShowToolsTest, TheGoToIconCarriesTheSlideNumber) {
  resources::UseResources(platform::Resources());
  resources::LoadResources();
  resources::LoadGraphics();
  tool::ResetImageSlots(resources::SmallButtonList().count());
  gfx::Bitmap sheet(4 * 170, 170, 0xFFFFFF);
  gfx::Canvas out(sheet);
  int x = 0;
  struct Case {
    int command, slide, stock;
  } cases[] = {{1, 7, resources::tb_Powerpoint_Goto},
               {1, 123, resources::tb_Powerpoint_Goto},
               {2, 7, resources::tb_Powerpoint_Next},
               {6, 7, resources::tb_Powerpoint_Exit}};
  for (const auto& c : cases) {
    auto t = Command(c.command, c.slide);
    const gfx::Bitmap& large = resources::LargeButtonList().image(t->IconIndex);
    const gfx::Bitmap& small = resources::SmallButtonList().image(t->IconIndex);
    out.StretchBlt(x + 4, 4, 156, 156, large, 0, 0, large.width(), large.height());
    x += 170;
    // The stock picture alone, as the list keeps it.
    gfx::Bitmap stock(small.width(), small.height(), t->MaskColor);
    resources::DrawButtonIcon(stock, c.stock);
    stock = resources::Rekeyed(stock, t->MaskColor, resources::SmallButtonList().maskColor());
    int differ = 0;
    for (int py = 0; py < small.height(); ++py)
      for (int px = 0; px < small.width(); ++px) differ += small.pixel(px, py) != stock.pixel(px, py);
    if (c.command == 1)
      EXPECT_GT(differ, 10) << c.slide;  // the number over the picture
    else
      EXPECT_EQ(differ, 0) << c.command;
  }
  EXPECT_TRUE(gfx::codecs::WritePngFile(ReviewFolder() + "/slide_icons.png", sheet));
  resources::FreeResources();
}

TEST_F(SlideShowToolsTest, TheDialogAsDeclared) {
  platform::FormSpec spec = tools::slideshow::PowerpointConfigSpec(3, 2000, true);
  EXPECT_EQ(spec.Control("cbCommand")->itemIndex, 3);
  EXPECT_EQ(spec.Control("cbCommand")->items.size(), 7u);
  EXPECT_EQ(spec.Control("SlideNumEdit")->caption, "999");  // shown within its range
  EXPECT_FALSE(spec.Control("SlideNumEdit")->enabled);      // not "Jump to slide"
  EXPECT_EQ(spec.Control("SlideNum")->buddy, "SlideNumEdit");
  EXPECT_EQ(spec.Control("SlideNum")->minimum, 1);
  EXPECT_EQ(spec.Control("SlideNum")->maximum, 999);
  EXPECT_TRUE(spec.Control("cbReset")->checked);
  forms::TForm form(tools::slideshow::PowerpointConfigSpec(1, 12, false));
  platform::sim::SimForm* shown = desktop().FindForm("PowerpointConfig");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(gfx::codecs::WritePngFile(ReviewFolder() + "/powerpoint_config.png", platform::sim::RenderForm(desktop(), *shown)));
}

}  // namespace
