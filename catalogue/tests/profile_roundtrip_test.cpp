// A profile with one tool of every kind, and every catalogue prototype, saved,
// loaded and saved again gives the same text: each kind reads back what it wrote.
#include <gtest/gtest.h>

#include "store/XRLIniFile.h"
#include "catalogue/factory_names.h"
#include "catalogue/tests/catalogue_fixture.h"

namespace catalogue_test {
namespace {

using namespace triggers;

std::string SaveText() {
  store::TXRLIniFile ini = store::TXRLIniFile::FromText("p.kvx", "");
  SaveTriggers(ini);
  return ini.Text();
}

using ProfileRoundTripTest = CatalogueFixture;

TEST_F(ProfileRoundTripTest, SaveLoadSaveOfEveryKindGivesTheSameText) {
  int code = 1;
  for (const catalogue::FactoryName& k : catalogue::FactoryNames()) {
    tool::ToolPtr tool = catalogue::TFactoryTool::CreateByName(k.className);
    ASSERT_TRUE(tool) << k.className;
    // Captions with the characters an INI value can hold but a careless writer
    // might trim or split.
    if (code % 3 == 0) tool->UCap = "Cap " + std::to_string(code) + " = x;y";
    GetOrCreateTrigger(code);
    BindTool(code, std::move(tool));
    ++code;
  }
  catalogue::CreateCatalogue();
  code = 6561;
  for (const auto& cat : catalogue::Catalogue()->Categories)
    for (const auto& e : cat.Entries) {
      GetOrCreateTrigger(code);
      BindTool(code++, e.Tool->Duplicate());
    }
  TTrigger* scheduled = GetOrCreateTrigger(4800);
  scheduled->StartTime = 46367.123456789;
  scheduled->RepeatMinutes = 55;  // the range's top: larger counts are clamped at load
  scheduled->DayMask = 255;

  std::string first = SaveText();
  ClearTriggerTable();
  store::TXRLIniFile ini = store::TXRLIniFile::FromText("p.kvx", first);
  LoadTriggers(ini);
  for (int c = 1; c <= static_cast<int>(catalogue::FactoryNames().size()); ++c) {
    ASSERT_TRUE(IsBound(c)) << c;
    EXPECT_EQ(TriggerAt(c)->Tool->ClassName(), catalogue::FactoryNames()[static_cast<std::size_t>(c - 1)].className);
  }
  EXPECT_EQ(SaveText(), first);
}

// Every key a kind stores, at values other than its defaults (the ends of its
// range, texts the INI format could mangle): loaded, saved and loaded again,
// each comes back as written.
TEST_F(ProfileRoundTripTest, StoredKeysComeBackAsWritten) {
  struct Case {
    const char* kind;
    const char* key;
    const char* value;
  } cases[] = {
      {"TKeyCommandTool", "ka", "9"},
      {"TKeyCommandTool", "ka", "0"},
      {"TMouseCommandTool", "ma", "5"},
      {"TWinCommandTool", "wc", "16"},
      {"TKeystrokeTool", "K", "255"},
      {"TKeystrokeTool", "K", "78"},
      {"TKeystrokeTool", "S", "15"},
      {"TKeystrokeTool", "S", "0"},
      {"TClipboardTool", "ClipText", "Questions? = ask; [now]"},
      {"TClipboardTool", "ClipText", "\"  two blanks each side  \""},
      {"TPowerpointTool", "Command", "6"},
      {"TPowerpointTool", "SlideNum", "999"},
      {"TPowerpointTool", "SlideNum", "0"},
      {"TPowerpointTool", "ResetAnimation", "1"},
      {"TZoomTool", "S", "3"},
      {"TZoomTool", "P", "0"},
      {"TZoomTool", "PE", "0"},
      {"TZoomTool", "I", "0"},
      {"TBlankTool", "S", "2"},
      {"TBlankTool", "D", "0"},
      {"TBlankTool", "D", "3"},
      {"TBlankTool", "C", "16777215"},
      {"TBlankTool", "C", "-1"},
      {"TBlankTool", "BF", "c:\\talks\\textures\\wood = oak; 2.jpg"},
      {"TBlankTool", "BS", "2"},
      {"TPenTool", "C", "65535"},
      {"TPenTool", "W", "100"},
      {"TPenTool", "S", "1"},
      {"TPenTool", "T", "1"},
      {"TPenTool", "L", "1"},
      {"TPenTool", "P", "1"},
      {"TPenTool", "M", "1"},
      {"TShapeTool", "S", "12"},
      {"TShapeTool", "FS", "2"},
      {"TShapeTool", "FC", "12632256"},
      {"TShapeTool", "BW", "0"},
      {"TShapeTool", "BC", "16777215"},
      {"TShapeTool", "L", "1"},
      {"TPowerShapeTool", "SN", "135"},
      {"TTabBarTool", "ToolbarNum", "99"},
      {"TTabBarTool", "ToolbarNum", "0"},
      {"TTabBarTool", "NumRows", "8"},
      {"TTabBarTool", "NumCols", "14"},
      {"TTabBarTool", "NumTabs", "5"},
      {"TTabBarTool", "TN0", "Pens = ink; [red]"},
      {"TTabBarTool", "LL", "8"},
      {"TTabBarTool", "BS", "2"},
      {"TTabBarTool", "SH", "1"},
      {"TTabBarTool", "CC", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.key + "=" + c.value);
    ClearTriggerTable();
    std::string profile = std::string("[Triggers]\r\n0_ID=104\r\n0__#T=") + c.kind + "\r\n0__" + c.key + "=" + c.value +
                          "\r\n[Trigger Count]\r\nTriggerCount=1\r\n";
    store::TXRLIniFile in = store::TXRLIniFile::FromText("p.kvx", profile);
    LoadTriggers(in);
    ASSERT_TRUE(IsBound(104));
    std::string once = SaveText();
    std::string line = std::string("0__") + c.key + "=" + c.value + "\r\n";
    EXPECT_NE(once.find(line), std::string::npos) << once;
    ClearTriggerTable();
    store::TXRLIniFile again = store::TXRLIniFile::FromText("p.kvx", once);
    LoadTriggers(again);
    EXPECT_EQ(SaveText(), once);
  }
}

}  // namespace
}  // namespace catalogue_test
