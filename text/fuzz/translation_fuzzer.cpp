// Fuzz target: a translation file of any bytes is read, its font entries
// applied and texts translated and harvested, without a crash; the fonts stay
// within their limits, and the harvested file, read back as a translation
// file, translates every harvested text as the file it came from did.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/program_state.h"
#include "text/A_fonts.h"
#include "text/A_translate.h"

namespace {

void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "translation_fuzzer: %s [%.*s]\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

// A text a translation file can hold as a key: one line, no "=" in it, not a comment.
bool FitsAKey(std::string_view t) {
  return !t.empty() && t.find_first_of("=\r\n") == std::string_view::npos && t.rfind("//", 0) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One program for the process; each input ends with the table and the
  // harvest freed, as a fresh program has them.
  static base::ProgramState program;
  static base::ScopedProgram bind(program);
  std::string_view content(reinterpret_cast<const char*>(data), size);
  const text::TranslationTable table = text::ParseTranslation(content);
  text::SetTranslationTable(table);
  text::FontRecord font{"MS Sans Serif", 18};
  text::ApplyTranslatedFont(font);
  if (font.height > text::MaxDialogFontHeight || font.charset < 0 || font.charset > 255)
    Fail("a font outside its limits", font.face);
  text::Translate("Open|Open a profile");
  // The file's own text as texts to show, then harvested and written back.
  std::string_view shown = content.substr(0, 1024);
  text::Translate(shown);
  text::SetHarvestMode(true);
  text::Translate(shown);
  text::TranslationSection(content.substr(0, 64));
  const text::TranslationTable harvested = text::ParseTranslation(text::HarvestFileText());
  for (const std::string& t : text::HarvestList()) {
    if (!FitsAKey(t)) continue;
    auto was = table.find(t);
    auto now = harvested.find(t);
    if (now == harvested.end()) Fail("a harvested text is missing from the harvest file", t);
    if (now->second != (was == table.end() ? std::string() : was->second))
      Fail("a harvested text reads back with another translation", t);
  }
  text::SetHarvestMode(false);
  text::FreeTranslation();
  return 0;
}
