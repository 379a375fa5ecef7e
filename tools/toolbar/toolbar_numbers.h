// The pool of toolbar numbers 0..99: each live toolbar holds one, and with it
// the block of button codes of that number.
#pragma once

namespace tools::toolbar {

bool NumberInUse(int n);
// Marks a number read from a profile as used; false (nothing marked) when it
// is outside 0..99 or another toolbar holds it already.
[[nodiscard]] bool ClaimNumber(int n);
// The lowest free number, marked used; -1 when all 100 are in use.
int TakeLowestFreeNumber();
void ReleaseNumber(int n);
// Whether a new toolbar could get a number; the editor asks before it makes,
// copies or drags one. When none is free the user is told why.
bool ToolbarNumberAvailable();
void SayNoToolbarNumberLeft();

}  // namespace tools::toolbar
