// What the configuration window and the state events ask of the program they
// run in. The program implements it (app/) and sets it into the config room's
// state before the forms open.
#pragma once

namespace config {

class ConfigHost {
 public:
  virtual ~ConfigHost() = default;
  // State event 6 (shutdown): the remote-device library ends.
  virtual void TerminateRemote() = 0;
  // The tool palette's preferences changed: with ShowToolPalette the window
  // makes room for the palette or gives it back, with ShowMCETools the
  // palette's tabs are rebuilt.
  virtual void ToolPaletteChanged() = 0;
};

}  // namespace config
