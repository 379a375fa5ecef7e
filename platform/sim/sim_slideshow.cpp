#include "platform/sim/sim_slideshow.h"

#include <cstdio>

#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_process.h"

namespace platform::sim {
namespace {

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string Hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%06X", v);
  return buf;
}

std::string Rect(const PointsRect& r) {
  return Num(r.left) + "," + Num(r.top) + " " + Num(r.width) + "x" + Num(r.height);
}

void Say(SimDesktop& d, const std::string& text) { d.trace().Add("slideshow", text); }

}  // namespace

// ---- the presenter's side ----

void StartSlideShowApp(SimDesktop& d, const std::string& frameClass) {
  SimSlideShowApp& app = d.slideShowApp;
  if (app.frame) return;
  SimProcess& p = d.CreateProcess("slideshow.exe", {});
  app.process = p.id();
  WindowSpec spec;
  spec.className = frameClass;
  spec.caption = "Slide Show Application";
  spec.bounds = d.options().primaryMonitor;
  spec.visible = true;
  app.frame = d.CreateWindowFor(p.id(), spec, nullptr);
  Say(d, "application started " + frameClass);
}

void QuitSlideShowApp(SimDesktop& d) {
  SimSlideShowApp& app = d.slideShowApp;
  if (!app.frame) return;
  EndSlideShow(d);
  d.DestroyWindow(app.frame);
  app.frame = {};
  app.slides = 0;
  Say(d, "application quit");
}

void OpenPresentation(SimDesktop& d, int slides) {
  d.slideShowApp.slides = slides;
  Say(d, "presentation open with " + std::to_string(slides) + " slides");
}

void RunSlideShow(SimDesktop& d, int position) {
  SimSlideShowApp& app = d.slideShowApp;
  if (!app.frame || app.slides <= 0) return;
  app.running = true;
  app.position = position;
  if (!app.showWindow) {
    WindowSpec spec;
    spec.className = "screenClass";
    spec.caption = "Slide Show";
    spec.bounds = d.options().primaryMonitor;
    spec.visible = true;
    app.showWindow = d.CreateWindowFor(app.process, spec, nullptr);
    d.SetForegroundRaw(app.showWindow);
  }
  Say(d, "show runs at slide " + std::to_string(position));
}

void EndSlideShow(SimDesktop& d) {
  SimSlideShowApp& app = d.slideShowApp;
  if (!app.running) return;
  app.running = false;
  app.position = 0;
  if (app.showWindow) d.DestroyWindow(app.showWindow);
  app.showWindow = {};
  Say(d, "show ended");
}

void PresenterGoesTo(SimDesktop& d, int position) {
  SimSlideShowApp& app = d.slideShowApp;
  if (!app.running) return;
  if (position > app.slides) return EndSlideShow(d);
  app.position = position < 1 ? 1 : position;
  Say(d, "show at slide " + std::to_string(app.position));
}

// ---- a program's automation ----

void SimSlideShowClient::Note(const std::string& text) { desktop_.trace().Add("automation", text); }

AutomationStatus SimSlideShowClient::Reach() {
  SimSlideShowApp& app = desktop_.slideShowApp;
  ++app.calls;
  if (!connectedTo_) return AutomationStatus::NotAvailable;
  // The application quit (or another one started) since: the objects are dead.
  if (connectedTo_ != app.frame || app.failing) return AutomationStatus::Failed;
  return AutomationStatus::Ok;
}

AutomationStatus SimSlideShowClient::ReachShow() {
  AutomationStatus s = Reach();
  if (s != AutomationStatus::Ok) return s;
  return desktop_.slideShowApp.running ? AutomationStatus::Ok : AutomationStatus::Failed;
}

AutomationStatus SimSlideShowClient::Connect() {
  SimSlideShowApp& app = desktop_.slideShowApp;
  ++app.calls;
  if (connectedTo_ && connectedTo_ == app.frame) return AutomationStatus::Ok;
  connectedTo_ = {};
  if (!app.frame || !app.publishes) return AutomationStatus::NotAvailable;
  connectedTo_ = app.frame;
  Note("connected");
  return AutomationStatus::Ok;
}

void SimSlideShowClient::Disconnect() {
  if (connectedTo_) Note("disconnected");
  connectedTo_ = {};
}

AutomationStatus SimSlideShowClient::ShowWindowCount(int& count) {
  AutomationStatus s = Reach();
  if (s == AutomationStatus::Ok) count = desktop_.slideShowApp.running ? 1 : 0;
  return s;
}

AutomationStatus SimSlideShowClient::ShowWindowRect(PointsRect& rect) {
  AutomationStatus s = ReachShow();
  if (s == AutomationStatus::Ok) rect = desktop_.slideShowApp.window;
  return s;
}

AutomationStatus SimSlideShowClient::CurrentShowPosition(int& position) {
  AutomationStatus s = ReachShow();
  if (s == AutomationStatus::Ok) position = desktop_.slideShowApp.position;
  return s;
}

AutomationStatus SimSlideShowClient::SlideCount(int& count) {
  AutomationStatus s = ReachShow();
  if (s == AutomationStatus::Ok) count = desktop_.slideShowApp.slides;
  return s;
}

AutomationStatus SimSlideShowClient::MasterSize(double& width, double& height) {
  AutomationStatus s = ReachShow();
  if (s != AutomationStatus::Ok) return s;
  width = desktop_.slideShowApp.masterWidth;
  height = desktop_.slideShowApp.masterHeight;
  return s;
}

