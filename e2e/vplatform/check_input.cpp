// Input synthesis and the clipboard where they run: the scan codes the
// platform's keyboard layout gives the keys the tools send (the simulated
// desktop types with the US layout's), and the clipboard's text read back.
#include <cstdio>
#include <string>

#include "e2e/vplatform/check.h"
#include "platform/platform.h"
#include "platform/scan_codes.h"
#include "shared/key_table.h"

namespace vplatform {

void CheckInputAndClipboard() {
  {
    Group g("platform scan codes of the key table");
    auto& input = platform::os().input();
    std::string differ;
    auto compare = [&](std::uint8_t vk) {
      std::uint16_t got = input.ScanCode(vk), want = platform::UsLayoutScanCode(vk);
      if (got == want) return;
      // Wine takes Print Screen's code from the X keyboard (E0 37, without
      // its prefix); Windows' US layout answers 0x54 (docs/decisions/0010).
      if (vk == 0x2C && got == 0x37) return;
      char text[48];
      std::snprintf(text, sizeof text, " %02X:%02X/%02X", vk, got, want);
      differ += text;
    };
    for (std::uint8_t vk : {0x10, 0x11, 0x12, 0x5B}) compare(vk);
    for (const shared::KeycodeRec& row : shared::KeyTable)
      if (row.VirtualKey) compare(row.VirtualKey);
    g.Expect(differ.empty(), "virtual key: platform/table" + differ);
  }
  {
    Group g("platform clipboard");
    auto& clip = platform::os().clipboard();
    std::string long_(3000, 'x');
    for (const std::string& text : {std::string("Velmora = clip; [text]"), long_, std::string()}) {
      g.Expect(clip.SetText(text), "the text could not be stored");
      auto back = clip.Text();
      g.Expect(back && *back == text, "the clipboard gives back " + (back ? "\"" + back->substr(0, 40) + "\"" : "no text"));
    }
  }
}

}  // namespace vplatform
