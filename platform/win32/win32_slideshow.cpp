#include "platform/win32/win32_slideshow.h"

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <vector>

#include "platform/win32/win32_dispatch.h"

namespace platform::win32 {

// The application's object and whether this thread joined COM for it.
struct Win32SlideShow::Objects {
  Dispatch application;
  bool comJoined = false;
};

namespace {

constexpr wchar_t ProgId[] = L"PowerPoint.Application";
constexpr long MsoTrue = -1, MsoFalse = 0;
constexpr long HorizontalText = 1;  // msoTextOrientationHorizontal

AutomationStatus Status(HRESULT hr) { return SUCCEEDED(hr) ? AutomationStatus::Ok : AutomationStatus::Failed; }

Variant Flag(bool on) { return Variant::Int(on ? MsoTrue : MsoFalse); }

}  // namespace

Win32SlideShow::Win32SlideShow() : o_(std::make_unique<Objects>()) {}

Win32SlideShow::~Win32SlideShow() {
  Disconnect();
  if (o_->comJoined) CoUninitialize();
}

AutomationStatus Win32SlideShow::Connect() {
  if (o_->application) {
    // A connection to an application that has quit since answers nothing:
    // let it go and look for a running one again.
    Variant name;
    if (SUCCEEDED(o_->application.Call(L"Name", {}, &name))) return AutomationStatus::Ok;
    o_->application.Reset();
  }
  if (!o_->comJoined) {
    HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Joined now, or earlier by someone else in another mode: either way usable.
    o_->comJoined = hr == S_OK || hr == S_FALSE;
    if (FAILED(hr) && hr != RPC_E_CHANGED_MODE) return AutomationStatus::NotAvailable;
  }
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(ProgId, &clsid))) return AutomationStatus::NotAvailable;
  IUnknown* running = nullptr;
  if (FAILED(GetActiveObject(clsid, nullptr, &running)) || !running) return AutomationStatus::NotAvailable;
  IDispatch* d = nullptr;
  HRESULT hr = running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&d));
  running->Release();
  if (FAILED(hr) || !d) return AutomationStatus::NotAvailable;
  o_->application = Dispatch(d);
  return AutomationStatus::Ok;
}

void Win32SlideShow::Disconnect() { o_->application.Reset(); }

namespace {

// The first show window of a connected application, or none.
Dispatch FirstShowWindow(const Dispatch& app) {
  Dispatch windows = app.Object(L"SlideShowWindows");
  Variant one = Variant::Int(1);
  return windows.Object(L"Item", {one.get()});
}

Dispatch ShowView(const Dispatch& app) { return FirstShowWindow(app).Object(L"View"); }

Dispatch ShowSlide(const Dispatch& app, int index) {
  Dispatch slides = FirstShowWindow(app).Object(L"Presentation").Object(L"Slides");
  Variant n = Variant::Int(index);
  return slides.Object(L"Item", {n.get()});
}

AutomationStatus ViewCall(const Dispatch& app, const wchar_t* name) {
  if (!app) return AutomationStatus::NotAvailable;
  Dispatch view = ShowView(app);
  if (!view) return AutomationStatus::Failed;
  return Status(view.Call(name, {}, nullptr));
}

}  // namespace

AutomationStatus Win32SlideShow::ShowWindowCount(int& count) {
  if (!o_->application) return AutomationStatus::NotAvailable;
  double n = 0;
  HRESULT hr = o_->application.Object(L"SlideShowWindows").Number(L"Count", n);
  if (SUCCEEDED(hr)) count = static_cast<int>(n);
  return Status(hr);
}

AutomationStatus Win32SlideShow::ShowWindowRect(PointsRect& rect) {
  if (!o_->application) return AutomationStatus::NotAvailable;
  Dispatch w = FirstShowWindow(o_->application);
  PointsRect r;
  HRESULT hr = w.Number(L"Left", r.left);
  if (SUCCEEDED(hr)) hr = w.Number(L"Top", r.top);
  if (SUCCEEDED(hr)) hr = w.Number(L"Width", r.width);
  if (SUCCEEDED(hr)) hr = w.Number(L"Height", r.height);
  if (SUCCEEDED(hr)) rect = r;
  return Status(hr);
}