AutomationStatus SimSlideShowClient::GotoSlide(int index, bool resetAnimation) {
  AutomationStatus s = ReachShow();
  if (s != AutomationStatus::Ok) return s;
  SimSlideShowApp& app = desktop_.slideShowApp;
  // The application refuses a slide it does not have.
  if (index < 1 || index > app.slides) {
    Note("GotoSlide " + std::to_string(index) + " refused");
    return AutomationStatus::Failed;
  }
  app.position = index;
  Note("GotoSlide " + std::to_string(index) + (resetAnimation ? " reset" : ""));
  return s;
}

AutomationStatus SimSlideShowClient::Next() {
  AutomationStatus s = ReachShow();
  if (s != AutomationStatus::Ok) return s;
  Note("Next");
  PresenterGoesTo(desktop_, desktop_.slideShowApp.position + 1);
  return s;
}

AutomationStatus SimSlideShowClient::Previous() {
  AutomationStatus s = ReachShow();
  if (s != AutomationStatus::Ok) return s;
  Note("Previous");
  PresenterGoesTo(desktop_, desktop_.slideShowApp.position - 1);
  return s;
}

AutomationStatus SimSlideShowClient::First() {
  AutomationStatus s = ReachShow();
  if (s != AutomationStatus::Ok) return s;
  Note("First");
  PresenterGoesTo(desktop_, 1);
  return s;
}

AutomationStatus SimSlideShowClient::Last() {
  AutomationStatus s = ReachShow();
  if (s != AutomationStatus::Ok) return s;
  Note("Last");
  PresenterGoesTo(desktop_, desktop_.slideShowApp.slides);
  return s;
}

AutomationStatus SimSlideShowClient::Exit() {
  AutomationStatus s = ReachShow();
  if (s != AutomationStatus::Ok) return s;
  Note("Exit");
  EndSlideShow(desktop_);
  return s;
}

AutomationStatus SimSlideShowClient::HasActivePresentation(bool& has) {
  AutomationStatus s = Reach();
  if (s == AutomationStatus::Ok) has = desktop_.slideShowApp.slides > 0;
  return s;
}

AutomationStatus SimSlideShowClient::RunActivePresentation() {
  AutomationStatus s = Reach();
  if (s != AutomationStatus::Ok) return s;
  if (desktop_.slideShowApp.slides <= 0) return AutomationStatus::Failed;
  Note("Run");
  RunSlideShow(desktop_, 1);
  return s;
}

AutomationStatus SimSlideShowClient::AddShape(int slide, int type, PointsRect where, const ShapeStyle& style) {
  AutomationStatus s = ReachShow();
  if (s != AutomationStatus::Ok) return s;
  SimSlideShowApp& app = desktop_.slideShowApp;
  if (slide < 1 || slide > app.slides) return AutomationStatus::Failed;
  SimSlideShape shape;
  shape.slide = slide;
  shape.kind = "shape";
  shape.autoShapeType = type;
  shape.where = where;
  shape.style = style;
  app.shapes.push_back(shape);
  Note("AddShape " + std::to_string(type) + " on slide " + std::to_string(slide) + " at " + Rect(where) + " line " +
       Num(style.lineWeight) + " " + Hex(style.lineColor) + " fill " + Hex(style.fillColor) +
       (style.fillTransparency ? " " + Num(*style.fillTransparency) : std::string(" default")));
  return s;
}

AutomationStatus SimSlideShowClient::AddTextbox(int slide, PointsRect where, std::string_view text, const TextStyle& style) {
  AutomationStatus s = ReachShow();
  if (s != AutomationStatus::Ok) return s;
  SimSlideShowApp& app = desktop_.slideShowApp;
  if (slide < 1 || slide > app.slides) return AutomationStatus::Failed;
  SimSlideShape shape;
  shape.slide = slide;
  shape.kind = "textbox";
  shape.where = where;
  shape.text = std::string(text);
  shape.fontName = std::string(style.fontName);
  shape.textStyle = style;
  shape.textStyle.fontName = {};
  app.shapes.push_back(shape);
  Note("AddTextbox on slide " + std::to_string(slide) + " at " + Rect(where) +
       (text.empty() ? std::string(" empty")
                     : " \"" + std::string(text) + "\" " + shape.fontName + " " + Num(style.size) + " " + Hex(style.color) +
                           (style.bold ? " bold" : "") + (style.italic ? " italic" : "") + (style.underline ? " underline" : "")));
  return s;
}

AutomationStatus SimSlideShowClient::AddPolyline(int slide, std::span<const PointF> points, double lineWeight,
                                                 std::uint32_t lineColor) {
  AutomationStatus s = ReachShow();
  if (s != AutomationStatus::Ok) return s;
  SimSlideShowApp& app = desktop_.slideShowApp;
  if (slide < 1 || slide > app.slides || points.size() < 2) return AutomationStatus::Failed;
  SimSlideShape shape;
  shape.slide = slide;
  shape.kind = "polyline";
  shape.points.assign(points.begin(), points.end());
  // A weight of 0 would leave the line invisible: it becomes 1 point.
  shape.lineWeight = lineWeight > 0 ? lineWeight : 1.0;
  shape.lineColor = lineColor;
  app.shapes.push_back(shape);
  Note("AddPolyline on slide " + std::to_string(slide) + " " + std::to_string(points.size()) + " points from " +
       Num(points.front().x) + "," + Num(points.front().y) + " weight " + Num(shape.lineWeight) + " " + Hex(lineColor));
  return s;
}

}  // namespace platform::sim
