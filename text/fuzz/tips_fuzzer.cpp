// Fuzz target: a tips file of any bytes gives tips that are each one line,
// not blank and not a comment, no more of them than the file has lines; the
// tips written back one a line read back the same; and whatever next-tip
// number Config.ini holds, the window picks a tip that exists.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "text/tips.h"

namespace {

void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "tips_fuzzer: %s [%.*s]\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view content(reinterpret_cast<const char*>(data), size);
  const auto tips = text::ParseTips(content);
  std::size_t lines = 1;
  for (char c : content) lines += c == '\n' || c == '\r';
  if (tips.size() > lines) Fail("more tips than lines", content);
  std::string written;
  for (const auto& tip : tips) {
    if (tip.find_first_of("\r\n") != std::string::npos) Fail("a tip spans lines", tip);
    if (tip.find_first_not_of(" \t") == std::string::npos) Fail("a blank tip", tip);
    if (tip.rfind("//", 0) == 0) Fail("a comment taken as a tip", tip);
    written += tip + "\r\n";
  }
  if (text::ParseTips(written) != tips) Fail("the tips written back read differently", content);
  // The first four bytes stand for the stored next-tip number.
  std::int32_t next = 0;
  std::memcpy(&next, data, size < sizeof next ? size : sizeof next);
  int shown = text::TipIndexFor(next, tips.size());
  if (tips.empty() ? shown != -1 : shown < 0 || static_cast<std::size_t>(shown) >= tips.size())
    Fail("the tip shown is not one of the tips", content);
  return 0;
}