AutomationStatus Win32SlideShow::CurrentShowPosition(int& position) {
  if (!o_->application) return AutomationStatus::NotAvailable;
  double n = 0;
  HRESULT hr = ShowView(o_->application).Number(L"CurrentShowPosition", n);
  if (SUCCEEDED(hr)) position = static_cast<int>(n);
  return Status(hr);
}

AutomationStatus Win32SlideShow::SlideCount(int& count) {
  if (!o_->application) return AutomationStatus::NotAvailable;
  double n = 0;
  HRESULT hr = FirstShowWindow(o_->application).Object(L"Presentation").Object(L"Slides").Number(L"Count", n);
  if (SUCCEEDED(hr)) count = static_cast<int>(n);
  return Status(hr);
}

AutomationStatus Win32SlideShow::MasterSize(double& width, double& height) {
  if (!o_->application) return AutomationStatus::NotAvailable;
  Dispatch master = FirstShowWindow(o_->application).Object(L"Presentation").Object(L"SlideMaster");
  double w = 0, h = 0;
  HRESULT hr = master.Number(L"Width", w);
  if (SUCCEEDED(hr)) hr = master.Number(L"Height", h);
  if (SUCCEEDED(hr)) {
    width = w;
    height = h;
  }
  return Status(hr);
}

AutomationStatus Win32SlideShow::GotoSlide(int index, bool resetAnimation) {
  if (!o_->application) return AutomationStatus::NotAvailable;
  Dispatch view = ShowView(o_->application);
  if (!view) return AutomationStatus::Failed;
  Variant n = Variant::Int(index), reset = Flag(resetAnimation);
  return Status(view.Call(L"GotoSlide", {n.get(), reset.get()}, nullptr));
}

AutomationStatus Win32SlideShow::Next() { return ViewCall(o_->application, L"Next"); }
AutomationStatus Win32SlideShow::Previous() { return ViewCall(o_->application, L"Previous"); }
AutomationStatus Win32SlideShow::First() { return ViewCall(o_->application, L"First"); }
AutomationStatus Win32SlideShow::Last() { return ViewCall(o_->application, L"Last"); }
AutomationStatus Win32SlideShow::Exit() { return ViewCall(o_->application, L"Exit"); }

AutomationStatus Win32SlideShow::HasActivePresentation(bool& has) {
  if (!o_->application) return AutomationStatus::NotAvailable;
  double n = 0;
  HRESULT hr = o_->application.Object(L"Presentations").Number(L"Count", n);
  if (FAILED(hr)) return AutomationStatus::Failed;
  // Presentations may be open without a window; the active one is the one asked for.
  has = n > 0 && static_cast<bool>(o_->application.Object(L"ActivePresentation"));
  return AutomationStatus::Ok;
}

AutomationStatus Win32SlideShow::RunActivePresentation() {
  if (!o_->application) return AutomationStatus::NotAvailable;
  Dispatch settings = o_->application.Object(L"ActivePresentation").Object(L"SlideShowSettings");
  if (!settings) return AutomationStatus::Failed;
  return Status(settings.Call(L"Run", {}, nullptr));
}

namespace {

HRESULT SetColor(const Dispatch& format, std::uint32_t color) {
  Variant rgb = Variant::Int(static_cast<long>(color & 0xFFFFFF));
  return format.Object(L"ForeColor").Put(L"RGB", *rgb);
}

}  // namespace

AutomationStatus Win32SlideShow::AddShape(int slide, int type, PointsRect where, const ShapeStyle& style) {
  if (!o_->application) return AutomationStatus::NotAvailable;
  Dispatch shapes = ShowSlide(o_->application, slide).Object(L"Shapes");
  if (!shapes) return AutomationStatus::Failed;
  Variant t = Variant::Int(type), l = Variant::Double(where.left), tp = Variant::Double(where.top),
          w = Variant::Double(where.width), h = Variant::Double(where.height);
  Dispatch shape = shapes.Object(L"AddShape", {t.get(), l.get(), tp.get(), w.get(), h.get()});
  if (!shape) return AutomationStatus::Failed;
  Dispatch line = shape.Object(L"Line");
  Variant weight = Variant::Double(style.lineWeight);
  HRESULT hr = line.Put(L"Weight", *weight);
  if (SUCCEEDED(hr)) hr = SetColor(line, style.lineColor);
  Dispatch fill = shape.Object(L"Fill");
  if (SUCCEEDED(hr)) hr = SetColor(fill, style.fillColor);
  if (SUCCEEDED(hr) && style.fillTransparency) {
    Variant transparency = Variant::Double(*style.fillTransparency);
    hr = fill.Put(L"Transparency", *transparency);
  }
  return Status(hr);
}

