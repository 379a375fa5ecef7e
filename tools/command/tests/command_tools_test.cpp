// The keystroke, mouse, window-command and clipboard tools on the simulated
// desktop: what each sends to the program in front, what it stores, how it
// describes itself, and its properties dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/hook_state.h"
#include "forms/f_form.h"
#include "gfx/canvas.h"
#include "resources/A_resrce.h"
#include "shared/key_table.h"
#include "tool/image_slots.h"
#include "gfx/codecs/image_file.h"
#include "platform/sim/sim_forms.h"
#include "tools/command/c_keystroke.h"
#include "platform/sim/sim_desktop.h"
#include "session/session_state.h"
#include "store/XRLIniFile.h"
#include "test_support/sim_fixture.h"
#include "tools/command/t_clipboard.h"
#include "tools/command/t_keycommand.h"
#include "tools/command/t_keystroke.h"
#include "tools/command/t_mousecommand.h"
#include "tools/command/t_nextclickright.h"
#include "tools/command/t_wincommand.h"
#include "triggers/a_trigger.h"

namespace {

using namespace tools::command;
using platform::sim::SimDesktop;

class CommandToolsTest : public test_support::SimTest {
 protected:
  void SetUp() override {
    StartProgram();
    editor = ForeignWindow("NOTEPAD", {0, 0, 800, 600});
    session::State().LastForeignWindow = editor;
  }
  // "Ctrl+Shift+F6" style: the keys held together, from the synthesized events.
  // Also checks that every key came up again in the reverse order.
  std::string Combination() {
    std::vector<std::string> down;
    std::vector<std::string> log;
    for (const SimDesktop::SynthesizedInput& e : desktop().synthesized()) {
      EXPECT_EQ(e.foreground, editor);
      if (!e.keyboard) {
        log.push_back(Mouse(e.mouse));
        continue;
      }
      std::string name = KeyName(e.virtualKey);
      if (!e.up) {
        down.push_back(name);
        log.push_back(name);
      } else {
        EXPECT_FALSE(down.empty());
        if (!down.empty()) {
          EXPECT_EQ(down.back(), name) << "released out of order";
          down.pop_back();
        }
      }
    }
    EXPECT_TRUE(down.empty()) << "a key stayed down";
    std::string out;
    for (const auto& k : log) out += (out.empty() ? "" : "+") + k;
    return out;
  }
  static std::string KeyName(int vk) {
    static const std::map<int, std::string> names = {
        {0x10, "Shift"}, {0x11, "Ctrl"}, {0x12, "Alt"}, {0x5B, "Win"}, {0x21, "Page Up"}, {0x22, "Page Down"},
        {0x0D, "Enter"}, {0x1B, "Escape"}, {0x2E, "Delete"}, {0x27, "Right"}, {0x25, "Left"}, {0x26, "Up"},
        {0x28, "Down"}, {0xB4, "Mail"}, {0x91, "Scroll"}, {0x23, "End"}, {0x24, "Home"}, {0x70, "F1"}, {0x73, "F4"}, {0x75, "F6"}};
    if (auto it = names.find(vk); it != names.end()) return it->second;
    return std::string(1, static_cast<char>(vk));
  }
  static std::string Mouse(platform::MouseAction a) {
    switch (a) {
      case platform::MouseAction::LeftDown: return "LD";
      case platform::MouseAction::LeftUp: return "LU";
      case platform::MouseAction::RightDown: return "RD";
      case platform::MouseAction::RightUp: return "RU";
      case platform::MouseAction::MiddleDown: return "MD";
      case platform::MouseAction::MiddleUp: return "MU";
    }
    return "?";
  }
  std::string Run(tool::TTool& t) {
    desktop().ClearSynthesized();
    desktop().SetForegroundRaw(desktop().taskbarWindow());
    t.Activate();
    return Combination();
  }
  template <class Kind>
  tool::ToolPtr Command(int command) {
    tool::ToolPtr t = tool::MakeTool<Kind>();
    static_cast<Kind&>(*t).Command = static_cast<std::uint8_t>(command);
    t->Refresh();
    return t;
  }
  platform::WindowHandle editor;
};

// "Alt+Shift+Escape" and "Shift+Alt+Escape" name the same combination: the
// modifiers sorted, the key last.
std::string Normalized(const std::string& combination) {
  std::vector<std::string> parts, mods;
  std::stringstream in(combination);
  for (std::string p; std::getline(in, p, '+');) parts.push_back(p);
  std::string key;
  for (const auto& p : parts)
    if (p == "Shift" || p == "Ctrl" || p == "Alt" || p == "Win")
      mods.push_back(p);
    else
      key = p;
  std::sort(mods.begin(), mods.end());
  std::string out;
  for (const auto& m : mods) out += m + "+";
  return out + key;
}

// The key hint in each window command's description and the keys it sends
// are two columns of one table: each must match the other.
TEST_F(CommandToolsTest, EveryWindowCommandSendsWhatItsHintSays) {
  for (int c = 0; c <= TWinCommandTool::LastCommand; ++c) {
    if (c == TWinCommandTool::ContextHelpCommand) continue;
    auto t = Command<TWinCommandTool>(c);
    const std::string& d = t->Description;
    auto open = d.find("  [");
    ASSERT_NE(open, std::string::npos) << d;
    std::string hint = d.substr(open + 3, d.size() - open - 4);
    EXPECT_EQ(Normalized(Run(*t)), Normalized(hint)) << c;
  }
}

TEST_F(CommandToolsTest, KeyAndMouseCommandsSendTheirKeyOrClick) {
  const char* keys[] = {"Page Up", "Page Down", "Enter", "Escape", "Delete", "Right", "Left", "Up", "Down", "Mail"};
  for (int c = 0; c <= TKeyCommandTool::LastCommand; ++c) EXPECT_EQ(Run(*Command<TKeyCommandTool>(c)), keys[c]) << c;
  const char* clicks[] = {"LD+LU", "MD+MU", "RD+RU", "LD+LU+LD+LU", "MD+MU+MD+MU", "RD+RU+RD+RU"};
  for (int c = 0; c <= TMouseCommandTool::LastCommand; ++c)
    EXPECT_EQ(Run(*Command<TMouseCommandTool>(c)), clicks[c]) << c;
}

TEST_F(CommandToolsTest, KeystrokeToolSendsItsRowWithItsModifiers) {
  struct Case {
    int keyIndex;
    std::uint8_t modifiers;
    const char* sent;
  } cases[] = {
      {0, 3, "Shift+Ctrl"},         // no key: the modifiers alone
      {53, 3, "Shift+Ctrl+F6"},     // row 53 is F6
      {34, 2, "Ctrl+X"},            // row 34 is X
      {1, 1, "Shift+0"},            // the digit 0, with Shift
      {60, 12, "Win+Alt+Enter"},    // Win goes down first
      {200, 0, "Scroll"},           // above the table: its last row, Scroll-Lock
  };
  for (const auto& c : cases) {
    auto t = tool::MakeTool<TKeystrokeTool>();
    auto& k = static_cast<TKeystrokeTool&>(*t);
    k.KeyIndex = c.keyIndex;
    k.Modifiers = c.modifiers;
    EXPECT_EQ(Run(*t), c.sent) << c.keyIndex;
  }
}

TEST_F(CommandToolsTest, ContextHelpIsPostedToTheTargetOnly) {
  auto t = Command<TWinCommandTool>(TWinCommandTool::ContextHelpCommand);
  EXPECT_EQ(t->Description, "Context Help");
  EXPECT_EQ(Run(*t), "");
  desktop().DispatchAll();
  const auto& got = desktop().Window(editor)->received;
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].msg, 0x112u);
  EXPECT_EQ(got[0].wParam, 0xF180u);
  EXPECT_EQ(got[0].lParam, 0);
  // Without a target there is nobody to ask.
  desktop().DestroyWindow(editor);
  session::State().LastForeignWindow = {};
  t->Activate();
  EXPECT_TRUE(desktop().synthesized().empty());
}

