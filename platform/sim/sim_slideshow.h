// The slide-show application on the simulated desktop: a fake with a frame
// window, an open presentation of some slides, a show that runs in a window
// of its own and changes slides, and the shapes programs add to its slides.
// Tests and scripts drive it as the presenter would (start, open, run, go to a
// slide, end, quit) and can make its automation absent or failing; programs
// reach it through platform::SlideShowAutomation, as the real one's
// published automation.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/slideshow_automation.h"
#include "platform/types.h"

namespace platform::sim {

class SimDesktop;

// One shape a program added, as the application keeps it.
struct SimSlideShape {
  int slide = 0;
  std::string kind;  // "shape", "textbox", "polyline"
  int autoShapeType = 0;
  PointsRect where;
  ShapeStyle style;
  std::string text, fontName;
  TextStyle textStyle;  // its fontName is not kept (see fontName)
  std::vector<PointF> points;
  double lineWeight = 0;
  std::uint32_t lineColor = 0;
};

struct SimSlideShowApp {
  WindowHandle frame;         // the application's main window; none: it is not running
  WindowHandle showWindow;    // the running show's window
  int process = -1;
  bool publishes = true;      // false: no automation to connect to
  bool failing = false;       // every call fails, as with a broken installation
  int slides = 0;             // the active presentation's slides; 0: none open
  bool running = false;       // its show runs
  int position = 0;           // the show's current position
  PointsRect window{0, 0, 768, 576};  // the show's window, points
  double masterWidth = 720, masterHeight = 540;
  std::vector<SimSlideShape> shapes;
  int calls = 0;              // every automation call any program made
};

// What the presenter does with the application (scripts and tests).
void StartSlideShowApp(SimDesktop& desktop, const std::string& frameClass = "PP12FrameClass");
void QuitSlideShowApp(SimDesktop& desktop);
void OpenPresentation(SimDesktop& desktop, int slides);
// The show starts at a slide (or ends) in a window over the primary monitor.
void RunSlideShow(SimDesktop& desktop, int position);
void EndSlideShow(SimDesktop& desktop);
// The presenter goes to a slide with the keyboard; past the last one the show ends.
void PresenterGoesTo(SimDesktop& desktop, int position);

// One program's connection to the application.
class SimSlideShowClient final : public SlideShowAutomation {
 public:
  SimSlideShowClient(SimDesktop& desktop, int process) : desktop_(desktop), process_(process) {}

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
  // Counts the call; Ok when connected to a running application that answers.
  AutomationStatus Reach();
  // Reach, and a show must run.
  AutomationStatus ReachShow();
  void Note(const std::string& text);

  SimDesktop& desktop_;
  int process_;
  WindowHandle connectedTo_;  // the frame of the application connected to
};

}  // namespace platform::sim
