#include <gtest/gtest.h>

#include <climits>

#include "store/XRLIniFile.h"
#include "test_support/sim_fixture.h"

using store::TXRLIniFile;

namespace {

const char* const Text =
    "; a comment\r\n"
    "orphan=before any section\r\n"
    "[Triggers]\r\n"
    "0_ID=104\r\n"
    "0_id=999\r\n"           // a later duplicate: the first key wins
    "Hex1=$1F\r\n"
    "Hex2=0x20\r\n"
    "HexNeg=$FFFFFFFF\r\n"
    "Neg=-17\r\n"
    "Junk=12abc\r\n"
    "Big=4294967296\r\n"
    "Spaced  =   padded value   \r\n"
    "Quoted=\"in quotes\"\r\n"
    "Single='in single quotes'\r\n"
    "Unpaired='x\"\r\n"
    "Empty=\r\n"
    "Float=3.25\r\n"
    "Comma=2,5\r\n"
    "Byte=300\r\n"
    "NoEquals\r\n"
    "[TRIGGERS]\r\n"         // a second section of the same name is never read
    "Second=1\r\n"
    "[Trigger Count]\n"      // bare LF line ends read too
    "TriggerCount=2\n";

TEST(IniFile, ReadsFollowPrivateProfileRules) {
  TXRLIniFile ini = TXRLIniFile::FromText("x.kvx", Text);
  ini.Section = "triggers";
  struct Case {
    const char* key;
    int def;
    int expected;
  } ints[] = {
      {"0_ID", 0, 104},   {"0_Id", 0, 104},  {"Hex1", 0, 31},   {"Hex2", 0, 32}, {"HexNeg", 0, -1},
      {"Neg", 0, -17},    {"Junk", 5, 5},    {"Big", 7, 7},     {"Empty", 9, 9}, {"Missing", 3, 3},
      {"Second", 4, 4},   {"orphan", 6, 6},  {"NoEquals", 8, 8},
  };
  for (const auto& c : ints) EXPECT_EQ(ini.ReadInteger(c.key, c.def), c.expected) << c.key;
  EXPECT_EQ(ini.ReadString("Spaced", "-"), "padded value");
  EXPECT_EQ(ini.ReadString("Quoted", "-"), "in quotes");
  EXPECT_EQ(ini.ReadString("Single", "-"), "in single quotes");
  EXPECT_EQ(ini.ReadString("Unpaired", "-"), "'x\"");
  EXPECT_EQ(ini.ReadString("Empty", "-"), "");
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Float", 0), 3.25);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Comma", 0), 2.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Junk", 1.5), 1.5);
  EXPECT_EQ(ini.ReadByte("Byte", 9), 0);  // outside 0..255 reads as 0
  EXPECT_EQ(ini.ReadByte("Hex1", 9), 31);
  EXPECT_TRUE(ini.ReadBool("Neg", false));
  EXPECT_FALSE(ini.ReadBool("Missing", false));
  ini.Section = "Trigger Count";
  EXPECT_EQ(ini.ReadInteger("TriggerCount", 0), 2);
}

TEST(IniFile, KeyPrefixesComposeInOrder) {
  TXRLIniFile ini = TXRLIniFile::Fresh("x.kvx");
  ini.Section = "Triggers";
  ini.KeyPrefix1 = "3__";
  ini.KeyPrefix2 = "A";
  ini.KeyPrefix3 = "B";
  ini.WriteInteger("S", 5);
  ini.KeyPrefix2.clear();
  ini.KeyPrefix3.clear();
  ini.KeyPrefix1.clear();
  EXPECT_EQ(ini.ReadInteger("3__ABS", 0), 5);
}

TEST(IniFile, WritesReplaceInPlaceAndAppendInOrder) {
  TXRLIniFile ini = TXRLIniFile::FromText("x.ini", "[#H]\r\nA=1\r\nB=2\r\n");
  ini.Section = "#h";
  ini.WriteInteger("a", 10);  // same key in another case: replaced where it stands
  ini.WriteBool("C", true);
  ini.WriteString("D", "line one\r\nline two");  // cut at the line break
  ini.Section = "#C";
  ini.WriteFloat("F", 0.1);
  EXPECT_EQ(ini.Text(), "[#H]\r\nA=10\r\nB=2\r\nC=1\r\nD=line one\r\n\r\n[#C]\r\nF=0.1\r\n");
}