TEST_F(CommandToolsTest, ABoundMiddleClickRunsItsToolInstead) {
  triggers::GetOrCreateTrigger(3010);
  triggers::BindTool(3010, tool::MakeTool<TClipboardTool>());
  static_cast<TClipboardTool&>(*triggers::TriggerAt(3010)->Tool).ClipText = "from the middle click";
  auto t = Command<TMouseCommandTool>(1);
  EXPECT_EQ(Run(*t), "");
  desktop().AdvanceBy(200);  // command 102 waits 100 ms before it dispatches
  EXPECT_EQ(desktop().clipboardText, "from the middle click");
  EXPECT_TRUE(trace().Contains("command 102 3010 handled"));
}

TEST_F(CommandToolsTest, SettingsLoadOnlyInRange) {
  struct Case {
    const char* kind;
    const char* key;
    const char* value;  // nullptr: the key is absent
    int expected;       // the setting after loading into a tool whose value was `before`
    int before;
  } cases[] = {
      {"key", "ka", "9", 9, 4},       {"key", "ka", "10", 4, 4},       {"key", "ka", "-1", 4, 4},
      {"mouse", "ma", "5", 5, 2},     {"mouse", "ma", "6", 2, 2},      {"win", "wc", "16", 16, 3},
      {"win", "wc", "17", 3, 3},      {"win", "wc", "x", 3, 3},        {"keystroke", "K", "255", 255, 7},
      {"keystroke", "K", "256", 7, 7}, {"keystroke", "K", "-1", 7, 7},  {"modifiers", "S", "259", 3, 9},
      {"modifiers", "S", "-1", 255, 9}, {"modifiers", "S", nullptr, 0, 9},
  };
  for (const auto& c : cases) {
    std::string text = "[Triggers]\r\n0__#T=x\r\n";
    if (c.value) text += std::string("0__") + c.key + "=" + c.value + "\r\n";
    store::TXRLIniFile ini = store::TXRLIniFile::FromText("p.kvx", text);
    ini.Section = "Triggers";
    ini.KeyPrefix1 = "0__";
    std::string kind = c.kind;
    int got = -1000;
    if (kind == "key") {
      auto t = Command<TKeyCommandTool>(c.before);
      t->LoadTool(ini);
      got = static_cast<TKeyCommandTool&>(*t).Command;
    } else if (kind == "mouse") {
      auto t = Command<TMouseCommandTool>(c.before);
      t->LoadTool(ini);
      got = static_cast<TMouseCommandTool&>(*t).Command;
    } else if (kind == "win") {
      auto t = Command<TWinCommandTool>(c.before);
      t->LoadTool(ini);
      got = static_cast<TWinCommandTool&>(*t).Command;
    } else {
      auto t = tool::MakeTool<TKeystrokeTool>();
      auto& k = static_cast<TKeystrokeTool&>(*t);
      k.KeyIndex = c.before;
      k.Modifiers = static_cast<std::uint8_t>(c.before);
      t->LoadTool(ini);
      got = kind == "keystroke" ? k.KeyIndex : k.Modifiers;
    }
    EXPECT_EQ(got, c.expected) << c.key << "=" << (c.value ? c.value : "(absent)");
  }
}

