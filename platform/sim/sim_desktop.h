// A deterministic desktop inside one process: a virtual clock that advances only
// when a timeline (script or test) says so, simulated processes with their own
// windows and queues, named shared memory, a files root on the host, a registry,
// and a trace of what the system did.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gfx/font.h"
#include "gfx/region.h"
#include "platform/sim/sim_relative_mouse.h"
#include "platform/platform.h"
#include "platform/sim/sim_forms.h"
#include "platform/sim/sim_slideshow.h"
#include "platform/sim/sim_trace.h"

namespace platform::sim {

class SimDesktop;
class SimProcess;

// What drives the desktop: timed actions at elapsed milliseconds since the start.
class Timeline {
 public:
  virtual ~Timeline() = default;
  virtual std::optional<std::uint64_t> NextDue() = 0;
  virtual void RunNext(SimDesktop& desktop) = 0;
};

struct SimWindow {
  WindowHandle handle;
  int process = 0;
  WindowSpec spec;
  WindowProcedure* procedure = nullptr;
  bool visible = false;
  bool minimized = false;
  bool topmost = false;
  bool disabled = false;  // its program runs a modal form: it takes no input
  WindowHandle parent;  // owner or parent; IsWithin follows it
  std::vector<Message> received;  // for windows without a procedure (foreign programs)
  // What the window shows (sim_screen.cpp): a picture of the program's, or
  // else what its program paints (its colour, none: one by class name, and its
  // caption), a form's controls, the desktop's colour.
  const gfx::Bitmap* picture = nullptr;
  std::optional<gfx::Color> color;
  gfx::Bitmap painted;  // the last painting of a window without a picture
  bool paintedValid = false;
  std::optional<CursorHandle> cursor;  // SetWindowCursor; none: the arrow
};

// A print job the program sent to the simulated printer.
struct PrintJob {
  int process = 0;
  std::string document;
  Rect target;
  gfx::Bitmap picture;
};

struct DesktopOptions {
  std::string hostRoot;  // the host folder that stands for the drives
  Tick startTick = 1000000;
  double startDate = 46367.5;  // 2026-12-11 12:00
  Rect primaryMonitor{0, 0, 1024, 768};
  std::vector<Rect> extraMonitors;  // a monitor left of the primary one has a negative origin
  std::string programPath = "C:\\Program Files\\Orvanta Nimbra\\Velmora.exe";
  std::string userProfile = "C:\\Users\\Presenter\\";
  bool enforceForegroundLock = true;
  // Whether the lock's time-out is guarded by the lock too, as since Windows
  // Vista: only a process that may change the foreground may change it. Up to
  // Windows XP any process could, which is what lifting the time-out for a
  // moment relies on.
  bool lockGuardsItsTimeOut = true;
  // The system clock's interrupt period in microseconds: GetTickCount, window
  // timers, Sleep and waits move in these steps (15.625 ms, as Windows by
  // default). Multimedia timers and scripted input keep the millisecond.
  std::uint32_t clockStepMicroseconds = 15625;
  // A 64-bit Windows that runs 32-bit programs beside 64-bit ones.
  bool runs32BitPrograms = false;
};

// A helper program a process started (HelperPrograms): what it was started
// with, and whether and how it was ended. The program itself does not run.
struct HelperRun {
  int process = 0;  // the process that started it
  std::string path, arguments;
  bool ended = false;
  std::uint32_t endWaitMs = 0;
};

using ProgramEntry = std::function<int(SimProcess&)>;

class SimDesktop {
 public:
  explicit SimDesktop(DesktopOptions options);
  ~SimDesktop();
  SimDesktop(const SimDesktop&) = delete;
  SimDesktop& operator=(const SimDesktop&) = delete;

  const DesktopOptions& options() const { return options_; }
  Trace& trace() { return trace_; }

  // Processes. Programs are registered by file name and run when started.
  void RegisterProgram(std::string fileName, ProgramEntry entry);
  SimProcess& CreateProcess(std::string name, std::vector<std::string> args);
  // Creates the process and runs the registered program in it; returns its exit code.
  int RunProgram(const std::string& fileName, std::vector<std::string> args);
  SimProcess* Process(int id);
  SimProcess& Explorer() { return *processes_[0]; }

