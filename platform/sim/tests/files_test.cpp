// Files as Windows treats them: device names and over-long paths are refused
// whatever the disk holds, and a file another program holds open cannot be
// replaced or deleted until it lets go.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sim/tests/sim_desk.h"

namespace platform::sim::test {
namespace {

struct Files : Desk {
  Files() : Desk(Options()) {}
  static DesktopOptions Options() {
    DesktopOptions o;
    o.hostRoot = (std::filesystem::temp_directory_path() /
                  ("velmora-sim-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .string();
    std::filesystem::remove_all(o.hostRoot);
    std::filesystem::create_directories(o.hostRoot);
    return o;
  }
  ~Files() { std::filesystem::remove_all(desk.options().hostRoot); }
};

TEST(Files, DeviceNamesAreRefusedWithAnyExtensionAndInAnyFolder) {
  Files f;
  ASSERT_TRUE(f.main.CreateFolders("C:\\Talks"));
  struct Case {
    const char* name;
    bool refused;
  } cases[] = {
      {"CON", true},       {"con.kvx", true},   {"Nul", true},       {"AUX.txt", true},  {"PRN", true},
      {"COM1", true},      {"com9.ini", true},  {"LPT1", true},      {"lpt9", true},
      {"COM0", false},     {"COM10", false},    {"LPT", false},      {"CONSOLE", false}, {"nul_talk.kvx", false},
      {"Talk.con", false}, {"xcon", false},     {"AUXILIARY.kvx", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string("C:\\Talks\\") + c.name;
    EXPECT_EQ(f.main.ReplaceFile(path, "x"), !c.refused);
    EXPECT_EQ(f.main.ReadFile(path).has_value(), !c.refused);
    EXPECT_EQ(f.main.Exists(path), !c.refused);
    // As a folder on the way to a file, too.
    EXPECT_EQ(f.main.CreateFolders(std::string("C:\\Folders\\") + c.name + "\\Inner"), !c.refused);
  }
}

// MAX_PATH is 260 with the terminating zero: a path of 259 characters is the
// longest that works, and a replace of it too (its temporary file is no longer).
TEST(Files, PathsOfTwoHundredSixtyCharactersOrMoreFail) {
  Files f;
  const std::string folder = "C:\\" + std::string(100, 'a') + "\\" + std::string(100, 'b') + "\\";
  ASSERT_TRUE(f.main.CreateFolders(folder));
  auto pathOf = [&](std::size_t length) { return folder + std::string(length - folder.size(), 'c'); };
  EXPECT_TRUE(f.main.ReplaceFile(pathOf(259), "the longest that fits"));
  EXPECT_EQ(f.main.ReadFile(pathOf(259)), std::optional<std::string>("the longest that fits"));
  EXPECT_TRUE(f.main.ReplaceFile(pathOf(259), "and again"));
  EXPECT_EQ(f.main.ListFiles(folder, "*"), std::vector<std::string>{std::string(259 - folder.size(), 'c')});
  EXPECT_FALSE(f.main.ReplaceFile(pathOf(260), "too long"));
  EXPECT_FALSE(f.main.CreateFolders(pathOf(260)));
  // A file that is on the disk, named by a path too long, is not there for Windows.
  { std::ofstream(f.desk.HostPath(pathOf(260))) << "on the disk"; }
  ASSERT_TRUE(std::filesystem::exists(f.desk.HostPath(pathOf(260))));
  EXPECT_FALSE(f.main.ReadFile(pathOf(260)).has_value());
  EXPECT_FALSE(f.main.Exists(pathOf(260)));
  EXPECT_FALSE(f.main.Delete(pathOf(260)));
}

TEST(Files, AFileHeldOpenByAnotherProgramCannotBeReplacedOrDeletedUntilItLetsGo) {
  Files f;
  const std::string path = "C:\\Talks\\Talk.kvx";
  ASSERT_TRUE(f.main.CreateFolders("C:\\Talks"));
  ASSERT_TRUE(f.main.ReplaceFile(path, "old"));
  f.desk.HoldOpen("c:\\TALKS\\talk.KVX");  // any spelling names the same file
  EXPECT_FALSE(f.main.ReplaceFile(path, "new"));
  EXPECT_EQ(f.main.ReadFile(path), std::optional<std::string>("old"));
  EXPECT_FALSE(f.main.Delete(path));
  EXPECT_EQ(f.main.ListFiles("C:\\Talks", "*"), std::vector<std::string>{"Talk.kvx"});  // no temporary file left
  f.desk.LetGo(path);
  EXPECT_TRUE(f.main.ReplaceFile(path, "new"));
  EXPECT_EQ(f.main.ReadFile(path), std::optional<std::string>("new"));
  EXPECT_TRUE(f.main.Delete(path));
}

}  // namespace
}  // namespace platform::sim::test
