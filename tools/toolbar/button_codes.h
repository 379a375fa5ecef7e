// The event codes of toolbar buttons: toolbar n owns the block of 560 codes
// from 6561 + 560 n, laid out as 5 tabs of 8 rows of 14 columns, whatever part
// of the grid the toolbar shows.
#pragma once
#include "shared/event_codes.h"

namespace tools::toolbar {

inline constexpr int MaxToolbars = 100;  // numbers 0..99
inline constexpr int GridTabs = 5, GridRows = 8, GridCols = 14;
inline constexpr int ButtonsPerTab = GridRows * GridCols;     // 112
inline constexpr int ButtonsPerToolbar = GridTabs * ButtonsPerTab;  // 560
static_assert(ButtonsPerToolbar == shared::EvToolbarGroupSize);
static_assert(shared::EvToolbarFirst + MaxToolbars * ButtonsPerToolbar - 1 == shared::EvToolbarLast);

// A place on the grid.
struct GridPlace {
  int tab = 0, row = 0, col = 0;
  friend constexpr bool operator==(GridPlace, GridPlace) = default;
};

constexpr bool ValidToolbarNum(int n) { return n >= 0 && n < MaxToolbars; }
constexpr int FirstCodeOf(int toolbarNum) { return shared::EvToolbarFirst + ButtonsPerToolbar * toolbarNum; }
constexpr int ButtonCode(int toolbarNum, GridPlace p) {
  return FirstCodeOf(toolbarNum) + ButtonsPerTab * p.tab + GridCols * p.row + p.col;
}
constexpr bool IsToolbarButtonCode(int code) {
  return code >= shared::EvToolbarFirst && code <= shared::EvToolbarLast;
}
// The toolbar and place of a button code (only for toolbar button codes).
constexpr int ToolbarOfCode(int code) { return (code - shared::EvToolbarFirst) / ButtonsPerToolbar; }
constexpr GridPlace PlaceOfCode(int code) {
  int i = (code - shared::EvToolbarFirst) % ButtonsPerToolbar;
  return {i / ButtonsPerTab, i % ButtonsPerTab / GridCols, i % GridCols};
}

}  // namespace tools::toolbar
