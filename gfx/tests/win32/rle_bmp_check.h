// Run-length compressed BMPs decoded by the platform's GDI and by our reader.
#pragma once

namespace gfx::testing {

// Prints "ok parity NAME" or "FAIL parity NAME: why" per picture; returns the
// number that failed.
int CheckRleBmpsAgainstThePlatform(int& passed);

}  // namespace gfx::testing
