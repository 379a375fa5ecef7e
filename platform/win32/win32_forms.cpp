// Forms as real windows: the form's own window class and procedure, the
// standard controls of the system, and the modal run.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/win32/win32_form_parts.h"
#include "platform/win32/win32_forms.h"
#include "platform/win32/win32_handles.h"

namespace platform::win32 {
namespace {

constexpr int FirstControlId = 100;

Win32Form* FormOf(HWND hwnd) { return reinterpret_cast<Win32Form*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

int IndexOf(const Win32Form& f, std::string_view name) {
  for (std::size_t i = 0; i < f.spec.controls.size(); ++i)
    if (f.spec.controls[i].name == name) return static_cast<int>(i);
  return -1;
}

void Fire(Win32Form& f, FormEvent e, const std::string& control) {
  if (f.listener) f.listener->OnFormEvent(f.handle, e, control);
}

std::string WindowText(HWND h) {
  int n = GetWindowTextLengthA(h);
  std::string text(static_cast<std::size_t>(n > 0 ? n : 0) + 1, '\0');
  int got = GetWindowTextA(h, text.data(), n + 1);
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return text;
}

// A memo shows its lines with the line breaks an edit control wants.
std::string MemoText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

// Every control shows or hides as its own flag and its pages say.
void ApplyVisibility(Win32Form& f) {
  for (std::size_t i = 0; i < f.spec.controls.size(); ++i)
    if (HWND h = f.controls[i]) {
      bool shown = f.spec.Shows(f.spec.controls[i]);
      if (((GetWindowLongA(h, GWL_STYLE) & WS_VISIBLE) != 0) != shown) ShowWindow(h, shown ? SW_SHOW : SW_HIDE);
    }
}

// A page control's tabs: one per visible page, in declared order, the active
// page's tab selected.
void RebuildTabs(Win32Form& f, std::size_t index) {
  HWND tabs = f.controls[index];
  const ControlSpec& c = f.spec.controls[index];
  if (!tabs || c.kind != ControlKind::PageControl) return;
  SendMessageA(tabs, TCM_DELETEALLITEMS, 0, 0);
  auto pages = f.spec.PagesOf(c.name);
  int tab = 0, selected = -1;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (!pages[i]->visible) continue;
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    std::string caption = pages[i]->caption;
    item.pszText = caption.data();
    item.lParam = static_cast<LPARAM>(i);
    SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
    if (static_cast<int>(i) == c.itemIndex) selected = tab;
    ++tab;
  }
  SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void RebuildAllTabs(Win32Form& f) {
  for (std::size_t i = 0; i < f.spec.controls.size(); ++i) RebuildTabs(f, i);
}

// The user chose a tab: its page becomes the active one.
void TabChosen(HWND hwnd, int index) {
  Win32Form* f = FormOf(hwnd);
  if (!f || index < 0 || index >= static_cast<int>(f->spec.controls.size())) return;
  HWND tabs = f->controls[static_cast<std::size_t>(index)];
  int tab = static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
  TCITEMA item{};
  item.mask = TCIF_PARAM;
  if (tab < 0 || !SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item))) return;
  ControlSpec& c = f->spec.controls[static_cast<std::size_t>(index)];
  if (c.itemIndex == static_cast<int>(item.lParam)) return;
  c.itemIndex = static_cast<int>(item.lParam);
  ApplyVisibility(*f);
  std::string name = c.name;
  Fire(*f, FormEvent::Change, name);
}

// The user moved a track bar's slider.
void SliderMoved(HWND hwnd, HWND slider) {
  Win32Form* f = FormOf(hwnd);
  if (!f) return;
  for (std::size_t i = 0; i < f->controls.size(); ++i) {
    ControlSpec& c = f->spec.controls[i];
    if (f->controls[i] != slider || c.kind != ControlKind::TrackBar) continue;
    int position = static_cast<int>(SendMessageA(slider, TBM_GETPOS, 0, 0));
    if (position == c.position) return;
    c.position = position;
    std::string name = c.name;
    Fire(*f, FormEvent::Change, name);
    return;
  }
}

// An edit's text or a combo box's choice changed, by the user or by an up-down:
// the declaration follows the control, then the form hears of it.
void Changed(HWND hwnd, int index) {
  Win32Form* f = FormOf(hwnd);
  if (!f || index < 0 || index >= static_cast<int>(f->spec.controls.size())) return;
  ControlSpec& c = f->spec.controls[static_cast<std::size_t>(index)];
  HWND h = f->controls[static_cast<std::size_t>(index)];
  if (c.kind == ControlKind::Edit) c.caption = WindowText(h);
  if (c.kind == ControlKind::ComboBox) c.itemIndex = static_cast<int>(SendMessageA(h, CB_GETCURSEL, 0, 0));
  if (c.kind == ControlKind::ListBox) c.itemIndex = static_cast<int>(SendMessageA(h, LB_GETCURSEL, 0, 0));
  std::string name = c.name;
  Fire(*f, FormEvent::Change, name);
}

// A click of a control by its index, as the user makes it.
void Clicked(HWND hwnd, int index) {
  Win32Form* f = FormOf(hwnd);
  if (!f || index < 0 || index >= static_cast<int>(f->spec.controls.size())) return;
  ControlSpec& c = f->spec.controls[static_cast<std::size_t>(index)];
  if (c.kind == ControlKind::CheckBox)
    c.checked = SendMessageA(f->controls[static_cast<std::size_t>(index)], BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (c.kind == ControlKind::RadioButton)
    for (std::size_t i : f->spec.CheckRadio(static_cast<std::size_t>(index)))
      SendMessageA(f->controls[i], BM_SETCHECK, f->spec.controls[i].checked ? BST_CHECKED : BST_UNCHECKED, 0);
  int result = c.kind == ControlKind::Button ? c.modalResult : modal::None;
  std::string name = c.name;
  Fire(*f, FormEvent::Click, name);
  // The handler may have freed the form; its window says whether it is still there.
  if (IsWindow(hwnd) && (f = FormOf(hwnd)) && f->inModalRun && result != modal::None) f->modalResult = result;
}

int ButtonWith(const Win32Form& f, bool isDefault) {
  for (std::size_t i = 0; i < f.spec.controls.size(); ++i) {
    const ControlSpec& c = f.spec.controls[i];
    if (c.kind == ControlKind::Button && c.visible && c.enabled && (isDefault ? c.isDefault : c.isCancel))
      return static_cast<int>(i);
  }
  return -1;
}

void PaintPictures(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (Win32Form* f = FormOf(hwnd))
    for (const auto& c : f->spec.controls)
      if (c.kind == ControlKind::Picture && c.visible && c.picture && !c.picture->empty())
        DrawBitmap(dc, *c.picture, c.bounds);
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Win32Form* f = FormOf(hwnd);
  if (f) {
    switch (msg) {
      case WM_COMMAND: {
        int id = LOWORD(wParam);
        int index = id - FirstControlId;
        const ControlSpec* c =
            id >= FirstControlId && index < static_cast<int>(f->spec.controls.size()) ? &f->spec.controls[static_cast<std::size_t>(index)] : nullptr;
        if (c && (c->kind == ControlKind::Button || c->kind == ControlKind::CheckBox || c->kind == ControlKind::RadioButton) &&
            HIWORD(wParam) == BN_CLICKED) {
          Clicked(hwnd, index);
          return 0;
        }
        if (c && ((c->kind == ControlKind::Edit && HIWORD(wParam) == EN_CHANGE) ||
                  (c->kind == ControlKind::ComboBox && HIWORD(wParam) == CBN_SELCHANGE) ||
                  (c->kind == ControlKind::ListBox && HIWORD(wParam) == LBN_SELCHANGE))) {
          Changed(hwnd, index);
          return 0;
        }
        // Enter and Esc, as the dialog manager reports them.
        if (id == IDOK || id == IDCANCEL) {
          int button = ButtonWith(*f, id == IDOK);
          if (button >= 0)
            Clicked(hwnd, button);
          else if (id == IDCANCEL && f->inModalRun)
            f->modalResult = modal::Cancel;
          return 0;
        }
        break;
      }
      case WM_HSCROLL:
        if (lParam) {
          SliderMoved(hwnd, reinterpret_cast<HWND>(lParam));
          return 0;
        }
        break;
      case WM_NOTIFY: {
        const auto* n = reinterpret_cast<const NMHDR*>(lParam);
        if (n && n->code == TCN_SELCHANGE) {
          TabChosen(hwnd, static_cast<int>(n->idFrom) - FirstControlId);
          return 0;
        }
        break;
      }
      case WM_CTLCOLORSTATIC: {
        // A memo is read-only, and yet white as a page of text.
        for (std::size_t i = 0; i < f->controls.size(); ++i)
          if (f->controls[i] == reinterpret_cast<HWND>(lParam) && f->spec.controls[i].kind == ControlKind::Memo) {
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
          }
        break;
      }
      case WM_PAINT:
        PaintPictures(hwnd);
        return 0;
      case WM_HELP:
        Fire(*f, FormEvent::Help, {});
        return TRUE;
      case WM_CLOSE:
        // Forms belong to the application: closing hides them; a modal run ends as cancelled.
        if (f->inModalRun) f->modalResult = modal::Cancel;
        ShowWindow(hwnd, SW_HIDE);
        Fire(*f, FormEvent::Close, {});
        return 0;
      default:
        break;
    }
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

bool EnsureFormClass(const std::string& className) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExA(GetModuleHandleA(nullptr), className.c_str(), &existing)) return true;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = FormProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = className.c_str();
  return RegisterClassExA(&wc) != 0;
}

struct Styles {
  DWORD style, exStyle;
};

Styles StylesOf(const FormSpec& s) {
  DWORD style = WS_POPUP | WS_CLIPCHILDREN;
  DWORD ex = 0;
  if (s.border) style |= WS_CAPTION | WS_SYSMENU;
  if (s.border && s.dialog) ex |= WS_EX_DLGMODALFRAME | WS_EX_CONTEXTHELP;
  if (s.stayOnTop) ex |= WS_EX_TOPMOST;
  return {style, ex};
}

// A group of radio buttons starts at its first button and ends at the next
// control, which starts a group of its own (the dialog manager's WS_GROUP).
bool StartsGroup(const FormSpec& s, std::size_t index) {
  const bool radio = s.controls[index].kind == ControlKind::RadioButton;
  const bool afterRadio = index > 0 && s.controls[index - 1].kind == ControlKind::RadioButton;
  return radio != afterRadio;
}

HWND MakeControl(HWND parent, Win32Form& f, std::size_t index) {
  const ControlSpec& c = f.spec.controls[index];
  const ControlKindEntry* kind = KindEntry(c);
  if (!kind) return nullptr;
  InitCommonControlClasses();
  bool edit = c.kind == ControlKind::Edit || c.kind == ControlKind::Memo;
  DWORD style = WS_CHILD | kind->style;
  if (StartsGroup(f.spec, index)) style |= WS_GROUP | (c.kind == ControlKind::RadioButton ? WS_TABSTOP : 0);
  if (f.spec.Shows(c)) style |= WS_VISIBLE;
  if (!c.enabled) style |= WS_DISABLED;
  // A drop-down list's height is that of its list when open.
  int height = c.kind == ControlKind::ComboBox ? c.bounds.Height() + 16 * static_cast<int>(std::min<std::size_t>(c.items.size(), 12)) + 4
                                               : c.bounds.Height();
  std::string text = c.kind == ControlKind::Memo ? MemoText(c.caption)
                     : c.kind == ControlKind::ComboBox || c.kind == ControlKind::TrackBar || c.kind == ControlKind::PageControl
                         ? std::string()
                         : c.caption;
  HWND h = CreateWindowExA(edit ? WS_EX_CLIENTEDGE : 0, kind->windowClass, text.c_str(), style & ~(edit ? WS_BORDER : 0),
                           c.bounds.left, c.bounds.top, c.bounds.Width(), height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + static_cast<int>(index))),
                           GetModuleHandleA(nullptr), nullptr);
  if (!h) return nullptr;
  HFONT font = c.bold ? f.bold : f.font;
  if (c.fontSize > 0) {
    font = MakeFont(ControlFont(f.spec.font, c), c.bold);
    f.ownFonts.push_back(font);
  }
  SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton)
    SendMessageA(h, BM_SETCHECK, c.checked ? BST_CHECKED : BST_UNCHECKED, 0);
  if (c.kind == ControlKind::ListBox) {
    for (const auto& item : c.items) SendMessageA(h, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SendMessageA(h, LB_SETCURSEL, static_cast<WPARAM>(c.itemIndex), 0);
  }
  if (c.kind == ControlKind::ComboBox) {
    for (const auto& item : c.items) SendMessageA(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(c.itemIndex), 0);
  }
  if (c.kind == ControlKind::TrackBar) {
    SendMessageA(h, TBM_SETRANGEMIN, FALSE, c.minimum);
    SendMessageA(h, TBM_SETRANGEMAX, FALSE, c.maximum);
    SendMessageA(h, TBM_SETPAGESIZE, 0, 1);
    SendMessageA(h, TBM_SETPOS, TRUE, c.position);
  }
  // The tabs lie under the controls of their pages.
  if (c.kind == ControlKind::PageControl) SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return h;
}

