// The slide-show application's automation on Windows: its published object
// model reached by late binding (IDispatch by member names) on the running
// application's object. Where the application is not installed or not
// running, Connect answers NotAvailable and nothing else is tried.
#pragma once
#include <memory>

#include "platform/slideshow_automation.h"

namespace platform::win32 {

class Win32SlideShow final : public SlideShowAutomation {
 public:
  Win32SlideShow();
  ~Win32SlideShow() override;

  AutomationStatus Connect() override;
  void Disconnect() override;
  AutomationStatus ShowWindowCount(int& count) override;
  AutomationStatus ShowWindowRect(PointsRect& rect) override;
  AutomationStatus CurrentShowPosition(int& position) override;
  AutomationStatus SlideCount(int& count) override;
  AutomationStatus MasterSize(double& width, double& height) override;
  AutomationStatus GotoSlide(int index, bool resetAnimation) override;
  AutomationStatus Next() override;
  AutomationStatus Previous() override;
  AutomationStatus First() override;
  AutomationStatus Last() override;
  AutomationStatus Exit() override;
  AutomationStatus HasActivePresentation(bool& has) override;
  AutomationStatus RunActivePresentation() override;
  AutomationStatus AddShape(int slide, int autoShapeType, PointsRect where, const ShapeStyle& style) override;
  AutomationStatus AddTextbox(int slide, PointsRect where, std::string_view text, const TextStyle& style) override;
  AutomationStatus AddPolyline(int slide, std::span<const PointF> points, double lineWeight,
                               std::uint32_t lineColor) override;

 private:
  struct Objects;
  std::unique_ptr<Objects> o_;
};

}  // namespace platform::win32
