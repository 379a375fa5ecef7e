// The device buttons' messages (0x464/0x465) and their repeat on the fast
// timer, on the program's tools and triggers: DeviceButtons with the
// program's DeviceButtonHost.
#pragma once
#include <cstdint>

namespace app {

// Ignored while the program closes (a button held then is let go by
// ReleaseDeviceButtons) and, for presses, while it starts.
void DeviceButtonMessage(bool down, std::int64_t code);
void DeviceButtonsTick();
// Before a profile loads: the triggers of the device's media buttons (104 and
// 106, hold mode) and of its swipe button (105, swipe mode), which the
// profile then binds; every other button is in click mode.
void PrepareDeviceButtonTriggers();
// Lets go of a held button at shutdown without firing it: the pointer and the
// mouse are freed.
void ReleaseDeviceButtons();

}  // namespace app
