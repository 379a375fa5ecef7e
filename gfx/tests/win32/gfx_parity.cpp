// Draws every parity scene twice under the platform, once with its GDI and
// once with the raster engine, and compares them pixel by pixel.
//
//   gfx_parity.exe [--hashes FILE] [NAME...]
//   gfx_parity.exe --try "SCRIPT"...     (scenes given on the command line)
//   gfx_parity.exe --try-file FILE       (one scene a line, for long studies)
//   --dump DIR also writes both pictures of every scene as DIR/NAME.gdi.bmp and
//   DIR/NAME.ours.bmp.
//
// Prints "ok parity NAME" or "FAIL parity NAME: why" per scene; a scene with a
// recorded difference passes while it differs by no more than its allowance.
// Pictures of a failing scene go to $VELMORA_TEST_OUTPUT. --hashes writes the
// hash of the platform's picture of every scene, one "NAME HASH" a line: the
// file the native tests hold the engine to. A full run also reads run-length
// compressed BMPs both ways. Exit code 0 when every scene passes.
#include <windows.h>
#undef TextOut
#undef DrawText

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/codecs/image_file.h"
#include "gfx/font/font_service.h"
#include "gfx/testing/bitmap_compare.h"
#include "gfx/testing/scene.h"
#include "gfx/testing/win32/gdi_scene.h"
#include "gfx/tests/win32/rle_bmp_check.h"

int main(int argc, char** argv) {
  using namespace gfx;
  using namespace gfx::testing;
  const char* hashPath = nullptr;
  std::string dumpDir;
  std::vector<std::string> only;
  std::vector<std::string> triedScripts;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--hashes") == 0 && i + 1 < argc) hashPath = argv[++i];
    else if (std::strcmp(argv[i], "--dump") == 0 && i + 1 < argc) dumpDir = argv[++i];
    else if (std::strcmp(argv[i], "--try") == 0 && i + 1 < argc) triedScripts.emplace_back(argv[++i]);
    else if (std::strcmp(argv[i], "--try-file") == 0 && i + 1 < argc) {
      std::ifstream in(argv[++i]);
      if (!in) {
        std::printf("FAIL parity: cannot read %s\n", argv[i]);
        return 2;
      }
      for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(" \t\r") != std::string::npos) triedScripts.push_back(line);
    }
    else only.emplace_back(argv[i]);
  }
  std::vector<std::string> triedNames;
  for (std::size_t k = 0; k < triedScripts.size(); ++k) triedNames.push_back("try" + std::to_string(k));
  std::vector<ParityScene> tried;
  for (std::size_t k = 0; k < triedScripts.size(); ++k)
    tried.push_back({triedNames[k].c_str(), triedScripts[k].c_str(), 0});
  const std::span<const ParityScene> scenes = tried.empty() ? ParityScenes() : std::span<const ParityScene>(tried);
  FILE* hashes = hashPath ? std::fopen(hashPath, "w") : nullptr;
  if (hashPath && !hashes) {
    std::printf("FAIL parity: cannot write %s\n", hashPath);
    return 2;
  }
  auto fonts = font::CreateFontService(96);
  const Bitmap background = SceneBackground();
  int failed = 0, passed = 0;
  for (const ParityScene& scene : scenes) {
    if (!only.empty() && std::find(only.begin(), only.end(), scene.name) == only.end()) continue;
    std::vector<SceneOp> ops;
    std::string error;
    Bitmap platform = background, ours = background;
    bool drawn = ParseScene(scene.script, ops, error) && DrawSceneWithGdi(ops, platform, error);
    if (drawn) {
      Canvas canvas(ours, fonts.get());
      drawn = DrawScene(ops, canvas, error);
    }
    if (!drawn) {
      std::printf("FAIL parity %s: %s\n", scene.name, error.c_str());
      ++failed;
      continue;
    }
    if (hashes) std::fprintf(hashes, "%s %016" PRIx64 "\n", scene.name, PictureHash(platform));
    if (!dumpDir.empty()) {
      const std::string base = dumpDir + "/" + scene.name;
      (void)codecs::WriteBmpFile(base + ".gdi.bmp", platform, {32});
      (void)codecs::WriteBmpFile(base + ".ours.bmp", ours, {32});
    }
    const CompareResult r = CompareBitmaps(ours, platform, std::string("parity-") + scene.name);
    if (r.differing <= scene.allowedDiff) {
      if (r.differing < scene.allowedDiff)
        std::printf("note parity %s differs by %d pixels, %d recorded\n", scene.name, r.differing,
                    scene.allowedDiff);
      std::printf("ok parity %s\n", scene.name);
      ++passed;
    } else {
      std::printf("FAIL parity %s: %d pixels differ (%d recorded), first at %d,%d\n", scene.name,
                  r.differing, scene.allowedDiff, r.firstDiff.x, r.firstDiff.y);
      ++failed;
    }
  }
  if (hashes) std::fclose(hashes);
  if (tried.empty() && only.empty()) failed += CheckRleBmpsAgainstThePlatform(passed);
  std::printf("parity: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
