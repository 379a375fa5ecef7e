// Media Center in full screen covers everything: tools that need the screen
// shrink it first (Alt+Enter, the taskbar hidden, its window one pixel in
// from the edges), and the taskbar comes back once Media Center moves again.
#pragma once

namespace toolwindow {

// Its render window's rectangle equals the primary monitor's.
bool MediaCenterFillsScreen();
void ShrinkMediaCenter();
// Every second: the taskbar hidden by the shrink comes back once the Media
// Center window has left the place the shrink gave it.
void RestoreTaskbar();

}  // namespace toolwindow
