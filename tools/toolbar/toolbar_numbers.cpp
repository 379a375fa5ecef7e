#include "tools/toolbar/toolbar_numbers.h"

#include "forms/A_msg.h"
#include "text/A_translate.h"
#include "tools/toolbar/button_codes.h"
#include "tools/toolbar/toolbar_state.h"

namespace tools::toolbar {

bool NumberInUse(int n) { return ValidToolbarNum(n) && State().numbersInUse.test(static_cast<std::size_t>(n)); }

bool ClaimNumber(int n) {
  if (!ValidToolbarNum(n) || NumberInUse(n)) return false;
  State().numbersInUse.set(static_cast<std::size_t>(n));
  return true;
}

int TakeLowestFreeNumber() {
  for (int n = 0; n < MaxToolbars; ++n)
    if (ClaimNumber(n)) return n;
  return -1;
}

void ReleaseNumber(int n) {
  if (ValidToolbarNum(n)) State().numbersInUse.reset(static_cast<std::size_t>(n));
}

bool ToolbarNumberAvailable() {
  for (int n = 0; n < MaxToolbars; ++n)
    if (!NumberInUse(n)) return true;
  return false;
}

void SayNoToolbarNumberLeft() {
  forms::ShowMessage(text::Translate("All 100 toolbars are in use. Delete a toolbar before you make another one."));
}

}  // namespace tools::toolbar
