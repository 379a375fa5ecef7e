#include "platform/sim/sim_process.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "base/strings.h"
#include "platform/messages.h"
#include "platform/scan_codes.h"
#include "platform/sim/sim_desktop.h"

namespace platform::sim {
namespace fs = std::filesystem;

namespace {
const char* RootName(RegistryRoot r) {
  switch (r) {
    case RegistryRoot::ClassesRoot: return "hkcr";
    case RegistryRoot::CurrentUser: return "hkcu";
    case RegistryRoot::LocalMachine: return "hklm";
  }
  return "?";
}
}  // namespace

SimProcess::SimProcess(SimDesktop& desktop, int id, std::string name, std::vector<std::string> args)
    : desktop_(desktop), id_(id), name_(std::move(name)), args_(std::move(args)), forms_(desktop, id),
      slideShow_(desktop, id),
      relativeMouse_(desktop, id) {}

// ---- windows and messages ----

WindowHandle SimProcess::Create(const WindowSpec& spec, WindowProcedure* procedure) {
  return desktop_.CreateWindowFor(id_, spec, procedure);
}
void SimProcess::Destroy(WindowHandle w) { desktop_.DestroyWindow(w); }
bool SimProcess::Post(WindowHandle w, const Message& m) { return desktop_.Post(id_, w, m); }
std::int64_t SimProcess::Send(WindowHandle w, const Message& m) { return desktop_.Send(id_, w, m); }
std::uint32_t SimProcess::RegisterMessage(std::string_view name) { return desktop_.RegisterMessage(name); }
bool SimProcess::SetTimer(WindowHandle w, std::uint32_t id, std::uint32_t ms) { return desktop_.SetTimer(w, id, ms); }
void SimProcess::KillTimer(WindowHandle w, std::uint32_t id) { desktop_.KillTimer(w, id); }

int SimProcess::RunMessageLoop() {
  bool endNotified = false;
  for (;;) {
    // WM_QUIT comes out of the queue only once no posted message is left.
    if (desktop_.DispatchOne(id_)) continue;
    if (quit_) break;
    desktop_.DispatchAll();
    if (quit_) break;
    if (desktop_.StepTimeline([this] { return quit_; })) continue;
    // Nothing is scripted any more: let the owner of the run end the program
    // the normal way once, and stop the loop if it does not.
    if (!endNotified && onTimelineEnd) {
      endNotified = true;
      onTimelineEnd();
      continue;
    }
    if (!desktop_.HasPending(id_)) {
      desktop_.trace().Add("process", "message loop stopped: timeline ended");
      break;
    }
  }
  return exitCode_;
}

void SimProcess::PostQuit(int code) {
  quit_ = true;
  exitCode_ = code;
}
void SimProcess::ProcessMessages() {
  while (desktop_.DispatchOne(id_)) {
  }
}
// What waits is handled first; then the clock runs. A quit ends the wait and
// stays for the loop that owns it.
void SimProcess::WaitProcessingMessages(std::uint32_t ms) {
  // The wait's time-out is seen on the clock's interrupts.
  const std::uint64_t end = desktop_.NextClockStep(desktop_.Elapsed() + ms);
  ProcessMessages();
  if (quit_) return;
  desktop_.AdvanceTo(end, [this] { return quit_; });
}

bool SimProcess::IsWindow(WindowHandle w) { return desktop_.Window(w) != nullptr; }
std::string SimProcess::ClassOf(WindowHandle w) {
  auto* win = desktop_.Window(w);
  return win ? win->spec.className : std::string();
}
std::string SimProcess::Caption(WindowHandle w) {
  auto* win = desktop_.Window(w);
  return win ? win->spec.caption : std::string();
}
void SimProcess::SetCaption(WindowHandle w, std::string_view caption) {
  if (auto* win = desktop_.Window(w)) win->spec.caption = std::string(caption);
}
WindowHandle SimProcess::Find(std::string_view cls, std::string_view caption) {
  return desktop_.FindWindow(cls, caption);
}
bool SimProcess::IsWithin(WindowHandle parent, WindowHandle w) {
  for (int depth = 0; w && depth < 64; ++depth) {
    if (w == parent) return true;
    auto* win = desktop_.Window(w);
    if (!win) return false;
    w = win->parent;
  }
  return false;
}
Rect SimProcess::Bounds(WindowHandle w) {
  auto* win = desktop_.Window(w);
  return win ? win->spec.bounds : Rect{};
}
bool SimProcess::IsVisible(WindowHandle w) {
  auto* win = desktop_.Window(w);
  return win && win->visible;
}
bool SimProcess::IsMinimized(WindowHandle w) {
  auto* win = desktop_.Window(w);
  return win && win->minimized;
}
WindowHandle SimProcess::TopLevelAt(Point p) { return desktop_.TopLevelAt(p); }
WindowHandle SimProcess::Desktop() { return desktop_.desktopWindow(); }
WindowHandle SimProcess::Foreground() { return desktop_.foreground(); }
WindowHandle SimProcess::Active() {
  if (activeWindow && !desktop_.Window(activeWindow)) activeWindow = {};
  return activeWindow;
}
std::uint32_t SimProcess::ProcessOf(WindowHandle w) {
  auto* win = desktop_.Window(w);
  return win ? 500 + static_cast<std::uint32_t>(win->process) : 0;
}
std::uint32_t SimProcess::ThreadOf(WindowHandle w) {
  auto* win = desktop_.Window(w);
  if (!win) return 0;
  return 1000 + static_cast<std::uint32_t>(win->process);
}

void SimProcess::Show(WindowHandle w, ShowCommand how) {
  auto* win = desktop_.Window(w);
  if (!win) return;
  static const char* names[] = {"hide", "show", "shownormal", "shownoactivate", "minimize", "restore"};
  switch (how) {
    case ShowCommand::Hide: desktop_.SetShown(w, false, win->minimized); break;
    case ShowCommand::Minimize: desktop_.SetShown(w, true, true); break;
    case ShowCommand::Restore:
    case ShowCommand::ShowNormal: desktop_.SetShown(w, true, false); break;
    case ShowCommand::Show:
    case ShowCommand::ShowNoActivate: desktop_.SetShown(w, true, win->minimized); break;
  }
  desktop_.trace().Add("window", std::string(names[static_cast<int>(how)]) + " " + win->spec.className);
}
void SimProcess::SetBounds(WindowHandle w, Rect bounds) { desktop_.SetWindowBounds(w, bounds); }
void SimProcess::SetTopmost(WindowHandle w, bool topmost) { desktop_.SetTopmostFlag(w, topmost); }

bool SimProcess::SetForeground(WindowHandle w) {
  auto* win = desktop_.Window(w);
  if (!win) return false;
  if (desktop_.foreground() != w && !desktop_.MayChangeForeground(id_)) {
    desktop_.trace().Add("window", "foreground refused " + win->spec.className);
    return false;
  }
  desktop_.SetForegroundRaw(w);
  return true;
}
void SimProcess::BringToTop(WindowHandle w) { desktop_.RaiseToTop(w); }
void SimProcess::SetFocus(WindowHandle w) {
  auto* win = desktop_.Window(w);
  if (win && win->process == id_) activeWindow = w;
}
bool SimProcess::AttachedTo(std::uint32_t thread) const {
  return std::any_of(attachedInput_.begin(), attachedInput_.end(), [&](auto& pr) { return pr.second == thread; });
}
bool SimProcess::AttachInput(std::uint32_t from, std::uint32_t to, bool attach) {
  if (attach) {
    // No thread attaches to itself or to one that does not exist, nor to a
    // thread of a program running at a higher integrity level.
    SimProcess* target = to >= 1000 ? desktop_.Process(static_cast<int>(to - 1000)) : nullptr;
    if (from == to || !target || from != threadId() || (target->elevated && !elevated)) {
      desktop_.trace().Add("window", "attach input refused");
      return false;
    }
    attachedInput_.emplace_back(from, to);
    return true;
  }
  auto it = std::find(attachedInput_.begin(), attachedInput_.end(), std::make_pair(from, to));
  if (it == attachedInput_.end()) return false;
  attachedInput_.erase(it);
  return true;
}
std::uint32_t SimProcess::ForegroundLockTimeout() { return desktop_.foregroundLockTimeout; }
void SimProcess::SetForegroundLockTimeout(std::uint32_t ms) {
  // Only a thread that may change the foreground may change the lock.
  if (desktop_.options().lockGuardsItsTimeOut && !desktop_.MayChangeForeground(id_)) {
    desktop_.trace().Add("window", "foreground lock time-out refused");
    return;
  }
  desktop_.foregroundLockTimeout = ms;
}
void SimProcess::Beep() { desktop_.trace().Add("sound", "beep"); }

void SimProcess::SetPicture(WindowHandle w, const gfx::Bitmap* picture) { desktop_.SetPicture(w, picture); }
void SimProcess::PresentPicture(WindowHandle w, Rect dirty) { desktop_.PresentPicture(w, dirty); }
void SimProcess::HideLeavingPicture(WindowHandle w) { desktop_.HideLeavingPicture(w); }
void SimProcess::SetWindowCursor(WindowHandle w, CursorHandle cursor) {
  if (auto* win = desktop_.Window(w)) win->cursor = cursor;
}
CursorHandle SimProcess::SystemCursor(StandardCursor kind) {
  // Handles of their own, apart from the program's resource cursors.
  return CursorHandle{0xC000 + static_cast<std::uint64_t>(kind)};
}

// ---- clock ----

Tick SimProcess::TickCount() { return desktop_.TickCount(); }
double SimProcess::LocalNow() { return desktop_.LocalNow(); }
void SimProcess::Sleep(std::uint32_t ms) { desktop_.SleepIn(id_, ms); }

// ---- shared memory ----

SharedMemory::Created SimProcess::CreateMapping(std::string_view name, std::uint32_t size) {
  return desktop_.CreateMapping(id_, name, size);
}
MappingHandle SimProcess::OpenMapping(std::string_view name) { return desktop_.OpenMapping(id_, name); }
std::uint8_t* SimProcess::MapView(MappingHandle h, std::uint32_t size) { return desktop_.MapView(id_, h, size); }
void SimProcess::UnmapView(std::uint8_t* view) { desktop_.UnmapView(id_, view); }
void SimProcess::CloseMapping(MappingHandle h) { desktop_.CloseMapping(id_, h); }

// ---- files ----

bool SimProcess::Exists(std::string_view path) {
  if (SimDesktop::PathRefused(path)) return false;
  std::error_code ec;
  return fs::exists(desktop_.HostPath(path), ec);
}
bool SimProcess::IsFolder(std::string_view path) {
  if (SimDesktop::PathRefused(path)) return false;
  std::error_code ec;
  return fs::is_directory(desktop_.HostPath(path), ec);
}
bool SimProcess::IsReadOnly(std::string_view path) {
  return desktop_.readOnlyFiles().count(base::LowerCase(desktop_.HostPath(path))) != 0;
}
bool SimProcess::SetReadOnly(std::string_view path, bool readOnly) {
  if (!Exists(path)) return false;
  std::string key = base::LowerCase(desktop_.HostPath(path));
  if (readOnly)
    desktop_.readOnlyFiles().insert(key);
  else
    desktop_.readOnlyFiles().erase(key);
  return true;
}
bool SimProcess::Delete(std::string_view path) {
  if (SimDesktop::PathRefused(path) || IsReadOnly(path) || desktop_.WriteFails(path) || desktop_.HeldOpen(path))
    return false;
  std::error_code ec;
  bool ok = fs::remove(desktop_.HostPath(path), ec);
  if (ok) desktop_.trace().Add("file", "deleted " + std::string(path));
  return ok;
}
bool SimProcess::CreateFolders(std::string_view path) {
  if (SimDesktop::PathRefused(path) || desktop_.WriteFails(path)) return false;
  std::error_code ec;
  fs::create_directories(desktop_.HostPath(path), ec);
  return !ec && IsFolder(path);
}
std::optional<std::string> SimProcess::ReadFile(std::string_view path) {
  if (SimDesktop::PathRefused(path)) return std::nullopt;
  std::ifstream in(desktop_.HostPath(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
bool SimProcess::ReplaceFile(std::string_view path, std::string_view content) {
  if (SimDesktop::PathRefused(path) || IsReadOnly(path) ||
      desktop_.WriteFails(path) || desktop_.HeldOpen(path)) {
    desktop_.trace().Add("file", "write failed " + std::string(path));
    return false;
  }
  std::string host = desktop_.HostPath(path);
  std::string temp = desktop_.HostPath(ReplacementName(std::string(path)));
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out.flush()) {
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, host, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  desktop_.trace().Add("file", "written " + std::string(path));
  return true;
}
std::vector<std::string> SimProcess::ListFiles(std::string_view folder, std::string_view pattern) {
  std::vector<std::string> out;
  std::string ext = base::LowerCase(pattern.substr(pattern.find('*') == std::string_view::npos ? 0 : pattern.find('*') + 1));
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(desktop_.HostPath(folder), ec)) {
    if (!e.is_regular_file()) continue;
    std::string name = e.path().filename().string();
    std::string low = base::LowerCase(name);
    if (ext.empty() || (low.size() >= ext.size() && low.compare(low.size() - ext.size(), ext.size(), ext) == 0))
      out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// ---- shell and registry ----

bool SimProcess::WriteRegistryDefault(RegistryRoot root, std::string_view key, std::string_view value) {
  std::string k = std::string(RootName(root)) + "\\" + base::LowerCase(key) + "\\";
  desktop_.registry()[k] = std::string(value);
  desktop_.trace().Add("registry", k + " = " + std::string(value));
  return true;
}
std::optional<std::string> SimProcess::ReadRegistryString(RegistryRoot root, std::string_view key,
                                                          std::string_view name) {
  auto it = desktop_.registry().find(std::string(RootName(root)) + "\\" + base::LowerCase(key) + "\\" + base::LowerCase(name));
  if (it == desktop_.registry().end()) return std::nullopt;
  return it->second;
}
void SimProcess::NotifyAssociationsChanged() { desktop_.trace().Add("shell", "associations changed"); }
std::string SimProcess::KnownFolder(ShellFolder id) {
  auto it = desktop_.knownFolders().find(static_cast<int>(id));
  return it == desktop_.knownFolders().end() ? std::string() : it->second;
}
std::string SimProcess::ProgramPath() { return desktop_.options().programPath; }
bool SimProcess::IsCdDrive(char letter) {
  return desktop_.cdDrives.count(static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))) != 0;
}
std::optional<std::string> SimProcess::ExecutableFor(std::string_view path) {
  desktop_.trace().Add("shell", "executable for " + std::string(path));
  // As on Windows, the file itself must exist; the association is by extension.
  if (!Exists(path) || IsFolder(path)) return std::nullopt;
  std::size_t slash = path.find_last_of("\\:");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  auto it = desktop_.fileAssociations.find(base::LowerCase(name.substr(dot)));
  if (it == desktop_.fileAssociations.end()) return std::nullopt;
  return it->second;
}
std::string SimProcess::TempFolder() { return desktop_.tempFolder; }

// ---- screen ----

Rect SimProcess::VirtualScreen() {
  Rect r = desktop_.monitors().front();
  for (const auto& m : desktop_.monitors()) {
    r.left = std::min(r.left, m.left);
    r.top = std::min(r.top, m.top);
    r.right = std::max(r.right, m.right);
    r.bottom = std::max(r.bottom, m.bottom);
  }
  return r;
}
int SimProcess::MonitorCount() { return static_cast<int>(desktop_.monitors().size()); }
Rect SimProcess::MonitorBounds(int index) {
  if (index < 0 || index >= MonitorCount()) return {};
  return desktop_.monitors()[static_cast<std::size_t>(index)];
}
FontFace SimProcess::MenuFont() { return desktop_.menuFont; }
bool SimProcess::CaptureScreen(Rect area, gfx::Bitmap& into) { return desktop_.CaptureScreen(area, into); }
ScreenMark SimProcess::PutOnScreen(Point at, const gfx::Bitmap& picture) { return desktop_.PutOnScreen(at, picture); }
void SimProcess::TakeOffScreen(ScreenMark mark) { desktop_.TakeOffScreen(mark); }
Point SimProcess::PixelsPerInch() { return desktop_.pixelsPerInch; }
Point SimProcess::CursorPos() { return desktop_.cursor; }
void SimProcess::SetCursorPos(Point p) {
  if (desktop_.cursorClip) {
    const Rect& c = *desktop_.cursorClip;
    p.x = std::clamp(p.x, c.left, std::max(c.left, c.right - 1));
    p.y = std::clamp(p.y, c.top, std::max(c.top, c.bottom - 1));
  }
  desktop_.cursor = p;
}
void SimProcess::ClipCursor(std::optional<Rect> area) {
  desktop_.cursorClip = area;
  if (area)
    desktop_.trace().Add("cursor", "clip " + std::to_string(area->left) + "," + std::to_string(area->top) + "," +
                                       std::to_string(area->right) + "," + std::to_string(area->bottom));
  else
    desktop_.trace().Add("cursor", "unclip");
}

// ---- diagnostics ----

// ---- synthesized input and the clipboard ----

std::uint16_t SimProcess::ScanCode(std::uint8_t vk) { return UsLayoutScanCode(vk); }
void SimProcess::SendKey(std::uint8_t vk, std::uint16_t scanCode, bool up) { desktop_.SynthesizeKey(id_, vk, scanCode, up); }
void SimProcess::SendMouse(MouseAction action) { desktop_.SynthesizeMouse(id_, action); }

bool SimProcess::SetText(std::string_view text) {
  if (desktop_.clipboardHeld) {
    desktop_.trace().Add("clipboard", "refused: another program holds it");
    return false;
  }
  desktop_.clipboardText = std::string(text);
  desktop_.trace().Add("clipboard", "text \"" + std::string(text) + "\"");
  return true;
}

std::optional<std::string> SimProcess::Text() { return desktop_.clipboardText; }

void SimProcess::DebugOutput(std::string_view text) { desktop_.trace().Add("debug", text); }
void SimProcess::Note(std::string_view category, std::string_view text) { desktop_.trace().Add(category, text); }

// ---- input hooks and periodic timers ----

HookHandle SimProcess::InstallMouseHook(MouseHookProcedure procedure) {
  return desktop_.InstallHook(id_, procedure, nullptr);
}
HookHandle SimProcess::InstallKeyboardHook(KeyboardHookProcedure procedure) {
  return desktop_.InstallHook(id_, nullptr, procedure);
}
bool SimProcess::RemoveHook(HookHandle hook) { return desktop_.RemoveHook(hook); }
bool SimProcess::ButtonDown(std::uint32_t virtualKey) { return desktop_.PhysicallyDown(virtualKey); }
bool SimProcess::KeyDown(std::uint32_t virtualKey) { return desktop_.KeyDownAtMessage(virtualKey); }
bool SimProcess::ButtonsSwapped() { return desktop_.buttonsSwapped; }
void SimProcess::SwapButtons(bool swap) {
  if (desktop_.buttonsSwapped != swap) desktop_.trace().Add("input", swap ? "buttons swapped" : "buttons restored");
  desktop_.buttonsSwapped = swap;
}
void SimProcess::InvertDesktopLine(Point from, Point to) { desktop_.InvertDesktopLine(from, to); }

std::uint32_t SimProcess::Start(std::uint32_t intervalMs, std::uint32_t, PeriodicCallback callback, void* context) {
  return desktop_.StartPeriodic(id_, intervalMs, callback, context);
}
void SimProcess::Stop(std::uint32_t id) { desktop_.StopPeriodic(id); }

// ---- printing ----

std::optional<PrinterResolution> SimProcess::DefaultPrinter() { return desktop_.printer; }
bool SimProcess::PrintPicture(std::string_view document, const gfx::Bitmap& picture, Rect target) {
  if (!desktop_.printer || picture.empty()) {
    desktop_.trace().Add("print", "failed " + std::string(document));
    return false;
  }
  desktop_.printJobs.push_back({id_, std::string(document), target, picture});
  desktop_.trace().Add("print", std::string(document) + " " + std::to_string(picture.width()) + "x" +
                                    std::to_string(picture.height()) + " onto " + std::to_string(target.left) + "," +
                                    std::to_string(target.top) + "," + std::to_string(target.right) + "," +
                                    std::to_string(target.bottom));
  return true;
}

}  // namespace platform::sim