// What the reader would change (blanks at the ends, a pair of enclosing quotes,
// a trailing CR) is written so that it reads back as it was, after a read of a
// file as after a write; a lone CR is no line break.
TEST(IniFile, EveryValueReadsBackAsWritten) {
  const std::string values[] = {"\"x\"",   "\"\"x\"\"", "'y'",      " a ",        "\tb",     "c\r",
                                "\" d \"", "e\rf",         "\"",       "\"\"",    "g\"",     ""};
  for (const std::string& v : values) {
    TXRLIniFile ini = TXRLIniFile::Fresh("x.ini");
    ini.Section = "S";
    ini.WriteString("K", v);
    TXRLIniFile back = TXRLIniFile::FromText("x.ini", ini.Text());
    back.Section = "S";
    EXPECT_EQ(back.ReadString("K", "-"), v) << ini.Text();
    TXRLIniFile again = TXRLIniFile::FromText("x.ini", back.Text());
    again.Section = "S";
    EXPECT_EQ(again.ReadString("K", "-"), v) << back.Text();
  }
}

TEST(IniFile, FloatsReadBackExactly) {
  for (double v : {0.0, -1.5, 46367.123456789, 1e-9, 12345678.75}) {
    TXRLIniFile ini = TXRLIniFile::Fresh("x");
    ini.Section = "S";
    ini.WriteFloat("V", v);
    TXRLIniFile back = TXRLIniFile::FromText("x", ini.Text());
    back.Section = "S";
    EXPECT_NEAR(back.ReadFloat("V", -99), v, std::abs(v) * 1e-14) << v;
  }
}

// Hexadecimal spells a 32-bit pattern and a sign negates it with wrap-around,
// as the platform's own reader does; decimal must fit the 32-bit range. None of
// them may overflow on the way (the sanitizer build aborts on that).
TEST(IniFile, IntegerEdgesOfTheThirtyTwoBitRange) {
  struct Case {
    const char* text;
    int expected;  // the default 7 where the text is no integer
  } cases[] = {
      {"-$80000000", INT_MIN}, {"-0x80000000", INT_MIN}, {"$80000000", INT_MIN}, {"-2147483648", INT_MIN},
      {"2147483647", INT_MAX}, {"0x7FFFFFFF", INT_MAX},  {"-$FFFFFFFF", 1},     {"-0x1", -1},
      {"-2147483649", 7},      {"2147483648", 7},        {"$100000000", 7},     {"-", 7},
      {"-$", 7},               {"0x", 7},                {"+12", 12},           {"-9223372036854775808", 7},
      {"-$7FFFFFFF", -2147483647},
  };
  for (const auto& c : cases) {
    TXRLIniFile ini = TXRLIniFile::FromText("x", std::string("[S]\r\nV=") + c.text + "\r\n");
    ini.Section = "S";
    EXPECT_EQ(ini.ReadInteger("V", 7), c.expected) << c.text;
  }
}

// The reader drops blanks around a value and one pair of enclosing quotes; the
// writer quotes what would otherwise change, so every value reads back as it
// was, however many times it goes round.
TEST(IniFile, ValuesSurviveRepeatedSaveAndLoad) {
  const char* values[] = {"\"\"x\"\"", "'y'", "\"q\"", " padded ", "\tlead", "trail ", "\"", "'a\"",
                          "\"only start", "plain", "", "''", "\"\""};
  for (const char* v : values) {
    std::string text;
    {
      TXRLIniFile ini = TXRLIniFile::Fresh("x");
      ini.Section = "S";
      ini.WriteString("V", v);
      EXPECT_EQ(ini.ReadString("V", "-"), v);
      text = ini.Text();
    }
    for (int round = 0; round < 3; ++round) {
      TXRLIniFile back = TXRLIniFile::FromText("x", text);
      back.Section = "S";
      ASSERT_EQ(back.ReadString("V", "-"), v) << "round " << round << " of " << text;
      TXRLIniFile again = TXRLIniFile::Fresh("x");
      again.Section = "S";
      again.WriteString("V", back.ReadString("V", "-"));
      text = again.Text();
    }
  }
}

