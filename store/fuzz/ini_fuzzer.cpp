// Fuzz target: the INI store of Config.ini and the profiles. Any bytes read as
// a file; the text the store writes for it reads back to the same text and the
// same values (nothing read from a file is lost by saving it); and values
// written through the store, under names its callers use, read back as written,
// also after a save and a new read.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/strings.h"
#include "store/XRLIniFile.h"

namespace {

using store::TXRLIniFile;

void Fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "ini_fuzzer: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// The sections and keys of a text the store wrote: "[name]" lines, then
// "key=value" lines, each ending in CRLF, sections apart by an empty line.
std::vector<std::pair<std::string, std::string>> NamesIn(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> names;
  std::string section;
  while (!text.empty()) {
    std::size_t end = text.find("\r\n");
    if (end == std::string_view::npos) Fail("a written line lacks its CRLF", text);
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 2);
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      section.assign(line.substr(1, line.size() - 2));
    } else {
      std::size_t eq = line.find('=');
      if (eq == std::string_view::npos) Fail("a written key line has no '='", line);
      names.emplace_back(section, std::string(line.substr(0, eq)));
    }
  }
  return names;
}

// Every typed read of one key agrees between two files.
void SameReads(TXRLIniFile& a, TXRLIniFile& b, const std::string& section, const std::string& key) {
  a.Section = b.Section = section;
  if (a.ReadString(key, "\x01") != b.ReadString(key, "\x01")) Fail("a string changed on save", key);
  if (a.ReadInteger(key, -7) != b.ReadInteger(key, -7)) Fail("an integer changed on save", key);
  if (a.ReadByte(key, 7) != b.ReadByte(key, 7)) Fail("a byte changed on save", key);
  if (a.ReadBool(key, true) != b.ReadBool(key, true)) Fail("a boolean changed on save", key);
  double fa = a.ReadFloat(key, 0.5), fb = b.ReadFloat(key, 0.5);
  if (fa != fb) Fail("a float changed on save", key);
}

// Reads the input from its end for the writes: names from a small alphabet
// (callers write fixed key names with an entry number in front), any value.
class Tail {
 public:
  explicit Tail(std::string_view data) : data_(data) {}
  bool empty() const { return data_.empty(); }
  std::uint8_t Byte() {
    if (data_.empty()) return 0;
    std::uint8_t b = static_cast<std::uint8_t>(data_.back());
    data_.remove_suffix(1);
    return b;
  }
  std::string Name() {
    static constexpr char Alphabet[] = "0123456789_#ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string s;
    for (int n = 1 + Byte() % 8; n > 0; --n) s += Alphabet[Byte() % (sizeof Alphabet - 1)];
    return s;
  }
  std::string Value() {
    std::string s;
    for (int n = Byte() % 24; n > 0 && !data_.empty(); --n) s += static_cast<char>(Byte());
    return s;
  }

 private:
  std::string_view data_;
};

void CheckWrites(std::string_view data, TXRLIniFile& ini) {
  static const char* const Sections[] = {"Triggers", "Trigger Count", "#H", "#C", "other section"};
  Tail tail(data);
  struct Written {
    std::string section, key, value;
  };
  std::vector<Written> written;
  for (int i = 0; i < 6 && !tail.empty(); ++i) {
    Written w{Sections[tail.Byte() % 5], tail.Name(), tail.Value()};
    ini.Section = w.section;
    ini.KeyPrefix1 = tail.Byte() % 2 ? tail.Name() + "__" : "";
    w.key = ini.KeyPrefix1 + w.key;
    switch (tail.Byte() % 3) {
      case 0:
        ini.WriteString(w.key.substr(ini.KeyPrefix1.size()), w.value);
        // The one cut of a value: a line break (LF or CR LF) would end the entry.
        if (std::size_t lf = w.value.find('\n'); lf != std::string::npos)
          w.value.erase(lf > 0 && w.value[lf - 1] == '\r' ? lf - 1 : lf);
        break;
      case 1: {
        std::uint32_t bits = 0;
        for (int b = 0; b < 4; ++b) bits = bits << 8 | tail.Byte();
        int v = static_cast<int>(bits);
        ini.WriteInteger(w.key.substr(ini.KeyPrefix1.size()), v);
        if (ini.ReadInteger(w.key.substr(ini.KeyPrefix1.size()), v ^ 1) != v) Fail("an integer does not read back", w.key);
        w.value = std::to_string(v);
        break;
      }
      default: {
        std::uint64_t bits = 0;
        for (int b = 0; b < 8; ++b) bits = bits << 8 | tail.Byte();
        double d = std::bit_cast<double>(bits);
        ini.WriteFloat(w.key.substr(ini.KeyPrefix1.size()), d);
        // Fifteen digits are kept: the text, not the double, is what must be stable.
        w.value = TXRLIniFile::FormatFloat(d);
        if (auto back = TXRLIniFile::ParseFloat(w.value); back && TXRLIniFile::FormatFloat(*back) != w.value)
          Fail("a float's text changes when read and written again", w.value);
        break;
      }
    }
    ini.KeyPrefix1.clear();
    // A later write of the same name replaces the earlier one.
    std::erase_if(written, [&](const Written& e) {
      return base::SameText(e.section, w.section) && base::SameText(e.key, w.key);
    });
    written.push_back(std::move(w));
  }
  TXRLIniFile reread = TXRLIniFile::FromText("b.ini", ini.Text());
  for (const Written& w : written) {
    ini.Section = reread.Section = w.section;
    if (ini.ReadString(w.key, "\x01") != w.value) Fail("a written value does not read back", w.key);
    if (reread.ReadString(w.key, "\x01") != w.value) Fail("a written value does not survive a save", w.key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  TXRLIniFile read = TXRLIniFile::FromText("a.ini", text);
  std::string saved = read.Text();
  TXRLIniFile again = TXRLIniFile::FromText("a.ini", saved);
  if (again.Text() != saved) Fail("a saved file does not read back as saved", saved);
  for (const auto& [section, key] : NamesIn(saved)) SameReads(read, again, section, key);
  CheckWrites(text, again);
  return 0;
}