  // Clock.
  // The tick count moves at the clock's interrupts only.
  Tick TickCount() const { return static_cast<Tick>(options_.startTick + LastClockStep(elapsed_)); }
  // The clock's interrupts: the last one at or before, and the first at or after, an elapsed time.
  std::uint64_t LastClockStep(std::uint64_t at) const;
  std::uint64_t NextClockStep(std::uint64_t at) const;
  std::uint64_t Elapsed() const { return elapsed_; }
  double LocalNow() const { return options_.startDate + static_cast<double>(elapsed_) / 86400000.0; }
  // Moves the clock forward to elapsed time `target`, firing timers and timeline
  // actions that fall due on the way and dispatching every queue after each.
  // `stop` ends the advance early (a program whose loop called it has quit).
  void AdvanceTo(std::uint64_t target, const std::function<bool()>& stop = {});
  void AdvanceBy(std::uint64_t ms) { AdvanceTo(elapsed_ + ms); }
  void SetTimeline(Timeline* timeline) { timeline_ = timeline; }
  Timeline* timeline() { return timeline_; }
  // Runs the next timeline action (advancing the clock to it); false when none is left.
  bool StepTimeline(const std::function<bool()>& stop = {});

  // Windows.
  WindowHandle CreateWindowFor(int process, const WindowSpec& spec, WindowProcedure* procedure);
  void DestroyWindow(WindowHandle w);
  SimWindow* Window(WindowHandle w);
  WindowHandle FindWindow(std::string_view className, std::string_view caption) const;
  // GetDesktopWindow: the window under everything, which no input reaches.
  WindowHandle desktopWindow() const { return desktopWindow_; }
  // What Windows answers over the empty desktop and when the desktop is in
  // front: the shell's "Progman" window, or its "WorkerW" after the user
  // showed the desktop. Both lie at the bottom and never rise.
  WindowHandle shellDesktop() const { return progman_; }
  WindowHandle shellWorker() const { return workerW_; }
  WindowHandle taskbarWindow() const { return taskbarWindow_; }
  // One "Shell_SecondaryTrayWnd" per monitor besides the primary one.
  const std::vector<WindowHandle>& secondaryTaskbars() const { return secondaryTaskbars_; }
  WindowHandle foreground() const { return foreground_; }
  void SetForegroundRaw(WindowHandle w);  // the user clicks a window
  // The foreground lock: whether the process may change the foreground (or
  // the lock's time-out) now. It may when it owns the foreground window, when
  // there is none, when the foreground process started it, when it received
  // the last input, when its input is attached to the foreground window's
  // thread, when the time-out has passed since the last input, or when the
  // desktop does not enforce the lock.
  bool MayChangeForeground(int process) const;
  const std::vector<std::uint64_t>& zOrder() const { return zOrder_; }
  void RaiseToTop(WindowHandle w);
  WindowHandle TopLevelAt(Point p) const;
  // The window the mouse input at a point goes to: as TopLevelAt, but an owned
  // window (a pop-up) takes the input over its owner, as on Windows.
  WindowHandle InputWindowAt(Point p) const;

  // Messages.
  bool Post(int fromProcess, WindowHandle w, const Message& m);
  std::int64_t Send(int fromProcess, WindowHandle w, const Message& m);
  bool DispatchOne(int process);  // false when that queue is empty
  // Every queue but those of sleeping processes.
  void DispatchAll();
  // The process's thread sleeps: the clock moves on, other programs and the
  // timeline run, its own messages wait until it wakes.
  void SleepIn(int process, std::uint64_t ms);
  bool Asleep(int process) const { return asleep_.count(process) != 0; }
  bool HasPending(int process) const;
  std::uint32_t RegisterMessage(std::string_view name);
  bool SetTimer(WindowHandle w, std::uint32_t id, std::uint32_t intervalMs);
  void KillTimer(WindowHandle w, std::uint32_t id);

  // Shared memory. Names are case-sensitive, as kernel object names are; a
  // handle or view belongs to the process that made it and goes when it ends.
  SharedMemory::Created CreateMapping(int process, std::string_view name, std::uint32_t size);
  MappingHandle OpenMapping(int process, std::string_view name);
  std::uint8_t* MapView(int process, MappingHandle h, std::uint32_t size);
  void UnmapView(int process, std::uint8_t* view);
  void CloseMapping(int process, MappingHandle h);
  bool MappingExists(std::string_view name) const;