TEST(IniFile, UnreadKeysAreTheOnesNoReaderAskedFor) {
  TXRLIniFile ini = TXRLIniFile::FromText(
      "x", "[Triggers]\r\n1__#T=T\r\n1__S=5\r\n1__Future=\" kept \"\r\n11__X=other entry\r\n1__s=9\r\n"
           "1_ID=4\r\n1__Later=2\r\n[Other]\r\n1__Z=1\r\n");
  ini.Section = "Triggers";
  ini.KeyPrefix1 = "1__";
  ini.ReadString("#T", "");
  ini.ReadInteger("S", 0);
  ini.ReadInteger("Absent", 0);
  using Keys = std::vector<std::pair<std::string, std::string>>;
  // File order, the prefix taken off; the shadowed second "s" is no key of its own.
  EXPECT_EQ(ini.UnreadKeys("1__"), (Keys{{"Future", " kept "}, {"Later", "2"}}));
  EXPECT_EQ(ini.UnreadKeys("2__"), Keys{});
}

class IniFileOnDisk : public test_support::SimTest {};

// The name shown is cut at 255 characters; the file read and written is the
// one the path names, never the cut one (up to the 259 characters Windows
// takes in a path).
TEST_F(IniFileOnDisk, LongPathsAreReadAndWrittenWhole) {
  std::string folder = "C:\\Users\\Presenter\\" + std::string(150, 'f') + "\\";
  std::string path = folder + std::string(85, 'n') + ".kvx";
  ASSERT_EQ(path.size(), 259u);
  ASSERT_TRUE(platform::os().files().CreateFolders(folder));
  {
    TXRLIniFile ini = TXRLIniFile::Fresh(path);
    EXPECT_EQ(ini.FileName, path.substr(0, 255));
    ini.Section = "S";
    ini.WriteInteger("V", 5);
    ASSERT_TRUE(ini.UpdateFile());
  }
  EXPECT_EQ(ReadFile(path), "[S]\r\nV=5\r\n");
  EXPECT_FALSE(platform::os().files().Exists(path.substr(0, 255)));
  TXRLIniFile back(path);
  back.Section = "S";
  EXPECT_EQ(back.ReadInteger("V", 0), 5);
}

}  // namespace

TEST(IniFile, KeyNamesListTheFirstOfEqualKeysInFileOrder) {
  TXRLIniFile ini = TXRLIniFile::FromText("x", "[S]\r\nb=1\r\nA=2\r\nB=3\r\nc=4\r\n[s]\r\nd=5\r\n[T]\r\ne=6\r\n");
  ini.Section = "s";
  EXPECT_EQ(ini.KeyNames(), (std::vector<std::string_view>{"b", "A", "c"}));
  ini.Section = "none";
  EXPECT_TRUE(ini.KeyNames().empty());
}

TEST(IniFile, ReadsFollowTheSectionAsItChangesAndAsSectionsAreWritten) {
  TXRLIniFile ini = TXRLIniFile::FromText("x", "[S]\r\nk=1\r\n[T]\r\nk=2\r\n");
  ini.Section = "S";
  EXPECT_EQ(ini.ReadInteger("K", 0), 1);
  ini.Section = "t";
  EXPECT_EQ(ini.ReadInteger("k", 0), 2);
  ini.Section = "New";
  EXPECT_EQ(ini.ReadInteger("k", 0), 0);
  ini.WriteInteger("k", 3);
  EXPECT_EQ(ini.ReadInteger("k", 0), 3);
  ini.KeyPrefix1 = "P";
  ini.KeyPrefix2 = "_";
  ini.WriteInteger("Q", 4);
  ini.KeyPrefix1.clear();
  ini.KeyPrefix2.clear();
  EXPECT_EQ(ini.ReadInteger("p_q", 0), 4);
}