TEST_F(CommandToolsTest, ClipboardTextAbsentKeepsTheTextAndStoresExactly) {
  auto t = tool::MakeTool<TClipboardTool>();
  auto& clip = static_cast<TClipboardTool&>(*t);
  clip.ClipText = "kept";
  store::TXRLIniFile ini = store::TXRLIniFile::FromText("p.kvx", "[Triggers]\r\n0__#T=TClipboardTool\r\n");
  ini.Section = "Triggers";
  ini.KeyPrefix1 = "0__";
  t->LoadTool(ini);
  EXPECT_EQ(clip.ClipText, "kept");
  // Blanks at both ends, enclosing quotes and the INI store's own characters
  // survive a round trip.
  for (const char* text : {"  a = b; [c]  ", "\"quoted\"", "'single'", "\"", "x\"", "tab\t", "plain"}) {
    clip.ClipText = text;
    store::TXRLIniFile out = store::TXRLIniFile::Fresh("q.kvx");
    out.Section = "Triggers";
    out.KeyPrefix1 = "0__";
    t->SaveTool(out);
    auto back = tool::MakeTool<TClipboardTool>();
    store::TXRLIniFile in = store::TXRLIniFile::FromText("q.kvx", out.Text());
    in.Section = "Triggers";
    in.KeyPrefix1 = "0__";
    back->LoadTool(in);
    EXPECT_EQ(static_cast<TClipboardTool&>(*back).ClipText, text);
  }
}