  // Files: Windows paths mapped onto the host root, names matched without case.
  std::string HostPath(std::string_view windowsPath) const;
  void FailWritesUnder(std::string windowsFolder) { failingFolders_.push_back(std::move(windowsFolder)); }
  bool WriteFails(std::string_view windowsPath) const;
  // Paths Windows refuses whatever the disk holds: a component that is a
  // device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with any extension) or a
  // path of 260 characters or more (MAX_PATH with its terminating zero).
  static bool PathRefused(std::string_view windowsPath);
  // Another program holds the file open without sharing its deletion: it can
  // be read, but not replaced or deleted until it is let go.
  void HoldOpen(std::string_view windowsPath);
  void LetGo(std::string_view windowsPath);
  bool HeldOpen(std::string_view windowsPath) const;
  std::set<std::string>& readOnlyFiles() { return readOnly_; }  // lower-case host paths

  // Forms of every process, and the answers scripted for their modal runs.
  FormHandle AddForm(SimForm form);
  void RemoveForm(FormHandle h);
  SimForm* Form(FormHandle h);
  // The newest form whose component or class name is `name` (any case).
  SimForm* FindForm(std::string_view name);
  void QueueAnswer(FormAnswer answer) { answers_.push_back(std::move(answer)); }
  // Takes the first queued answer addressed to one of the names.
  std::optional<FormAnswer> TakeAnswer(std::initializer_list<std::string_view> names);
  std::size_t QueuedAnswers() const { return answers_.size(); }
  bool HasAnswerFor(std::initializer_list<std::string_view> names) const;
  // Modal forms that met the end of the timeline with nobody answering them
  // (by component name): a run that did not expect one fails with its name.
  // A test that meant to leave one unanswered takes it out of the list.
  std::vector<std::string> unansweredForms;
  void ClearAnswers() { answers_.clear(); }
  // The font renderer the forms are measured and drawn with (made on first use).
  gfx::FontService& fonts();

  // Registry, shell folders, screen.
  std::map<std::string, std::string>& registry() { return registry_; }  // "root\key\name" lower-case
  std::map<int, std::string>& knownFolders() { return knownFolders_; }
  std::vector<Rect>& monitors() { return monitors_; }
  std::set<char> cdDrives;                              // upper-case drive letters of CD-ROM drives
  std::map<std::string, std::string> fileAssociations;  // lower-case ".ext" -> program path
  std::string tempFolder;                               // the user's temporary folder
  FontFace menuFont{"Segoe UI", 15};
  Point pixelsPerInch{96, 96};
  Point cursor{512, 384};
  std::optional<Rect> cursorClip;
  std::uint32_t foregroundLockTimeout = 200000;
  // The mouse's relative counts, for the processes reading them.
  SimMouseCounts mouseCounts;

  // The screen's pixels (sim_screen.cpp): a retained framebuffer over the
  // virtual screen, windows composed in z-order. A window paints its visible
  // part when Windows would ask it to: shown, moved, raised, uncovered, its
  // picture presented, its program repainting it. A window hidden leaving its
  // picture, and pictures put straight on the screen, stay in the framebuffer
  // until the windows beneath repaint. A foreign program repaints its window
  // when it takes a button or key press, or when a script says so.
  const gfx::Bitmap& framebuffer() const { return framebuffer_; }
  Rect screenArea() const { return screenArea_; }  // the virtual screen, where the framebuffer lies
  bool CaptureScreen(Rect area, gfx::Bitmap& into) const;
  // Visibility, bounds and stacking changes that repaint as Windows does.
  void SetShown(WindowHandle w, bool visible, bool minimized);
  void HideLeavingPicture(WindowHandle w);
  void SetWindowBounds(WindowHandle w, Rect bounds);
  void SetTopmostFlag(WindowHandle w, bool topmost);
  void SetPicture(WindowHandle w, const gfx::Bitmap* picture);
  void PresentPicture(WindowHandle w, Rect dirty);
  // The window's program paints it afresh (after its content changed).
  void RepaintWindow(WindowHandle w);
  void SetWindowColor(WindowHandle w, gfx::Color color);
  ScreenMark PutOnScreen(Point at, const gfx::Bitmap& picture);
  void TakeOffScreen(ScreenMark mark);
  // A new monitor layout: the screen is painted afresh and every top-level
  // window with a procedure is told (WM_DISPLAYCHANGE), as Windows does.
  void SetMonitors(std::vector<Rect> monitors);
  gfx::Color desktopColor = gfx::Rgb(24, 72, 120);