AutomationStatus Win32SlideShow::AddTextbox(int slide, PointsRect where, std::string_view text, const TextStyle& style) {
  if (!o_->application) return AutomationStatus::NotAvailable;
  Dispatch shapes = ShowSlide(o_->application, slide).Object(L"Shapes");
  if (!shapes) return AutomationStatus::Failed;
  Variant orientation = Variant::Int(HorizontalText), l = Variant::Double(where.left), t = Variant::Double(where.top),
          w = Variant::Double(where.width), h = Variant::Double(where.height);
  Dispatch box = shapes.Object(L"AddTextbox", {orientation.get(), l.get(), t.get(), w.get(), h.get()});
  if (!box) return AutomationStatus::Failed;
  if (text.empty()) return AutomationStatus::Ok;
  Dispatch frame = box.Object(L"TextFrame");
  Variant zero = Variant::Double(0), off = Variant::Int(MsoFalse), autoSize = Variant::Int(-1);
  HRESULT hr = S_OK;
  for (const wchar_t* margin : {L"MarginLeft", L"MarginTop", L"MarginRight", L"MarginBottom"})
    if (SUCCEEDED(hr)) hr = frame.Put(margin, *zero);
  if (SUCCEEDED(hr)) hr = frame.Put(L"WordWrap", *off);
  if (SUCCEEDED(hr)) hr = frame.Put(L"AutoSize", *autoSize);
  Dispatch range = frame.Object(L"TextRange");
  Variant words = Variant::Text(text);
  if (SUCCEEDED(hr)) hr = range.Put(L"Text", *words);
  // The lines keep to the top of the text, as the stamp on the screen does.
  Variant baselineTop = Variant::Int(2);
  if (SUCCEEDED(hr)) hr = range.Object(L"ParagraphFormat").Put(L"BaseLineAlignment", *baselineTop);
  Dispatch font = range.Object(L"Font");
  Variant face = Variant::Text(style.fontName), size = Variant::Double(style.size), bold = Flag(style.bold),
          italic = Flag(style.italic), underline = Flag(style.underline);
  if (SUCCEEDED(hr)) hr = font.Put(L"Name", *face);
  if (SUCCEEDED(hr)) hr = font.Put(L"Size", *size);
  if (SUCCEEDED(hr)) hr = SetColor(font, style.color);
  if (SUCCEEDED(hr)) hr = font.Put(L"Bold", *bold);
  if (SUCCEEDED(hr)) hr = font.Put(L"Italic", *italic);
  if (SUCCEEDED(hr)) hr = font.Put(L"Underline", *underline);
  return Status(hr);
}

AutomationStatus Win32SlideShow::AddPolyline(int slide, std::span<const PointF> points, double lineWeight,
                                             std::uint32_t lineColor) {
  if (!o_->application) return AutomationStatus::NotAvailable;
  if (points.size() < 2) return AutomationStatus::Failed;
  Dispatch shapes = ShowSlide(o_->application, slide).Object(L"Shapes");
  if (!shapes) return AutomationStatus::Failed;
  std::vector<float> xy;
  for (const PointF& p : points) {
    xy.push_back(p.x);
    xy.push_back(p.y);
  }
  Variant matrix;
  if (!MakeSingleMatrix(xy.data(), static_cast<long>(points.size()), 2, matrix)) return AutomationStatus::Failed;
  Dispatch shape = shapes.Object(L"AddPolyline", {matrix.get()});
  if (!shape) return AutomationStatus::Failed;
  Dispatch line = shape.Object(L"Line");
  Variant weight = Variant::Double(lineWeight);
  HRESULT hr = line.Put(L"Weight", *weight);
  double kept = 0;
  // A weight the application keeps as 0 would draw nothing.
  if (SUCCEEDED(hr) && SUCCEEDED(line.Number(L"Weight", kept)) && kept == 0) {
    Variant one = Variant::Double(1.0);
    hr = line.Put(L"Weight", *one);
  }
  if (SUCCEEDED(hr)) hr = SetColor(line, lineColor);
  return Status(hr);
}

}  // namespace platform::win32
