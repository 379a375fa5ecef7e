// Drawing scenes as data: a few drawing commands in one line of text, run by
// the raster engine here and by the platform's own GDI in the Windows parity
// program, so both can be compared pixel by pixel on the same background.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/canvas.h"

namespace gfx::testing {

inline constexpr int SceneWidth = 80;
inline constexpr int SceneHeight = 60;

// Every pixel different and every channel varying, so that a pixel drawn one
// place off, or a mix applied to the wrong operand, shows.
[[nodiscard]] Bitmap SceneBackground();
// The picture that blits and stretches copy from (41 x 31, odd on purpose).
[[nodiscard]] Bitmap SceneSource();

// One command: a verb and its arguments, numbers already read. Colours are
// written #RRGGBB and kept as Color; raster operations as hex or by name.
struct SceneOp {
  std::string verb;
  std::vector<long long> n;    // numeric arguments
  std::vector<std::string> w;  // word arguments (styles, modes), in order
  std::string text;            // the quoted text of `text`
};

// Parses "verb args; verb args; ...". Unknown verbs and malformed arguments
// fail with a message naming the command.
[[nodiscard]] bool ParseScene(std::string_view script, std::vector<SceneOp>& out, std::string& error);

// The pen, brush and the other settings a command list names, in the engine's
// terms; the Windows drawer translates the same ops to the platform's objects.
[[nodiscard]] bool DrawScene(std::span<const SceneOp> ops, Canvas& canvas, std::string& error);

// A recorded scene: its name, its commands and how many pixels may differ from
// the platform (0 for all but the differences recorded in the decision record).
struct ParityScene {
  const char* name;
  const char* script;
  int allowedDiff = 0;
};

[[nodiscard]] std::span<const ParityScene> ParityScenes();

// FNV-1a over the 24 colour bits of every pixel, row by row: how a picture is
// pinned in the file of the platform's results.
[[nodiscard]] std::uint64_t PictureHash(const Bitmap& b);

// That file ("NAME HEX" a line, as gfx_parity.exe --hashes writes it) by scene
// name; empty when it cannot be read.
[[nodiscard]] std::map<std::string, std::uint64_t> ReadPictureHashes(const std::string& path);

}  // namespace gfx::testing