  // The printer: none when `printer` is empty; every job is kept.
  std::optional<PrinterResolution> printer = PrinterResolution{600, 600};
  std::vector<PrintJob> printJobs;

  // Helper programs started, in order; their handles are index + 1.
  std::vector<HelperRun> helperRuns;

  // Periodic callback timers: the callback runs with its process's platform bound.
  std::uint32_t StartPeriodic(int process, std::uint32_t intervalMs, PeriodicCallback callback, void* context);
  void StopPeriodic(std::uint32_t id);

  // Input (sim_input.cpp). Scripted input changes the physical state at once
  // and queues its message; each queued message goes through the installed
  // hooks, latest first, in the process it is for, and is then delivered unless
  // swallowed. Input that arrives while a hook polls waits its turn, as it does
  // behind a busy input thread.
  enum class Button { Left, Right, Middle };  // physical buttons
  HookHandle InstallHook(int process, MouseHookProcedure mouse, KeyboardHookProcedure keyboard);
  bool RemoveHook(HookHandle hook);
  void MoveMouse(Point p);
  void PressButton(Button b, bool down);
  void Wheel(int delta);
  // A key with the scan code the US layout gives it.
  void Key(std::uint32_t virtualKey, bool down);
  void KeyWithScanCode(std::uint32_t virtualKey, bool down, std::uint16_t scanCode);
  bool PhysicallyDown(std::uint32_t virtualKey) const { return physicalDown_.count(virtualKey) != 0; }
  bool KeyDownAtMessage(std::uint32_t virtualKey) const { return messageKeys_.count(virtualKey) != 0; }
  bool buttonsSwapped = false;
  // Toggles a line of the swipe arrow's inverting pen on the screen.
  void InvertDesktopLine(Point from, Point to);
  // Lines currently inverted on the screen; empty when the screen is as it was.
  const std::vector<std::pair<Point, Point>>& InvertedLines() const { return invertedLines_; }

  // Synthesized input (sim_synthesis.cpp): a program's key and button events,
  // each recorded with the foreground window it met, then on its way as real
  // input goes (the hooks, then the focus or the window under the pointer).
  struct SynthesizedInput {
    int process = 0;  // the program that made it
    bool keyboard = false;
    std::uint8_t virtualKey = 0;
    std::uint16_t scanCode = 0;
    bool up = false;
    MouseAction mouse = MouseAction::LeftDown;
    WindowHandle foreground;
  };
  void SynthesizeKey(int process, std::uint8_t virtualKey, std::uint16_t scanCode, bool up);
  void SynthesizeMouse(int process, MouseAction action);
  const std::vector<SynthesizedInput>& synthesized() const { return synthesized_; }
  void ClearSynthesized() { synthesized_.clear(); }

  // The clipboard's plain text (none: empty), and whether another program
  // holds it open so that nobody else can change it.
  std::optional<std::string> clipboardText;
  bool clipboardHeld = false;

  // The slide-show application with its automation (sim_slideshow.cpp).
  SimSlideShowApp slideShowApp;

 private:
  struct Timer {
    WindowHandle window;
    std::uint32_t id;
    std::uint32_t interval;
    std::uint64_t due;
    PeriodicCallback callback = nullptr;  // a periodic timer instead of WM_TIMER (1 ms precision)
    void* context = nullptr;
    int process = 0;
  };
  struct HookEntry {
    HookHandle handle;
    int process;
    MouseHookProcedure mouse;
    KeyboardHookProcedure keyboard;
  };
  struct RawInput {
    bool keyboard = false;
    std::uint32_t message = 0;
    Point pt;
    std::uint32_t virtualKey = 0, keyFlags = 0;
    std::int32_t wheel = 0;
  };
  void QueueInput(const RawInput& in);
  void ProcessInput(const RawInput& in);
  void EndProcessInput(int process);
  struct Queued {
    WindowHandle window;
    Message message;
  };
  struct Block {
    std::string name;
    std::vector<std::uint8_t> bytes;
    int references = 0;  // handles and views
  };

