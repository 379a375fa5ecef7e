// vrecord32.exe: the probe's recording window in a 32-bit process, so that
// the harness can put a 32-bit program in front of the hooks.
//   vrecord32.exe target-window CLASS LOGFILE SECONDS [LEFT TOP RIGHT BOTTOM]
#include <cstdlib>
#include <string>

#include "e2e/inspect/inspect.h"

int main(int argc, char** argv) {
  if (argc != 5 && argc != 9) return 2;
  if (std::string(argv[1]) != "target-window") return 2;
  platform::Rect r{0, 0, 800, 700};
  if (argc == 9) r = {std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8])};
  if (r.Width() <= 0 || r.Height() <= 0) return 2;
  return inspect::RunRecordingWindow(argv[2], r, argv[3], std::atof(argv[4])) ? 0 : 1;
}
