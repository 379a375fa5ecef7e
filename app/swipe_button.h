// The device's swipe button: while it is held, the mouse's relative motion
// (the pointer frozen) is summed into a direction, shown as an arrow from the
// working monitor's centre; at the release the direction's event is reported
// (command 104). Held a second without an arrow, a chooser shows the eight
// directions instead, and the swipe goes on in it. After the second change of
// direction the summed motion is held on a circle, so that turning the mouse
// keeps a direction at every sample. The program is reached through
// SwipeButtonHost.
#pragma once
#include <optional>

#include "platform/types.h"
#include "shared/globtr_types.h"

namespace app {

class SwipeButtonHost {
 public:
  virtual ~SwipeButtonHost() = default;
  virtual bool AnyToolActive() = 0;
  // The capture services: relative reader on and the pointer frozen, or false.
  virtual bool StartCapture() = 0;
  virtual void StopCapture() = 0;
  virtual bool CaptureRunning() = 0;
  virtual std::optional<platform::Point> ReadRelativeMotion() = 0;
  virtual bool GestureTrail() = 0;
  virtual bool MediaCenterFillsScreen() = 0;
  virtual void ShrinkMediaCenter() = 0;
  // The arrow of a direction from the working monitor's centre; drawn again
  // it is erased.
  virtual void InvertArrow(int direction) = 0;
  virtual void ShowChooser() = 0;
  virtual void ShowChooserDirection(int direction) = 0;
  virtual void CloseChooser() = 0;
  // Command 104 with the direction's event code.
  virtual void Report(int direction) = 0;
  // What the user is told: no relative reader, or a tap that found nothing.
  virtual void ShowUnavailable() = 0;
  virtual void ShowHint() = 0;
};

class SwipeButton {
 public:
  static constexpr int Threshold = 400;
  static constexpr int Radius = 410;
  static constexpr platform::Tick ChooserDelay = 1000;

  explicit SwipeButton(SwipeButtonHost& host) : host_(host) {}
  void Down(platform::Tick now);
  // Every 50 ms while the button is the pressed one.
  void Tick(platform::Tick now);
  void Up();
  // Shutdown: the capture ends and the arrow or chooser goes, nothing is reported.
  void Abandon();
  bool Sampling() const { return sampling_; }

 private:
  void Sample();
  void End(bool report);

  SwipeButtonHost& host_;
  bool sampling_ = false;
  shared::Point32 point_{0, 0};  // the summed motion, from the origin (0, 0)
  int dir_ = 0;                  // the last sample's direction (0: none)
  int prevDir_ = 0;              // the direction last acted upon
  int turns_ = 0;
  int arrow_ = 0;                // the direction of the arrow on the screen (0: none)
  bool chooserShown_ = false;
  platform::Tick chooserDue_ = 0;
};

}  // namespace app