  void Deliver(WindowHandle w, const Message& m, std::int64_t* result);
  // sim_screen.cpp
  std::vector<SimWindow*> ShownBottomUp();
  gfx::Region VisibleRegion(SimWindow& w, Rect area);
  void PaintRegion(SimWindow& w, const gfx::Region& visible);
  void PaintWindow(SimWindow& w, Rect area);
  void Restack(const std::function<void()>& change);
  void PaintBelow(const SimWindow& w, Rect area);
  const gfx::Bitmap& Painted(SimWindow& w);
  void ResizeFramebuffer();
  void ReleaseBlock(const std::shared_ptr<Block>& block);
  std::optional<std::uint64_t> NextTimerDue() const;
  std::uint64_t FiresAt(const Timer& t) const;

  DesktopOptions options_;
  Trace trace_;
  std::uint64_t elapsed_ = 0;
  Timeline* timeline_ = nullptr;
  std::vector<std::unique_ptr<SimProcess>> processes_;
  std::map<std::string, ProgramEntry> programs_;  // lower-case file names
  std::map<std::uint64_t, SimWindow> windows_;
  std::vector<std::uint64_t> zOrder_;  // top-level windows, topmost first
  std::uint64_t nextHandle_ = 0x10010;
  WindowHandle desktopWindow_, taskbarWindow_, foreground_;
  std::map<int, std::deque<Queued>> queues_;
  std::map<int, int> asleep_;  // process -> nested sleeps
  WindowHandle progman_, workerW_;
  std::vector<WindowHandle> secondaryTaskbars_;
  int lastInputProcess_ = -1;
  std::uint64_t lastInputAt_ = 0;
  std::set<std::string> heldOpen_;  // lower-case host paths
  std::vector<Timer> timers_;
  std::map<std::string, std::uint32_t> registeredMessages_;
  std::map<std::string, std::shared_ptr<Block>> blocks_;  // lower-case names
  struct HandleEntry {
    int process;
    std::shared_ptr<Block> block;
  };
  std::map<std::uint64_t, HandleEntry> mappingHandles_;
  // Views per process and address: every view of a block is the same memory
  // here, so a view is told apart by who mapped it.
  std::map<std::pair<int, std::uint8_t*>, int> views_;
  void ReleaseProcessObjects(int process);
  void PlaceSecondaryTaskbars();
  std::uint64_t nextMapping_ = 0x100;
  std::vector<std::string> failingFolders_;
  std::set<std::string> readOnly_;
  std::map<std::string, std::string> registry_;
  std::map<int, std::string> knownFolders_;
  std::vector<Rect> monitors_;
  std::uint32_t nextPeriodic_ = 1;
  std::vector<HookEntry> hooks_;
  std::uint64_t nextHook_ = 0x5000;
  std::deque<RawInput> input_;
  struct LastPress {
    std::uint32_t message = 0;
    WindowHandle window;
    Point pt;
    std::uint64_t at = 0;
  } lastPress_;
  bool inHook_ = false;
  std::set<std::uint32_t> physicalDown_, messageKeys_;
  std::vector<std::pair<Point, Point>> invertedLines_;
  std::vector<SynthesizedInput> synthesized_;
  std::map<std::uint64_t, SimForm> forms_;
  std::uint64_t nextForm_ = 0x7000;
  std::deque<FormAnswer> answers_;
  std::unique_ptr<gfx::FontService> fonts_;
  gfx::Bitmap framebuffer_;
  Rect screenArea_;
  gfx::Region offMonitors_;  // parts of the virtual screen no monitor shows
  struct OnScreen {
    Point at;
    gfx::Bitmap under;
  };
  std::map<std::uint64_t, OnScreen> onScreen_;
  std::uint64_t nextScreenMark_ = 0x9000;
};

}  // namespace platform::sim