TEST_F(CommandToolsTest, Descriptions) {
  auto ks = tool::MakeTool<TKeystrokeTool>();
  auto& k = static_cast<TKeystrokeTool&>(*ks);
  struct Case {
    int keyIndex;
    std::uint8_t modifiers;
    const char* description;
  } keystrokes[] = {{0, 3, "Keystroke"},
                    {34, 3, "Keystroke - Shift+Ctrl+X"},
                    {34, 15, "Keystroke - Shift+Ctrl+Alt+Win+X"},
                    {62, 0, "Keystroke - Arrow - Left"},
                    {120, 8, "Keystroke - Win+Scroll-Lock"}};
  for (const auto& c : keystrokes) {
    k.KeyIndex = c.keyIndex;
    k.Modifiers = c.modifiers;
    k.Refresh();
    EXPECT_EQ(k.Description, c.description);
  }
  auto clip = tool::MakeTool<TClipboardTool>();
  EXPECT_EQ(clip->Description, "Clipboard");
  static_cast<TClipboardTool&>(*clip).ClipText = "Thank you";
  clip->Refresh();
  EXPECT_EQ(clip->Description, "Clipboard - Thank you");

  struct Named {
    tool::ToolPtr t;
    const char* description;
    const char* shortCaption;
  } named[] = {{Command<TKeyCommandTool>(9), "Launch Mail", "Mail"},
               {Command<TMouseCommandTool>(5), "Right Double-click", "Dbl RB"},
               {Command<TWinCommandTool>(0), "Cut  [Ctrl+X]", "Cut"},
               {Command<TWinCommandTool>(16), "Start Menu  [Win]", "Start Menu"}};
  for (const auto& n : named) {
    EXPECT_EQ(n.t->Description, n.description);
    EXPECT_EQ(n.t->KindName, n.description);  // each command carries its own name
    EXPECT_EQ(n.t->ShortCaption, n.shortCaption);
  }
  // Only "Minimize-Restore All" leaves the editor window alone.
  for (int c = 0; c <= TWinCommandTool::LastCommand; ++c)
    EXPECT_EQ(Command<TWinCommandTool>(c)->HideEditor, c != TWinCommandTool::MinimizeAllCommand) << c;
}

TEST_F(CommandToolsTest, MouseCommandsAreNotForTheMouseOwnEvents) {
  auto t = Command<TMouseCommandTool>(0);
  for (int code : {1, 255, 4200, 4302, 4400}) EXPECT_TRUE(t->AllowedFor(code)) << code;
  for (int code : {3001, 3013, 3020, 3081, 3090, 3100, 3867, 4100, 4800, 5000, 6561, 62561})
    EXPECT_FALSE(t->AllowedFor(code)) << code;
  std::vector<tool::ToolPtr> others;
  others.push_back(Command<TKeyCommandTool>(0));
  others.push_back(Command<TWinCommandTool>(0));
  others.push_back(tool::MakeTool<TKeystrokeTool>());
  for (const auto& other : others) {
    EXPECT_FALSE(other->AllowedFor(3100));
    EXPECT_FALSE(other->AllowedFor(3867));
    EXPECT_TRUE(other->AllowedFor(3001));
  }
}

