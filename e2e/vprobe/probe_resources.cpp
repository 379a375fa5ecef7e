// Resources of a program file, loaded by name as the system loads them.
#include <cstdio>
#include <cstdlib>

#include "e2e/vprobe/probe.h"
#include "e2e/inspect/inspect.h"

namespace vprobe {

// resource PROGRAM bitmap|cursor|icon NAME [SIZE]: prints "WxH" (and
// " hotspot X,Y" for cursors, " pixels SUM" for bitmaps: FNV-1a of the
// pixels' red, green and blue, rows top-down, in hexadecimal), or "missing".
int Resource(const Args& a) {
  using inspect::ResourceKind;
  ResourceKind kind;
  if (a[1] == "bitmap") kind = ResourceKind::Bitmap;
  else if (a[1] == "cursor") kind = ResourceKind::Cursor;
  else if (a[1] == "icon") kind = ResourceKind::Icon;
  else return 2;
  const int size = a.size() > 3 ? std::atoi(a[3].c_str()) : 0;
  auto r = inspect::LoadProgramResource(a[0], kind, a[2], size);
  if (!r) {
    std::printf("missing\n");
    return 1;
  }
  std::printf("%dx%d", r->width, r->height);
  if (kind == ResourceKind::Cursor) std::printf(" hotspot %d,%d", r->hotspotX, r->hotspotY);
  if (kind == ResourceKind::Bitmap) std::printf(" pixels %08x", static_cast<unsigned>(r->pixelSum));
  std::printf("\n");
  return 0;
}

// manifest PROGRAM: the DPI awareness the program's manifest declares, or "none".
int Manifest(const Args& a) {
  auto text = inspect::ProgramManifest(a[0]);
  if (!text) {
    std::printf("none\n");
    return 1;
  }
  const std::string open = "<dpiAwareness", close = "</dpiAwareness>";
  auto at = text->find(open);
  auto start = at == std::string::npos ? at : text->find('>', at);
  auto end = start == std::string::npos ? start : text->find(close, start);
  if (end == std::string::npos) {
    std::printf("no dpiAwareness\n");
    return 1;
  }
  std::printf("%s\n", text->substr(start + 1, end - start - 1).c_str());
  return 0;
}

}  // namespace vprobe
