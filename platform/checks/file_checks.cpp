// File names and shared-memory names as Windows treats them.
#include <cstring>
#include <optional>
#include <string>

#include "platform/checks/checks.h"
#include "platform/platform.h"

namespace platform::checks {

void CheckFileNames(Stage& stage, Verdicts& verdicts) {
  Group g(verdicts, "platform file names");
  auto& fs = os().files();
  const std::string folder = stage.ScratchFolder() + "Names\\";
  g.Expect(fs.CreateFolders(folder), "could not make the folder " + folder);

  // The device names, with any extension and as folders on the way, and
  // names that only look like them.
  struct Case {
    const char* name;
    bool device;
  } cases[] = {{"CON", true},     {"nul.kvx", true},  {"Aux.ini", true},  {"PRN", true},
               {"com1", true},    {"LPT9.txt", true}, {"COM0", false},    {"COM10", false},
               {"CONSOLE", false}, {"Talk.con", false}, {"nul_talk.kvx", false}};
  for (const auto& c : cases) {
    const std::string path = folder + c.name;
    const bool written = fs.ReplaceFile(path, "x");
    g.Expect(written == !c.device, std::string(c.name) + (c.device ? " was written as a file" : " was refused"));
    // Reading a device name opens the device (NUL reads as empty), never a file.
    const auto read = fs.ReadFile(path);
    g.Expect(c.device ? !read || read->empty() : read == std::optional<std::string>("x"),
             std::string(c.name) + " reads back other than it was written");
    if (!c.device) fs.Delete(path);
    if (c.device) g.Expect(!fs.CreateFolders(folder + c.name + "\\Inner"), std::string(c.name) + " became a folder");
  }

  // MAX_PATH counts the terminating zero: 259 characters is the longest path,
  // and a replace of it works too; 260 fails.
  const std::string deep = folder + std::string(90, 'a') + "\\" + std::string(90, 'b') + "\\";
  g.Expect(deep.size() < 240 && fs.CreateFolders(deep), "could not make the deep folder");
  auto pathOf = [&](std::size_t length) { return deep + std::string(length - deep.size(), 'c'); };
  g.Expect(fs.ReplaceFile(pathOf(259), "first") && fs.ReplaceFile(pathOf(259), "second") &&
               fs.ReadFile(pathOf(259)) == std::optional<std::string>("second"),
           "a path of 259 characters could not be written twice and read");
  const bool longWritten = fs.ReplaceFile(pathOf(260), "too long");
  const bool longExists = fs.Exists(pathOf(260));
  fs.Delete(pathOf(260));
  const bool longFolder = fs.CreateFolders(pathOf(260));
  if (stage.LacksPathLimit()) {
    g.Note(std::string("a path of 260 characters ") + (longWritten ? "was written" : "was refused") +
           (longFolder ? ", and made as a folder" : ", and refused as a folder"));
  } else {
    g.Expect(!longWritten && !longExists, "a path of 260 characters was written");
    g.Expect(!longFolder, "a folder of 260 characters was made");
  }
  fs.Delete(pathOf(259));

  // A file another handle holds open stays as it was, and is written once let go.
  const std::string held = folder + "Held.kvx";
  g.Expect(fs.ReplaceFile(held, "old"), "could not write the file to hold");
  g.Expect(stage.HoldOpen(held), "could not hold the file open");
  g.Expect(!fs.ReplaceFile(held, "new"), "a file held open was replaced");
  g.Expect(fs.ReadFile(held) == std::optional<std::string>("old"), "a file held open could not be read as it was");
  g.Expect(!fs.Delete(held), "a file held open was deleted");
  g.Expect(!fs.Exists(ReplacementName(held)), "a failed replace left its temporary file");
  stage.LetGo();
  g.Expect(fs.ReplaceFile(held, "new") && fs.ReadFile(held) == std::optional<std::string>("new"),
           "once let go the file could not be replaced");
  fs.Delete(held);
}

void CheckSharedMemoryNames(Verdicts& verdicts) {
  Group g(verdicts, "platform shared memory names");
  auto& shm = os().sharedMemory();
  auto made = shm.CreateMapping("VelmoraCheckCaseBlock", 16);
  g.Expect(made.handle && !made.alreadyExisted, "the block could not be made");
  const MappingHandle lower = shm.OpenMapping("velmoracheckcaseblock");
  g.Expect(!lower, "the block was opened by a name of another case");
  shm.CloseMapping(lower);
  auto other = shm.CreateMapping("VELMORACHECKCASEBLOCK", 16);
  g.Expect(other.handle && !other.alreadyExisted, "a create by another case found the first block");
  std::uint8_t* a = shm.MapView(made.handle, 16);
  std::uint8_t* b = shm.MapView(other.handle, 16);
  g.Expect(a && b, "views could not be mapped");
  if (a && b) {
    a[0] = 7;
    g.Expect(b[0] == 0, "the two blocks share their memory");
  }
  shm.UnmapView(a);
  shm.UnmapView(b);
  shm.CloseMapping(made.handle);
  shm.CloseMapping(other.handle);
}

}  // namespace platform::checks