// An up-down steps the number of the edit named as its buddy, within its range.
void JoinBuddy(Win32Form& f, std::size_t index) {
  const ControlSpec& c = f.spec.controls[index];
  HWND updown = f.controls[index];
  if (c.kind != ControlKind::UpDown || !updown) return;
  for (std::size_t i = 0; i < f.spec.controls.size(); ++i) {
    if (f.spec.controls[i].name != c.buddy || !f.controls[i]) continue;
    SendMessageA(updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(f.controls[i]), 0);
    SendMessageA(updown, UDM_SETRANGE32, static_cast<WPARAM>(c.minimum), static_cast<LPARAM>(c.maximum));
    SendMessageA(updown, UDM_SETPOS32, 0, static_cast<LPARAM>(std::atoi(f.spec.controls[i].caption.c_str())));
  }
}

// The other windows of this thread take no input while a modal run lasts.
BOOL CALLBACK DisableOthers(HWND hwnd, LPARAM lParam) {
  auto* list = reinterpret_cast<std::vector<HWND>*>(lParam);
  if (hwnd != list->front() && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
    EnableWindow(hwnd, FALSE);
    list->push_back(hwnd);
  }
  return TRUE;
}

}  // namespace

Win32Forms::Win32Forms() = default;
Win32Forms::~Win32Forms() {
  for (auto& [k, f] : forms_)
    if (f->hwnd) DestroyWindow(f->hwnd);
  if (hintFont_) DeleteObject(static_cast<HFONT>(hintFont_));
}

