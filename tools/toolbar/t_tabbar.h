// TTabBarTool: a floating toolbar. It holds no tools itself: its buttons are
// the triggers of its block of button codes (its number's), each binding one
// tool as any event does. While it runs it shows the toolbar window; the
// button chosen there runs half a second after the toolbar has gone.
#pragma once
#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "tool/T_tool.h"

namespace tools::toolbar {

class TTabBarTool : public tool::TTool {
 public:
  static constexpr int Unassigned = INT_MAX;
  static constexpr int MaxTabs = 5, MaxRows = 8, MaxCols = 14;

  std::string_view ClassName() const override { return "TTabBarTool"; }
  tool::ToolPtr Clone() const override;
  void SaveSettings(store::TXRLIniFile& ini) override;
  void LoadSettings(store::TXRLIniFile& ini) override;
  void Configure() override;
  void DrawIcon(gfx::Bitmap& bitmap) override;
  void UpdateDescription() override;
  void Retrigger() override;
  void Start() override;
  void Stop() override;
  void ReleaseResources() override;
  void InitDefaults() override;

  // The number, taken on first need (the lowest free one, its block wiped of
  // what an earlier toolbar left there); Unassigned when all 100 are in use
  // (the user was told).
  int EnsureToolbarNum();
  int FirstButtonCode() const;  // 6561 + 560 ToolbarNum; 0 while unassigned
  int LastButtonCode() const;   // first + 559; 0 while unassigned
  bool HasNumber() const { return ToolbarNum != Unassigned; }
  // The counts within their ranges (rows 1..8, columns 1..14, tabs 1..5) and
  // the active tab within the tabs.
  void ClampCounts();

  int ToolbarNum = Unassigned;
  int NumRows = 1;
  int NumCols = 8;
  int NumTabs = 1;
  int ActiveTab = 0;
  std::array<std::string, MaxTabs> TabNames;
  std::uint8_t Location = 7;  // at the cursor
  std::uint8_t ButtonSize = 0;
  bool AutoSelect = false;
  bool KeepCursorOnToolbar = true;
  tool::ToolId SelectedTool = 0;  // picked on the toolbar, run when it ends

 private:
  // The lowest free number with its block wiped; false when none is free.
  bool TakeFreshNumber();
};

}  // namespace tools::toolbar
