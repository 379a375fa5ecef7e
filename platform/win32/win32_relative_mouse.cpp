#include "platform/win32/win32_relative_mouse.h"

#define DIRECTINPUT_VERSION 0x0800
#include <windows.h>
#include <dinput.h>

#include "platform/win32/win32_handles.h"

namespace platform::win32 {
namespace {

using CreateFunction = HRESULT(WINAPI*)(HINSTANCE, DWORD, REFIID, LPVOID*, LPUNKNOWN);

IDirectInput8A* Input(void* p) { return static_cast<IDirectInput8A*>(p); }
IDirectInputDevice8A* Device(void* p) { return static_cast<IDirectInputDevice8A*>(p); }

}  // namespace

Win32RelativeMouse::~Win32RelativeMouse() {
  ReleaseDevice();
  if (input_) Input(input_)->Release();
  if (library_) FreeLibrary(static_cast<HMODULE>(library_));
}

void Win32RelativeMouse::ReleaseDevice() {
  running_ = false;
  if (!device_) return;
  Device(device_)->Unacquire();
  Device(device_)->Release();
  device_ = nullptr;
}

bool Win32RelativeMouse::Open(WindowHandle owner) {
  if (running_) return true;
  // What an earlier start left is let go: each start begins afresh.
  ReleaseDevice();
  if (input_) Input(input_)->Release();
  input_ = nullptr;
  if (!library_) library_ = LoadLibraryA("dinput8.dll");
  if (!library_) return false;
  auto create = reinterpret_cast<CreateFunction>(
      reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library_), "DirectInput8Create")));
  if (!create) return false;
  IDirectInput8A* input = nullptr;
  if (FAILED(create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8A,
                    reinterpret_cast<void**>(&input), nullptr)) ||
      !input)
    return false;
  input_ = input;
  IDirectInputDevice8A* device = nullptr;
  if (FAILED(input->CreateDevice(GUID_SysMouse, &device, nullptr)) || !device) return false;
  device_ = device;
  DIMOUSESTATE state{};
  if (FAILED(device->SetDataFormat(&c_dfDIMouse)) ||
      FAILED(device->SetCooperativeLevel(ToHwnd(owner), DISCL_NONEXCLUSIVE | DISCL_BACKGROUND)) ||
      FAILED(device->Acquire()) || FAILED(device->GetDeviceState(sizeof state, &state))) {
    ReleaseDevice();
    return false;
  }
  running_ = true;
  return true;
}

void Win32RelativeMouse::Close() { ReleaseDevice(); }

std::optional<Point> Win32RelativeMouse::Read() {
  if (!running_) return std::nullopt;
  DIMOUSESTATE state{};
  if (FAILED(Device(device_)->GetDeviceState(sizeof state, &state))) return std::nullopt;
  return Point{static_cast<int>(state.lX), static_cast<int>(state.lY)};
}

}  // namespace platform::win32
