// Windows that show a picture of ours, and afterimages: what is left on the
// screen when a window goes leaving its picture. Internal to the backend.
#pragma once
#include <windows.h>

#include "gfx/bitmap.h"
#include "platform/types.h"

namespace platform::win32 {

// A 32-bit DIB of top-down rows: a gfx::Bitmap's own layout, so pixels move
// between the two without conversion.
BITMAPINFO TopDownInfo(int width, int height);

// Copies part of a bitmap (`source` in its own coordinates) to a device
// context at `to`.
void DrawBitmap(HDC dc, Point to, const gfx::Bitmap& bitmap, Rect source);

// The one window procedure asks first: paints a window from its picture,
// keeps it from being erased, and sets the window's own pointer. True when
// the message was answered here.
bool AnswerPictureMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
const gfx::Bitmap* PictureOf(HWND hwnd);
// The window's picture and pointer are forgotten as it goes.
void ForgetPicture(HWND hwnd);

// A picture left on the screen: a window that shows it, takes no input, never
// the focus, and goes at the next mouse button, wheel or key press anywhere
// (when the windows beneath would repaint), or when it is taken off. Placed
// just behind `above`, or on top of everything when that is null.
HWND LeaveAfterimage(Rect bounds, const gfx::Bitmap& picture, HWND above);
void RemoveAfterimage(HWND afterimage);

}  // namespace platform::win32