// One tool-tip window per form, with a tool for each control that has a hint
// (painted pictures by their rectangle, the others by their window).
void Win32Forms::MakeHints(Win32Form& f) {
  InitCommonControlClasses();
  for (std::size_t i = 0; i < f.spec.controls.size(); ++i) {
    const ControlSpec& c = f.spec.controls[i];
    if (c.hint.empty()) continue;
    if (!f.tips) {
      f.tips = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, f.hwnd, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
      if (!f.tips) return;
      if (hintFont_) SendMessageA(f.tips, WM_SETFONT, reinterpret_cast<WPARAM>(hintFont_), FALSE);
    }
    TTTOOLINFOA tool{};
    // The size every version of the common controls takes.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = f.hwnd;
    tool.uFlags = TTF_SUBCLASS;
    if (HWND h = f.controls[i]) {
      tool.uFlags |= TTF_IDISHWND;
      tool.uId = reinterpret_cast<UINT_PTR>(h);
    } else {
      tool.uId = i;
      tool.rect = {c.bounds.left, c.bounds.top, c.bounds.right, c.bounds.bottom};
    }
    std::string hint = c.hint;
    tool.lpszText = hint.data();
    SendMessageA(f.tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }
  if (f.tips) SendMessageA(f.tips, TTM_ACTIVATE, hintsOn_ ? TRUE : FALSE, 0);
}

void Win32Forms::ShowHints(bool on, const FormFont& font) {
  hintsOn_ = on;
  HFONT old = static_cast<HFONT>(hintFont_);
  hintFont_ = MakeFont(font, font.bold);
  for (auto& [k, f] : forms_)
    if (f->tips) {
      SendMessageA(f->tips, WM_SETFONT, reinterpret_cast<WPARAM>(hintFont_), FALSE);
      SendMessageA(f->tips, TTM_ACTIVATE, on ? TRUE : FALSE, 0);
    }
  if (old) DeleteObject(old);
}

Win32Form* Win32Forms::Find(FormHandle h) {
  auto it = forms_.find(h.value);
  return it == forms_.end() ? nullptr : it->second.get();
}

Rect Win32Forms::WindowRectFor(const FormSpec& spec) {
  Styles st = StylesOf(spec);
  RECT r{spec.position.x, spec.position.y, spec.position.x + spec.clientWidth, spec.position.y + spec.clientHeight};
  AdjustWindowRectEx(&r, st.style, FALSE, st.exStyle);
  // The window keeps its top-left where the form says.
  return {spec.position.x, spec.position.y, spec.position.x + (r.right - r.left), spec.position.y + (r.bottom - r.top)};
}

FormHandle Win32Forms::Create(const FormSpec& spec, FormListener* listener) {
  if (!EnsureFormClass(spec.className)) return {};
  auto f = std::make_unique<Win32Form>();
  f->handle = FormHandle{next_++};
  f->spec = spec;
  f->spec.Settle();
  f->listener = listener;
  f->font = MakeFont(spec.font, false);
  f->bold = MakeFont(spec.font, true);
  Styles st = StylesOf(spec);
  Rect r = WindowRectFor(spec);
  f->hwnd = CreateWindowExA(st.exStyle, spec.className.c_str(), spec.caption.c_str(), st.style, r.left, r.top,
                            r.Width(), r.Height(), nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!f->hwnd) return {};
  SetWindowLongPtrA(f->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(f.get()));
  for (std::size_t i = 0; i < spec.controls.size(); ++i) f->controls.push_back(MakeControl(f->hwnd, *f, i));
  for (std::size_t i = 0; i < spec.controls.size(); ++i) JoinBuddy(*f, i);
  RebuildAllTabs(*f);
  MakeHints(*f);
  FormHandle h = f->handle;
  forms_[h.value] = std::move(f);
  return h;
}

void Win32Forms::Destroy(FormHandle h) {
  auto it = forms_.find(h.value);
  if (it == forms_.end()) return;
  Win32Form& f = *it->second;
  if (f.tips) DestroyWindow(f.tips);
  if (f.hwnd) {
    SetWindowLongPtrA(f.hwnd, GWLP_USERDATA, 0);
    DestroyWindow(f.hwnd);
  }
  if (f.font) DeleteObject(f.font);
  if (f.bold) DeleteObject(f.bold);
  for (HFONT own : f.ownFonts) DeleteObject(own);
  forms_.erase(it);
}

WindowHandle Win32Forms::WindowOf(FormHandle h) {
  Win32Form* f = Find(h);
  return f ? FromHwnd(f->hwnd) : WindowHandle{};
}

void Win32Forms::SetPosition(FormHandle h, Point p) {
  Win32Form* f = Find(h);
  if (!f) return;
  f->spec.position = p;
  SetWindowPos(f->hwnd, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Forms::Show(FormHandle h) {
  if (Win32Form* f = Find(h)) {
    ShowWindow(f->hwnd, SW_SHOW);
    UpdateWindow(f->hwnd);
  }
}

void Win32Forms::Hide(FormHandle h) {
  if (Win32Form* f = Find(h)) ShowWindow(f->hwnd, SW_HIDE);
}

int Win32Forms::ShowModal(FormHandle h) {
  Win32Form* f = Find(h);
  if (!f) return modal::Cancel;
  HWND hwnd = f->hwnd;
  f->inModalRun = true;
  f->modalResult = modal::None;
  std::vector<HWND> disabled{hwnd};
  EnumThreadWindows(GetCurrentThreadId(), DisableOthers, reinterpret_cast<LPARAM>(&disabled));
  ShowWindow(hwnd, SW_SHOW);
  SetForegroundWindow(hwnd);
  int def = ButtonWith(*f, true);
  if (def >= 0) SetFocus(f->controls[static_cast<std::size_t>(def)]);
  bool quit = false;
  int quitCode = 0;
  MSG m;
  while (IsWindow(hwnd) && FormOf(hwnd) && FormOf(hwnd)->modalResult == modal::None) {
    if (GetMessageA(&m, nullptr, 0, 0) <= 0) {
      quit = true;
      quitCode = static_cast<int>(m.wParam);
      break;
    }
    if (!IsDialogMessageA(hwnd, &m)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  for (std::size_t i = 1; i < disabled.size(); ++i)
    if (IsWindow(disabled[i])) EnableWindow(disabled[i], TRUE);
  // A quit ends the run as cancelled and goes on to the loop that owns it.
  if (quit) PostQuitMessage(quitCode);
  f = IsWindow(hwnd) ? FormOf(hwnd) : nullptr;
  if (!f) return modal::Cancel;
  int result = quit ? modal::Cancel : f->modalResult;
  f->inModalRun = false;
  ShowWindow(hwnd, SW_HIDE);
  return result;
}

void Win32Forms::EndModal(FormHandle h, int result) {
  if (Win32Form* f = Find(h); f && f->inModalRun) {
    f->modalResult = result;
    // Wakes the modal loop, which waits for a message.
    PostMessageA(f->hwnd, WM_NULL, 0, 0);
  }
}

void Win32Forms::SetCaption(FormHandle h, std::string_view control, std::string_view text) {
  Win32Form* f = Find(h);
  if (!f) return;
  std::string t(text);
  if (control.empty()) {
    f->spec.caption = t;
    SetWindowTextA(f->hwnd, t.c_str());
  } else if (int i = IndexOf(*f, control); i >= 0) {
    ControlSpec& c = f->spec.controls[static_cast<std::size_t>(i)];
    c.caption = t;
    if (c.kind == ControlKind::TabSheet)
      RebuildAllTabs(*f);
    else if (HWND h = f->controls[static_cast<std::size_t>(i)])
      SetWindowTextA(h, (c.kind == ControlKind::Memo ? MemoText(t) : t).c_str());
  }
}

void Win32Forms::SetChecked(FormHandle h, std::string_view control, bool checked) {
  Win32Form* f = Find(h);
  int i = f ? IndexOf(*f, control) : -1;
  if (i < 0) return;
  const auto index = static_cast<std::size_t>(i);
  // Checking a radio button unchecks the rest of its group, as a click does.
  std::vector<std::size_t> changed{index};
  if (f->spec.controls[index].kind == ControlKind::RadioButton && checked)
    changed = f->spec.CheckRadio(index);
  else
    f->spec.controls[index].checked = checked;
  for (std::size_t k : changed)
    SendMessageA(f->controls[k], BM_SETCHECK, f->spec.controls[k].checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32Forms::Checked(FormHandle h, std::string_view control) {
  Win32Form* f = Find(h);
  int i = f ? IndexOf(*f, control) : -1;
  if (i < 0) return false;
  return SendMessageA(f->controls[static_cast<std::size_t>(i)], BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Forms::SetEnabled(FormHandle h, std::string_view control, bool enabled) {
  Win32Form* f = Find(h);
  int i = f ? IndexOf(*f, control) : -1;
  if (i < 0) return;
  f->spec.controls[static_cast<std::size_t>(i)].enabled = enabled;
  EnableWindow(f->controls[static_cast<std::size_t>(i)], enabled);
}

void Win32Forms::SetVisible(FormHandle h, std::string_view control, bool visible) {
  Win32Form* f = Find(h);
  int i = f ? IndexOf(*f, control) : -1;
  if (i < 0) return;
  ControlSpec& c = f->spec.controls[static_cast<std::size_t>(i)];
  c.visible = visible;
  // A hidden page gives way to a neighbour; the first page shown comes in.
  if (c.kind == ControlKind::TabSheet) {
    f->spec.Settle();
    RebuildAllTabs(*f);
  }
  ApplyVisibility(*f);
  InvalidateRect(f->hwnd, nullptr, TRUE);
}

void Win32Forms::SetControlBounds(FormHandle h, std::string_view control, Rect b) {
  Win32Form* f = Find(h);
  int i = f ? IndexOf(*f, control) : -1;
  if (i < 0) return;
  f->spec.controls[static_cast<std::size_t>(i)].bounds = b;
  if (HWND c = f->controls[static_cast<std::size_t>(i)])
    SetWindowPos(c, nullptr, b.left, b.top, b.Width(), b.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(f->hwnd, nullptr, TRUE);
}

std::string Win32Forms::ControlText(FormHandle h, std::string_view control) {
  Win32Form* f = Find(h);
  int i = f ? IndexOf(*f, control) : -1;
  if (i < 0) return {};
  HWND c = f->controls[static_cast<std::size_t>(i)];
  const ControlSpec& spec = f->spec.controls[static_cast<std::size_t>(i)];
  return c && spec.kind != ControlKind::Memo ? WindowText(c) : spec.caption;
}

int Win32Forms::ItemIndex(FormHandle h, std::string_view control) {
  Win32Form* f = Find(h);
  int i = f ? IndexOf(*f, control) : -1;
  if (i < 0 || !f->controls[static_cast<std::size_t>(i)]) return -1;
  const ControlSpec& c = f->spec.controls[static_cast<std::size_t>(i)];
  if (c.kind == ControlKind::PageControl) return c.itemIndex;
  const bool list = c.kind == ControlKind::ListBox;
  return static_cast<int>(SendMessageA(f->controls[static_cast<std::size_t>(i)], list ? LB_GETCURSEL : CB_GETCURSEL, 0, 0));
}

void Win32Forms::SetItemIndex(FormHandle h, std::string_view control, int index) {
  Win32Form* f = Find(h);
  int i = f ? IndexOf(*f, control) : -1;
  if (i < 0) return;
  ControlSpec& c = f->spec.controls[static_cast<std::size_t>(i)];
  if (c.kind == ControlKind::PageControl) {
    auto pages = f->spec.PagesOf(c.name);
    if (index < 0 || index >= static_cast<int>(pages.size()) || !pages[static_cast<std::size_t>(index)]->visible) return;
    c.itemIndex = index;
    RebuildTabs(*f, static_cast<std::size_t>(i));
    ApplyVisibility(*f);
    return;
  }
  c.itemIndex = index >= 0 && index < static_cast<int>(c.items.size()) ? index : -1;
  if (HWND w = f->controls[static_cast<std::size_t>(i)])
    SendMessageA(w, c.kind == ControlKind::ListBox ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(c.itemIndex), 0);
}

void Win32Forms::SetItems(FormHandle h, std::string_view control, const std::vector<std::string>& items) {
  Win32Form* f = Find(h);
  int i = f ? IndexOf(*f, control) : -1;
  if (i < 0) return;
  ControlSpec& c = f->spec.controls[static_cast<std::size_t>(i)];
  if (c.kind != ControlKind::ComboBox) return;
  c.items = items;
  c.itemIndex = -1;
  if (HWND w = f->controls[static_cast<std::size_t>(i)]) {
    SendMessageA(w, CB_RESETCONTENT, 0, 0);
    for (const auto& item : items) SendMessageA(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // The open list is as tall as its items, up to twelve of them.
    SetWindowPos(w, nullptr, 0, 0, c.bounds.Width(),
                 c.bounds.Height() + 16 * static_cast<int>(std::min<std::size_t>(items.size(), 12)) + 4,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

int Win32Forms::TrackPosition(FormHandle h, std::string_view control) {
  Win32Form* f = Find(h);
  int i = f ? IndexOf(*f, control) : -1;
  if (i < 0) return 0;
  HWND w = f->controls[static_cast<std::size_t>(i)];
  return w ? static_cast<int>(SendMessageA(w, TBM_GETPOS, 0, 0)) : f->spec.controls[static_cast<std::size_t>(i)].position;
}

void Win32Forms::SetTrackPosition(FormHandle h, std::string_view control, int position) {
  Win32Form* f = Find(h);
  int i = f ? IndexOf(*f, control) : -1;
  if (i < 0) return;
  ControlSpec& c = f->spec.controls[static_cast<std::size_t>(i)];
  if (c.kind != ControlKind::TrackBar) return;
  c.position = std::clamp(position, c.minimum, std::max(c.minimum, c.maximum));
  if (HWND w = f->controls[static_cast<std::size_t>(i)]) SendMessageA(w, TBM_SETPOS, TRUE, c.position);
}

Rect Win32Forms::MeasureText(std::string_view text, const FormFont& font, int wrapWidth) {
  HFONT hf = MakeFont(font, font.bold);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, hf);
  RECT r{0, 0, wrapWidth > 0 ? wrapWidth : 0, 0};
  std::string t(text);
  UINT flags = DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : 0);
  DrawTextA(dc, t.c_str(), static_cast<int>(t.size()), &r, flags);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(hf);
  return {0, 0, r.right - r.left, r.bottom - r.top};
}

}  // namespace platform::win32