TEST_F(CommandToolsTest, KeystrokeDialogShowsAndStoresTheChoice) {
  auto t = tool::MakeTool<TKeystrokeTool>();
  auto& k = static_cast<TKeystrokeTool&>(*t);
  k.KeyIndex = 34;
  k.Modifiers = 2;
  triggers::State().ProfileModified = false;
  desktop().QueueAnswer({"KeystrokeConfig", "cbKey", "F6"});
  desktop().QueueAnswer({"KeystrokeConfig", "cbShift", ""});
  desktop().QueueAnswer({"KeystrokeConfig", "cbWindows", ""});
  desktop().QueueAnswer({"KeystrokeConfig", "ok", ""});
  t->EditProperties();
  EXPECT_EQ(k.KeyIndex, 53);
  EXPECT_EQ(k.Modifiers, 1 + 2 + 8);
  EXPECT_TRUE(triggers::State().ProfileModified);
  EXPECT_EQ(k.Description, "Keystroke - Shift+Ctrl+Win+F6");
  EXPECT_TRUE(trace().Contains("form TKeystrokeConfig shown \"Keystroke Properties\""));

  // Cancel changes nothing.
  triggers::State().ProfileModified = false;
  desktop().QueueAnswer({"KeystrokeConfig", "cbAlt", ""});
  desktop().QueueAnswer({"KeystrokeConfig", "cancel", ""});
  t->EditProperties();
  EXPECT_EQ(k.KeyIndex, 53);
  EXPECT_EQ(k.Modifiers, 11);
  EXPECT_FALSE(triggers::State().ProfileModified);
}

TEST_F(CommandToolsTest, KeystrokeDialogOpensOnTheToolsValues) {
  auto t = tool::MakeTool<TKeystrokeTool>();
  auto& k = static_cast<TKeystrokeTool&>(*t);
  k.KeyIndex = 250;  // above the table: shown as its last row
  k.Modifiers = 4;
  desktop().QueueAnswer({"KeystrokeConfig", "ok", ""});
  t->EditProperties();
  platform::sim::SimForm* f = desktop().FindForm("KeystrokeConfig");
  EXPECT_EQ(f, nullptr);  // freed with the dialog's run
  // OK without a change stores what was shown: the last row and Alt.
  EXPECT_EQ(k.KeyIndex, 78);
  EXPECT_EQ(k.Modifiers, 4);
}

TEST_F(CommandToolsTest, ClipboardToolAndItsDialog) {
  auto t = tool::MakeTool<TClipboardTool>();
  auto& clip = static_cast<TClipboardTool&>(*t);
  desktop().QueueAnswer({"ClipboardConfig", "ebMessage", "See you at 3 pm"});
  desktop().QueueAnswer({"ClipboardConfig", "ok", ""});
  t->EditProperties();
  EXPECT_EQ(clip.ClipText, "See you at 3 pm");
  EXPECT_EQ(clip.Description, "Clipboard - See you at 3 pm");
  t->Activate();
  EXPECT_EQ(desktop().clipboardText, "See you at 3 pm");
  EXPECT_TRUE(desktop().synthesized().empty());  // nothing is typed

  // Another program holding the clipboard: the old text stays, the program says so.
  desktop().clipboardHeld = true;
  clip.ClipText = "later";
  t->Activate();
  EXPECT_EQ(desktop().clipboardText, "See you at 3 pm");
  EXPECT_TRUE(trace().Contains("tool clipboard busy"));
}

class NextClickRightTest : public CommandToolsTest {
 protected:
  void Arm(bool userSwapped) {
    desktop().buttonsSwapped = userSwapped;
    auto t = tool::MakeTool<TNextClickRightTool>();
    t->Activate();
  }
};

TEST_F(NextClickRightTest, SwapsRelativeToTheUsersSettingOnlyWithHooks) {
  // The hooks are not installed here: nobody would swap back, so nothing happens.
  Arm(false);
  EXPECT_FALSE(desktop().buttonsSwapped);
  EXPECT_EQ(app::HookData()->SwapPending, 0);

  app::HookData()->MouseHook = 1;
  Arm(false);
  EXPECT_TRUE(desktop().buttonsSwapped);
  EXPECT_EQ(app::HookData()->SwapPending, shared::SwapBackToNormal);
  // Armed once: a second run does not take the swapped state for the user's.
  auto again = tool::MakeTool<TNextClickRightTool>();
  again->Activate();
  EXPECT_TRUE(desktop().buttonsSwapped);
  EXPECT_EQ(app::HookData()->SwapPending, shared::SwapBackToNormal);

  app::HookData()->SwapPending = 0;
  Arm(true);  // a left-handed user
  EXPECT_FALSE(desktop().buttonsSwapped);
  EXPECT_EQ(app::HookData()->SwapPending, shared::SwapBackToSwapped);
}

}  // namespace

