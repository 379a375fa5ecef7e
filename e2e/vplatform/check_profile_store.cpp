// The profile store read against the platform's own private-profile reader:
// what a value means (quotes, blanks, hexadecimal, the 32-bit edges), what the
// store writes reads back through the platform as it was, and a long path is
// written where it names or not at all.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "e2e/inspect/inspect.h"
#include "e2e/vplatform/check.h"
#include "platform/platform.h"
#include "store/XRLIniFile.h"

namespace vplatform {

void CheckProfileStore(const std::string& scratch) {
  Group g("profile store against the platform's reader");
  auto& fs = platform::os().files();
  const std::string root = scratch + (scratch.back() == '\\' ? "" : "\\");
  const std::string file = root + "Meaning.ini";

  const std::vector<std::pair<std::string, std::string>> texts = {
      {"Q1", "\"\"x\"\""}, {"Q2", "\"q\""},   {"Q3", "'y'"}, {"Q4", "\" padded \""}, {"Q5", "   spaced   "},
      {"Q6", "\""},        {"Q7", "'a\""},    {"Q8", "\"\""}, {"Q9", "''"},          {"Q10", "\"lead"},
  };
  const std::vector<std::pair<std::string, std::string>> numbers = {
      {"H1", "-0x80000000"}, {"H2", "0xFFFFFFFF"}, {"H3", "-0xFFFFFFFF"}, {"H4", "0x7FFFFFFF"},
      {"H5", "-2147483648"}, {"H6", "0x80000000"}, {"H7", "-0x1"},        {"H8", "2147483647"},
  };
  std::string content = "[S]\r\n";
  for (const auto& [k, v] : texts) content += k + "=" + v + "\r\n";
  for (const auto& [k, v] : numbers) content += k + "=" + v + "\r\n";
  g.Expect(fs.ReplaceFile(file, content), "could not write " + file);
  store::TXRLIniFile ini(file);
  ini.Section = "S";
  for (const auto& [k, v] : texts) {
    std::string ours = ini.ReadString(k, "-"), theirs = inspect::PrivateProfileString(file, "S", k, "-");
    g.Expect(ours == theirs, k + "=" + v + " reads [" + ours + "], the platform [" + theirs + "]");
  }
  for (const auto& [k, v] : numbers) {
    int ours = ini.ReadInteger(k, 7), theirs = inspect::PrivateProfileInt(file, "S", k, 7);
    g.Expect(ours == theirs, k + "=" + v + " reads " + std::to_string(ours) + ", the platform " + std::to_string(theirs));
  }

  // What the store writes means to the platform what it meant to the store.
  const std::string written = root + "Written.ini";
  const std::vector<std::string> values = {"\"\"x\"\"", "'y'", " lead", "trail ", "\"", "'a\"", "plain", "\"q\""};
  store::TXRLIniFile out = store::TXRLIniFile::Fresh(written);
  out.Section = "S";
  for (std::size_t i = 0; i < values.size(); ++i) out.WriteString("V" + std::to_string(i), values[i]);
  g.Expect(out.UpdateFile(), "could not write " + written);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string theirs = inspect::PrivateProfileString(written, "S", "V" + std::to_string(i), "-");
    g.Expect(theirs == values[i], "[" + values[i] + "] written reads back as [" + theirs + "] through the platform");
  }

  // A path past 255 characters: written where it names, or not at all, never
  // to the path cut short.
  const std::string folder = root + std::string(150, 'f') + "\\";
  const std::string longPath = folder + std::string(120, 'n') + ".ini";
  fs.CreateFolders(folder);
  store::TXRLIniFile longIni = store::TXRLIniFile::Fresh(longPath);
  longIni.Section = "S";
  longIni.WriteInteger("V", 5);
  bool saved = longIni.UpdateFile();
  if (saved)
    g.Expect(inspect::PrivateProfileInt(longPath, "S", "V", 0) == 5, "the long path was saved but reads nothing");
  g.Expect(!fs.Exists(longPath.substr(0, 255)), "the file went to the path cut at 255 characters");
  std::printf("note profile store: a %zu-character path %s\n", longPath.size(),
              saved ? "is saved and read back" : "is refused by the platform; the save says so");
}

}  // namespace vplatform
