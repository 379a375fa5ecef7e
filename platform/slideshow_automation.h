// The slide-show application's published automation, as narrow as the system
// needs it: whether a show runs and where, its position, the commands a
// presenter gives it, and shapes added to the current slide. Every call says
// how it went; nothing throws across it. An application that is absent, or
// whose automation fails, answers NotAvailable or Failed, and the caller does
// without. Sizes and positions are the application's points (1/72 inch);
// colours 0x00BBGGRR.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

enum class AutomationStatus {
  Ok,
  NotAvailable,  // the application is not running or publishes no automation
  Failed,        // a call went wrong (no such object, no show, an error of the application)
};

struct PointsRect {
  double left = 0, top = 0, width = 0, height = 0;
};

struct PointF {
  float x = 0, y = 0;
};

struct ShapeStyle {
  double lineWeight = 0;        // points
  std::uint32_t lineColor = 0;
  std::uint32_t fillColor = 0;
  std::optional<double> fillTransparency;  // 0 opaque .. 1 clear; none: the application's default
};

struct TextStyle {
  std::string_view fontName;
  double size = 0;              // points
  std::uint32_t color = 0;
  bool bold = false, italic = false, underline = false;
};

class SlideShowAutomation {
 public:
  virtual ~SlideShowAutomation() = default;

  // Connects to the running application unless connected already.
  virtual AutomationStatus Connect() = 0;
  // Lets go of every object of the application (shutdown).
  virtual void Disconnect() = 0;

  // The running shows; the calls below are about the first one's window, its
  // view and its presentation.
  virtual AutomationStatus ShowWindowCount(int& count) = 0;
  virtual AutomationStatus ShowWindowRect(PointsRect& rect) = 0;
  virtual AutomationStatus CurrentShowPosition(int& position) = 0;
  virtual AutomationStatus SlideCount(int& count) = 0;
  // The presentation's slide master: the slides' size.
  virtual AutomationStatus MasterSize(double& width, double& height) = 0;

  // The show's view.
  virtual AutomationStatus GotoSlide(int index, bool resetAnimation) = 0;
  virtual AutomationStatus Next() = 0;
  virtual AutomationStatus Previous() = 0;
  virtual AutomationStatus First() = 0;
  virtual AutomationStatus Last() = 0;
  virtual AutomationStatus Exit() = 0;

  // The application's active presentation (without a show running) and
  // starting its show.
  virtual AutomationStatus HasActivePresentation(bool& has) = 0;
  virtual AutomationStatus RunActivePresentation() = 0;

  // Shapes on a slide of the show's presentation (1-based).
  virtual AutomationStatus AddShape(int slide, int autoShapeType, PointsRect where, const ShapeStyle& style) = 0;
  // A horizontal text box at its top-left, sized to its text (no margins, no
  // word wrap); an empty text adds the box alone.
  virtual AutomationStatus AddTextbox(int slide, PointsRect where, std::string_view text, const TextStyle& style) = 0;
  // A polyline through the points; a line weight the application reports as
  // 0 afterwards is made 1 point, so the line shows.
  virtual AutomationStatus AddPolyline(int slide, std::span<const PointF> points, double lineWeight,
                                       std::uint32_t lineColor) = 0;
};

}  // namespace platform