namespace {

// The dialog as a person sees it, for review (test-output/keystroke_config.png
// under the test's working folder), and its declaration.
TEST_F(CommandToolsTest, KeystrokeDialogListsTheKeyTableUntranslated) {
  platform::FormSpec spec = tools::command::KeystrokeConfigSpec(53, 5);
  const platform::ControlSpec* list = spec.Control("cbKey");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->items.size(), 79u);
  EXPECT_EQ(list->items[53], "F6");
  EXPECT_EQ(list->itemIndex, 53);
  EXPECT_TRUE(list->fixedItems);
  EXPECT_TRUE(spec.Control("cbShift")->checked);
  EXPECT_FALSE(spec.Control("cbControl")->checked);
  EXPECT_TRUE(spec.Control("cbAlt")->checked);
  EXPECT_FALSE(spec.Control("cbWindows")->checked);
  forms::TForm form(spec);
  platform::sim::SimForm* shown = desktop().FindForm("KeystrokeConfig");
  ASSERT_NE(shown, nullptr);
  const char* env = std::getenv("VELMORA_TEST_OUTPUT");
  std::string folder = env && *env ? env : "test-output";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(gfx::codecs::WritePngFile(folder + "/keystroke_config.png", platform::sim::RenderForm(desktop(), *shown)));
}

}  // namespace


namespace {

// The icon drawn on the program's real custom keystroke picture: the boxes of
// the held modifiers white, the others gone, the key's label in black; written
// to test-output/keystroke_icons.png for review.
TEST_F(CommandToolsTest, KeystrokeIconOnTheProgramsPicture) {
  resources::UseResources(platform::Resources());
  resources::LoadResources();
  resources::LoadGraphics();
  tool::ResetImageSlots(resources::SmallButtonList().count());
  struct Case {
    int keyIndex;
    std::uint8_t modifiers;
  } cases[] = {{34, shared::ModShift | shared::ModWin}, {2, shared::ModShift}, {72, shared::ModCtrl | shared::ModAlt}, {0, 3}};
  gfx::Bitmap sheet(4 * 180, 270, 0xFFFFFF);
  gfx::Canvas out(sheet);
  int x = 0;
  for (const auto& c : cases) {
    auto t = tool::MakeTool<TKeystrokeTool>();
    auto& k = static_cast<TKeystrokeTool&>(*t);
    k.KeyIndex = c.keyIndex;
    k.Modifiers = c.modifiers;
    t->Refresh();
    const gfx::Bitmap& small = resources::SmallButtonList().image(t->IconIndex);
    const gfx::Bitmap& large = resources::LargeButtonList().image(t->IconIndex);
    // Three times the size, so the pixels can be seen.
    out.StretchBlt(x + 6, 6, 78, 78, small, 0, 0, small.width(), small.height());
    out.StretchBlt(x + 6, 96, 156, 156, large, 0, 0, large.width(), large.height());
    x += 180;
    if (c.keyIndex == 0) continue;  // the plain keystroke picture
    gfx::Color mask = resources::SmallButtonList().maskColor();
    const int centres[4] = {3, 9, 15, 22};
    for (int i = 0; i < 4; ++i) {
      bool held = (c.modifiers >> i) & 1;
      EXPECT_EQ(small.pixel(centres[i], 4), held ? 0xFFFFFFu : mask) << c.keyIndex << " box " << i;
    }
    int dark = 0;
    // Inside the key cap (light grey on the picture) only the label is dark.
    for (int py = 12; py < 23; ++py)
      for (int px = 4; px < 22; ++px) {
        gfx::Color p = small.pixel(px, py);
        dark += gfx::RedOf(p) < 0x80 && gfx::GreenOf(p) < 0x80 && gfx::BlueOf(p) < 0x80;
      }
    EXPECT_GT(dark, 3) << c.keyIndex;  // the label's ink
  }
  const char* env = std::getenv("VELMORA_TEST_OUTPUT");
  std::string folder = env && *env ? env : "test-output";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(gfx::codecs::WritePngFile(folder + "/keystroke_icons.png", sheet));
  resources::FreeResources();
}

}  // namespace
