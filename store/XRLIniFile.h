// TXRLIniFile: the INI file class of Config.ini and the profiles. Reads follow
// the Windows private-profile rules (section and key names compared without
// case, the first matching section and key win, values trimmed, one pair of
// enclosing quotes dropped); every read returns its default on any error and
// every write only changes the text in memory, quoting a value that would not
// read back as it was. The file is parsed once when opened and written once,
// whole, by UpdateFile, through a temporary file renamed over the old one.
// The store remembers which keys were read, so that a reader can keep the keys
// it does not know (UnreadKeys) and write them back.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace store {

class TXRLIniFile {
 public:
  // Reads the file if it exists; a missing or unreadable file is an empty one.
  explicit TXRLIniFile(std::string fileName);
  // Starts from nothing, whatever the file holds: for writers that recreate it.
  static TXRLIniFile Fresh(std::string fileName);
  static TXRLIniFile FromText(std::string fileName, std::string_view text);

  // The name as shown (at most 255 characters); reads and writes use the full path.
  std::string FileName;
  std::string Section;
  std::string KeyPrefix1, KeyPrefix2, KeyPrefix3;

  int ReadInteger(std::string_view name, int def) const;
  std::uint8_t ReadByte(std::string_view name, std::uint8_t def) const;
  double ReadFloat(std::string_view name, double def) const;
  std::string ReadString(std::string_view name, std::string_view def) const;
  bool ReadBool(std::string_view name, bool def) const;
  bool ValueExists(std::string_view name) const;
  // Keys of the current section that begin with `prefix` (without case) and
  // were not read since the file was opened, in file order, with the prefix
  // taken off; only the first of several equal keys counts, as for reads.
  std::vector<std::pair<std::string, std::string>> UnreadKeys(std::string_view prefix) const;
  // The key names of the current section in file order, the first of equal
  // keys only; valid until the next write.
  std::vector<std::string_view> KeyNames() const;

  void WriteInteger(std::string_view name, int value);
  void WriteFloat(std::string_view name, double value);
  void WriteString(std::string_view name, std::string_view value);
  void WriteBool(std::string_view name, bool value);

  // The whole file as Windows writes it ("[Section]" lines, "key=value", CRLF).
  std::string Text() const;
  // Writes Text() over the file; false (old file untouched) when that fails.
  [[nodiscard]] bool UpdateFile() const;

  const std::string& Path() const { return path_; }

  // Parsing helpers shared with other readers of the system's number formats.
  // Decimal within the 32-bit range; "$" or "0x" hexadecimal spells the 32-bit
  // pattern ("$FFFFFFFF" is -1) and a sign before it negates the pattern with
  // 32-bit wrap-around, as the platform's reader does.
  static std::optional<int> ParseInteger(std::string_view text);
  static std::optional<double> ParseFloat(std::string_view text);
  static std::string FormatFloat(double value);

 private:
  struct Entry {
    std::string key, value;
    mutable bool read = false;
  };
  struct Block {
    std::string name;
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> index;  // lower-case key -> first entry
    // Lower-case key -> first entry, sorted; made on the first UnreadKeys.
    mutable std::vector<std::pair<std::string, std::size_t>> sorted;
  };

  TXRLIniFile() = default;
  void Parse(std::string_view text);
  std::string EffectiveKey(std::string_view name) const;
  const std::string* Find(std::string_view name) const;
  // The block of the current section, or none; remembered while Section stays.
  const Block* CurrentBlock() const;

  std::string path_;
  std::vector<Block> blocks_;
  std::unordered_map<std::string, std::size_t> blockIndex_;  // lower-case section -> first block
  // Reads come by the thousand (a profile): the section's block is looked up
  // once per section, and keys are folded into one reused buffer.
  mutable std::string cachedSection_;
  mutable std::size_t cachedBlock_ = NoBlock;
  mutable bool cacheValid_ = false;
  mutable std::string scratch_;
  static constexpr std::size_t NoBlock = static_cast<std::size_t>(-1);
};

}  // namespace store
