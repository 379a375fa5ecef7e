#!/usr/bin/env bash
# End-to-end checks of the Windows build: the real Velmora.exe under Wine on a
# virtual X display, looked at from outside with vprobe.exe.
#
#   e2e/run_wine_tests.sh BUILD_DIR [--standin]
#
# --standin runs the same checks against the harness self-test program
# (e2e/standin), to tell a harness fault from a program fault.
# Prints "ok NAME" or "FAIL NAME: why" per check, "skip NAME: why" where Wine
# cannot show what Windows would, "note ..." for figures that are never
# checks (MouseProc's cost), then "N passed, M failed";
# exits non-zero on any failure. Every wait is bounded; a watchdog ends the run
# after RUN_LIMIT seconds.
set -u

BUILD=${1:?usage: e2e/run_wine_tests.sh BUILD_DIR [--standin]}
BUILD=$(cd "$BUILD" && pwd) || exit 2
PROGRAM=$BUILD/bin/Velmora.exe
[[ ${2:-} == --standin ]] && PROGRAM=$BUILD/bin/VelmoraStandin.exe
PROBE=$BUILD/bin/vprobe.exe
PLATFORM_CHECK=$BUILD/bin/vplatform.exe
BLOCK=QVKLMR_KZTMouseHookSharedDataTavric_Orvanta_Nimbra20050524
RUN_LIMIT=${RUN_LIMIT:-240}
LABELS=("Create Objects" "Process Command-line Parameters" "Create Symbols" "Set Constants"
        "Translation Handling" "Install Hooks" "Load Resources" "Create Effects" "Load Preferences"
        "Load Graphics" "Create Factory Tools" "Create Triggers" "Load Profile" "Update Mouse/Keyboard Hook")

passed=0
failed=0
ok() { echo "ok $1"; passed=$((passed + 1)); }
fail() { echo "FAIL $1: $2"; failed=$((failed + 1)); }

WORK=$(mktemp -d /tmp/velmora-e2e.XXXXXX)
export WINEPREFIX=$WORK/prefix
export WINEDLLOVERRIDES="mscoree=;mshtml="  # no Mono or Gecko installer dialogs
XVFB_PID=""
FIRST_PID=""
TARGET_PID=""

cleanup() {
  [[ -f $WORK/watchdog.pid ]] && kill "$(cat "$WORK/watchdog.pid")" 2>/dev/null
  [[ -n $FIRST_PID ]] && kill "$FIRST_PID" 2>/dev/null
  [[ -n $TARGET_PID ]] && kill "$TARGET_PID" 2>/dev/null
  [[ -n ${HOST32_PID:-} ]] && kill "$HOST32_PID" 2>/dev/null
  timeout 20 wineserver -k 2>/dev/null
  [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WINEPREFIX"
  if ((failed > 0)); then echo "logs kept in $WORK" >&2; else rm -rf "$WORK"; fi
}
trap cleanup EXIT
trap 'fail harness "time limit of ${RUN_LIMIT} s reached"; echo "$passed passed, $failed failed"; exit 1' TERM
trap 'exit 130' INT
# The watchdog fires only when its sleep runs out, not when cleanup ends it.
(sleep "$RUN_LIMIT" & echo $! >"$WORK/watchdog.pid"; wait $! && kill -TERM $$) 2>/dev/null &

finish() {
  echo "$passed passed, $failed failed"
  ((failed == 0))
  exit $?
}

if [[ ! -f $PROBE ]]; then fail probe "$PROBE not built"; finish; fi

# ---- the virtual display ----
if [[ -z ${DISPLAY:-} ]]; then
  for n in $(seq 97 130); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    export DISPLAY=:$n
    break
  done
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${DISPLAY#:} ]] && break; sleep 0.1; done
  if [[ ! -e /tmp/.X11-unix/X${DISPLAY#:} ]]; then fail display "Xvfb did not start"; finish; fi
fi

# ---- a fresh Wine prefix ----
if ! WINEDEBUG=-all timeout 120 wineboot -i >"$WORK/wineboot.log" 2>&1 ||
   ! timeout 60 wineserver -w; then
  fail prefix "wineboot did not finish (see $WORK/wineboot.log)"
  finish
fi
# A persistent server keeps each probe start cheap; cleanup ends it.
timeout 10 wineserver -p 2>/dev/null

winpath() { echo "Z:$(tr / '\\' <<<"$1")"; }
probe() { WINEDEBUG=-all timeout 40 wine "$PROBE" "$@" 2>>"$WORK/probe.err" | tr -d '\r'; return "${PIPESTATUS[0]}"; }
# Posts a message through the probe. A probe that could not post (its own
# start failed, or the window was not found at that moment) is tried again
# and noted, so that a lost post shows as the probe's, not the program's.
post() {  # CLASS MSG WPARAM LPARAM
  local try status
  for try in 1 2 3; do
    probe post "$@" >/dev/null && return 0
    status=$?
    echo "note probe post $* failed (exit $status, try $try)"
    sleep 0.5
  done
  return 1
}
# Debugger output of the program under test (or of the given stderr file), one string a line.
debug_strings() {
  local file=${1:-$WORK/first.err}
  [[ -f $file ]] && sed -n 's/^.*:debugstr:OutputDebugStringA "\(.*\)"$/\1/p' "$file"
}
wait_debug_string() {  # TEXT SECONDS [STDERR-FILE]
  local end=$((SECONDS + $2))
  while ((SECONDS < end)); do
    debug_strings "${3:-}" | grep -qxF "$1" && return 0
    sleep 0.2
  done
  return 1
}
wait_pid() {  # PID SECONDS -> the exit status, or 124 when still running
  local end=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null && ((SECONDS < end)); do sleep 0.2; done
  kill -0 "$1" 2>/dev/null && return 124
  wait "$1"
}


# ---- the Windows backend where it runs ----
# vplatform prints its own "ok"/"FAIL" lines; they count as checks of this run.
if [[ -f $PLATFORM_CHECK ]]; then
  WINEDEBUG=-all timeout 60 wine "$PLATFORM_CHECK" 'C:\velmora check' -DEBUG 2>"$WORK/vplatform.err" |
    tr -d '\r' >"$WORK/vplatform.out"
  status=${PIPESTATUS[0]}
  # Every group says "begin NAME" and then "ok NAME" or "FAIL NAME: why"; the
  # run ends with "vplatform done". A group without a result, a run without the
  # last line or an exit status the groups do not explain is a failure too.
  declare -A begun=()
  vfailed=0
  while IFS= read -r line; do
    case $line in
      "begin "*) key=${line#begin }; begun[$key]=1 ;;
      "ok "*) key=${line#ok }; begun[$key]=0; ok "$key" ;;
      "FAIL "*) line=${line#FAIL }; key=${line%%: *}; begun[$key]=0; vfailed=1; fail "$key" "${line#*: }" ;;
      "note "*) echo "$line" ;;
    esac
  done <"$WORK/vplatform.out"
  # (Marked rather than unset: unset would parse a quote in a group's name.)
  for group in "${!begun[@]}"; do
    [[ ${begun[$group]} == 1 ]] || continue
    fail "$group" "began but gave no result (vplatform ended with status $status)"
  done
  if ((status == 124)); then
    fail "platform checks" "vplatform still running after 60 s"
  elif ! grep -qx 'vplatform done' "$WORK/vplatform.out"; then
    fail "platform checks" "vplatform did not finish (status $status; see $WORK/vplatform.err)"
  elif ((status != 0 && vfailed == 0)); then
    fail "platform checks" "vplatform ended with status $status though every group passed"
  fi
else
  fail "platform checks" "$PLATFORM_CHECK not built"
fi

# ---- the raster engine's Windows backends (GDI text, WIC JPEG) ----
GFX_CHECK=$BUILD/bin/gfx_win_check.exe
if [[ -f $GFX_CHECK ]]; then
  # The JPEGs Pillow wrote, whose blocks' colours are known.
  FIXTURES=$(winpath "$(cd "$(dirname "$0")/.." && pwd)/gfx/codecs/tests/fixtures")
  if (cd "$WORK" && WINEDEBUG=-all timeout 60 wine "$GFX_CHECK" "$FIXTURES" >"$WORK/gfx.out" 2>&1); then
    ok "raster engine text and JPEG backends"
  else
    fail "raster engine text and JPEG backends" "$(tr -d '\r' <"$WORK/gfx.out" | tail -3 | tr '\n' ' ')"
  fi
else
  fail "raster engine text and JPEG backends" "$GFX_CHECK not built"
fi

# ---- the raster engine against the platform's GDI ----
# gfx_parity.exe draws every parity scene with GDI into a 32-bit DIB section
# and with the raster engine, and compares them pixel by pixel (one check per
# scene; pictures of a failing one stay in the logs folder). The hashes of the
# platform's pictures must still be the ones the native tests hold the engine
# to (gfx/testing/parity_gdi_hashes.txt).
PARITY=$BUILD/bin/gfx_parity.exe
PARITY_HASHES=$(cd "$(dirname "$0")/.." && pwd)/gfx/testing/parity_gdi_hashes.txt
if [[ -f $PARITY ]]; then
  mkdir -p "$WORK/parity"
  (cd "$WORK" && VELMORA_TEST_OUTPUT="$WORK/parity" WINEDEBUG=-all timeout 120 \
    wine "$PARITY" --hashes "$(winpath "$WORK/parity-hashes.txt")" 2>"$WORK/parity.err") |
    tr -d '\r' >"$WORK/parity.out"
  while IFS= read -r line; do
    case $line in
      "ok parity "*) ok "${line#ok }" ;;
      "FAIL parity "*) line=${line#FAIL }; fail "${line%%: *}" "${line#*: } (pictures in $WORK/parity)" ;;
      "note "*) echo "$line" ;;
    esac
  done <"$WORK/parity.out"
  grep -q '^parity: ' "$WORK/parity.out" || fail "parity scenes" "gfx_parity.exe did not finish"
  if [[ -f $WORK/parity-hashes.txt ]] && diff <(tr -d '\r' <"$WORK/parity-hashes.txt") "$PARITY_HASHES" >"$WORK/parity-hashes.diff"; then
    ok "the platform's parity pictures are the recorded ones"
  else
    fail "the platform's parity pictures are the recorded ones" "see $WORK/parity-hashes.diff"
  fi
else
  fail "parity scenes" "$PARITY not built"
fi

# ---- resources in the program file ----
# A few of every kind, loaded by name the way the system loads them (the
# stand-in program has none of them).
# A bitmap's pixels must be those of the picture the generator drew (read
# here by Pillow): its sum as vprobe makes it, FNV-1a over red, green, blue.
pixel_sum() {
  /usr/bin/python3 -c 'import sys
from PIL import Image
h = 2166136261
for b in Image.open(sys.argv[1]).convert("RGB").tobytes(): h = ((h ^ b) * 16777619) & 0xFFFFFFFF
print("%08x" % h)' "$1" 2>/dev/null
}
if [[ ${2:-} != --standin && -f $PROGRAM ]]; then
  exe=$(winpath "$PROGRAM")
  bad=""
  while read -r kind name size expected; do
    if [[ $kind == bitmap ]]; then
      sum=$(pixel_sum "$BUILD/resources/bundle/${name,,}.bmp")
      expected+=" pixels ${sum:-(the drawn picture unreadable)}"
    fi
    got=$(probe resource "$exe" "$kind" "$name" "$size")
    [[ $got == $expected* ]] || bad+=" $name=($got)"
  done <<'LIST'
bitmap tb_Pen 0 26x26
bitmap tb_Pen_Big 0 52x52
bitmap tb_customkeystroke 0 26x26
bitmap eb_RGesture_Z 0 26x26
bitmap SP_LASER 0 32x32
bitmap bm_Autoshapes 0 85x676
bitmap bm_Thumbnail_Missing 0 80x60
cursor Id_Pen 0 32x32 hotspot
cursor crHilite_Yellow 0 32x32 hotspot
cursor id_Null 0 32x32 hotspot
icon ic_1_Enabled 64 64x64
icon ic_2_Disabled 32 32x32
LIST
  if [[ -z $bad ]]; then
    ok "resources load by name from the program file"
  else
    fail "resources load by name from the program file" "$bad"
  fi
fi

# ---- first copy: start-up ----
if [[ ! -f $PROGRAM ]]; then fail start "$PROGRAM not built"; finish; fi
# The profile the hook checks need: swipe up, hold right, Ctrl+F9 and the
# top-left hotspot, each bound to a tool that ends as soon as it starts, so
# that no active tool mutes the hooks between two checks.
HOOK_CODES=(3020 3001 3240 3090)
# Device codes for the command tools: a keystroke (Ctrl+Shift+F6: row 53,
# Shift and Ctrl), a clipboard text and a left click; for the slide show:
# "Next Slide" bound (so the program looks once a second), start-stop and
# next slide; and the pen (a screen tool with a window) on Ctrl+F10, 3241,
# for the tool window checks. The toolbar sits on a keystroke's code (Ctrl+Alt+0),
# since command 103 carries keystroke codes only.
CLIP_TEXT="Velmora clipboard check = ok"
PEN_CODE=3241
ZOOM_CODE=3242
REVEAL_CODE=3243
REVEAL_COLOR=4227136  # 0x408040: the same word as 0x00BBGGRR and as the screen's 0x00RRGGBB
TOOLBAR_CODE=3244
WHEEL_CODE=3245
{
  echo "[Trigger Count]"
  echo "TriggerCount=$((${#HOOK_CODES[@]} + 12))"
  echo "[Triggers]"
  for k in "${!HOOK_CODES[@]}"; do
    echo "${k}_ID=${HOOK_CODES[k]}"
    echo "${k}__#T=TBasicTool"
  done
  k=${#HOOK_CODES[@]}
  printf '%s\n' "${k}_ID=200" "${k}__#T=TKeystrokeTool" "${k}__K=53" "${k}__S=3"
  k=$((k + 1))
  printf '%s\n' "${k}_ID=201" "${k}__#T=TClipboardTool" "${k}__ClipText=$CLIP_TEXT"
  k=$((k + 1))
  printf '%s\n' "${k}_ID=202" "${k}__#T=TMouseCommandTool" "${k}__ma=0"
  k=$((k + 1))
  printf '%s\n' "${k}_ID=4200" "${k}__#T=TBasicTool"
  k=$((k + 1))
  printf '%s\n' "${k}_ID=203" "${k}__#T=TPPRunToggleTool"
  k=$((k + 1))
  printf '%s\n' "${k}_ID=204" "${k}__#T=TPowerpointTool" "${k}__Command=2"
  k=$((k + 1))
  printf '%s\n' "${k}_ID=$PEN_CODE" "${k}__#T=TPenTool"
  # The zoom (2x, at once) and hide and reveal (a colour cover lifted downward).
  k=$((k + 1))
  printf '%s\n' "${k}_ID=$ZOOM_CODE" "${k}__#T=TZoomTool" "${k}__S=0" "${k}__I=1"
  k=$((k + 1))
  printf '%s\n' "${k}_ID=$REVEAL_CODE" "${k}__#T=TBlankTool" "${k}__S=0" "${k}__D=1" "${k}__C=$REVEAL_COLOR"
  # A toolbar of two buttons in the top-left corner, the pen on its first.
  k=$((k + 1))
  printf '%s\n' "${k}_ID=$TOOLBAR_CODE" "${k}__#T=TTabBarTool" "${k}__ToolbarNum=0" "${k}__NumCols=2" "${k}__LL=0"
  k=$((k + 1))
  printf '%s\n' "${k}_ID=6561" "${k}__#T=TPenTool"
  # The wheel, which captures the mouse, on Ctrl+Alt+1.
  k=$((k + 1))
  printf '%s\n' "${k}_ID=$WHEEL_CODE" "${k}__#T=TWheelTool"
} >"$WORK/hooks.kvx"
# +setupapi shows each HID enumeration of the remote-device library's retries.
WINEDEBUG=-all,+debugstr,+setupapi wine "$PROGRAM" "$(winpath "$WORK/hooks.kvx")" -DEBUG >"$WORK/first.out" 2>"$WORK/first.err" &
FIRST_PID=$!

hwnd=$(probe wait-window TMainForm 20)
if [[ $hwnd != 0x* ]]; then
  fail "control window" "no window of class TMainForm within 20 s"
  finish
fi
ok "control window"

caption=$(probe window-caption TMainForm)
case $caption in
  "ControlForm" | "Orvanta PC Control Form") ok "control window caption" ;;
  *) fail "control window caption" "caption is '$caption'" ;;
esac

# The block is one page on Wine and Windows alike, so the page region alone
# cannot tell 4060 from 4096: the section size can where the kernel reports it
# exactly (Windows), and a view one byte larger than 4060 must then be refused.
# Wine rounds the section to the page and grants such views; there the check
# is that the block is exactly one page and a 4060-byte view maps.
block=$(probe read-block "$BLOCK" 4060)
read -r _ region _ section _ first _ larger <<<"$block"
if [[ $block != region* ]]; then
  fail "shared block size" "block: $block"
elif [[ $region != 4096 ]]; then
  fail "shared block size" "view region is $region bytes, not one page"
elif [[ $section == 4060 && $larger != refused ]]; then
  fail "shared block size" "section of 4060 bytes grants a larger view"
elif [[ $section != 4060 && $section != 4096 && $section != unknown ]]; then
  fail "shared block size" "section is $section bytes"
else
  ok "shared block size"
fi
# The window exists before the start-up sequence writes it into the block:
# look again for a bounded time.
end=$((SECONDS + 10))
while [[ $block == region* ]] && (( first != hwnd )) && ((SECONDS < end)); do
  sleep 0.2
  block=$(probe read-block "$BLOCK" 4060)
  read -r _ region _ section _ first _ larger <<<"$block"
done
if [[ $block == region* ]] && (( first == hwnd )); then
  ok "shared block names the control window"
else
  fail "shared block names the control window" "first field ${first:-none}, window $hwnd"
fi

if wait_debug_string "${LABELS[-1]}" 10; then
  expected=$(printf '%s\n' "${LABELS[@]}")
  actual=$(debug_strings | grep -xF -f <(printf '%s\n' "${LABELS[@]}"))
  if [[ $actual == "$expected" ]]; then
    ok "start-up labels in order"
  else
    fail "start-up labels in order" "got: $(tr '\n' '|' <<<"$actual")"
  fi
else
  fail "start-up labels in order" "'${LABELS[-1]}' not written within 10 s"
fi

# ---- second copy ----
# Commands that arrive while the program is still starting are dropped, so the
# second copy waits until the first one runs its message loop.
wait_debug_string "Velmora: startup message loop" 15 || true
second=$(probe run 15 "$(winpath "$PROGRAM")")
read -r word code ms _ <<<"$second"
if [[ $word == exit && $code == 0 ]] && ((ms < 10000)); then
  ok "second copy ends"
else
  fail "second copy ends" "$second"
fi
if wait_debug_string "Velmora: command 126 handled" 5; then
  ok "second copy wakes the first (command 126)"
else
  fail "second copy wakes the first (command 126)" "no 'Velmora: command 126 handled' within 5 s"
fi

# ---- the remote-device library, with no remote present ----
# Wine's own bus offers HID interfaces of its vendor, none of them the remote.
REMDEV=$BUILD/bin/Remdev.dll
if [[ -f $REMDEV ]]; then
  answers=$(probe remote-library "$(winpath "$REMDEV")")
  read -r _ init _ open _ rnull rlong rempty _ close _ term tms _ <<<"$answers"
  if [[ $answers == init* && $init == 0 && $rnull == 0 && $rlong == 0 && $rempty == 0 && $close == 0 ]]; then
    ok "Remdev.dll loads and answers 0 without a remote"
  else
    fail "Remdev.dll loads and answers 0 without a remote" "${answers:-no answer}"
  fi
  if [[ $answers == init* && $open == 13 ]]; then
    ok "OpenDevice enumerates the HID interfaces and finds no remote (13)"
  else
    fail "OpenDevice enumerates the HID interfaces and finds no remote (13)" "${answers:-no answer}"
  fi
  if [[ $answers == init* && $term == 0 ]] && ((${tms%.*} < 200)); then
    ok "TerminateRemote returns promptly"
  else
    fail "TerminateRemote returns promptly" "${answers:-no answer}"
  fi
else
  fail "Remdev.dll loads and answers 0 without a remote" "$REMDEV not built"
fi
hid_enumerations() { grep -c 'SetupDiGetClassDevsExW {4d1e55b2-f16f-11cf-88cb-001111000030}' "$WORK/first.err"; }
if [[ ${2:-} == --standin ]]; then
  echo "skip the program asks for the remote once a second: the stand-in program has no remote library"
else
  before=$(hid_enumerations)
  sleep 4
  asked=$(($(hid_enumerations) - before))
  if ((asked >= 3 && asked <= 5)); then
    ok "the program asks for the remote once a second"
  else
    fail "the program asks for the remote once a second" "$asked HID enumerations in 4 s"
  fi
  if box=$(probe wait-window "#32770" 1) && [[ $box == 0x* ]]; then
    fail "no message while no remote is present" "a dialog window is open ($box)"
  else
    ok "no message while no remote is present"
  fi
fi

# ---- the hooks of 32-bit programs (checked below, with the hooks) ----
# Velmora starts no Kinhost32.exe under Wine: Wine ends a hook chain where a
# library of the other word size cannot load, so 32-bit hooks in front would
# cut the 64-bit programs off (docs/decisions/0002). The host is checked on
# its own: started by the harness for the running program, it must load
# Kinhook32.dll and install its hooks in its 32-bit process (it exits 3 or 4
# otherwise), a bound hold over a 32-bit window (vrecord32.exe) must reach
# the program through them, and the host must end by itself when the program
# ends.
HOOKS32_CHECKS=("no 32-bit hook host under Wine" "without the 32-bit hooks a 32-bit window's hold goes unseen"
                "Kinhook32.dll hooks install in a 32-bit process"
                "bound right hold over a 32-bit window reports 102 3001" "held press kept from the 32-bit window"
                "32-bit hook host ends with its owner" "32-bit hook host ends with the program")
# The host processes of this run's prefix (other runs may have their own).
host32_pids() {
  local p
  for p in $(pgrep -f 'Kinhost32\.exe'); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$p"
  done
}
HOST32_PID=""
hooks32=0
if [[ ${2:-} == --standin ]]; then
  for c in "${HOOKS32_CHECKS[@]}"; do echo "skip $c: the stand-in program has no hooks"; done
elif [[ ! -f $BUILD/bin/Kinhost32.exe || ! -f $BUILD/bin/Kinhook32.dll || ! -f $BUILD/bin/vrecord32.exe ]]; then
  for c in "${HOOKS32_CHECKS[@]}"; do fail "$c" "Kinhost32.exe, Kinhook32.dll or vrecord32.exe not built"; done
elif WINEDEBUG=-all timeout 30 wine "$BUILD/bin/Kinhost32.exe" >/dev/null 2>&1; (($? != 2)); then
  # Without a command line the host exits 2 at once, where 32-bit programs run.
  for c in "${HOOKS32_CHECKS[@]}"; do echo "skip $c: this Wine runs no 32-bit programs (wine32 missing)"; done
else
  hooks32=1
fi

# ---- the hooks, with another program's window under the pointer ----
# vprobe target-window is that program: an ordinary topmost window over the
# top-left part of the screen that logs every mouse and key message its queue
# hands over, "MSG WPARAM X Y" a line, after all hooks let it pass.
TARGET_CLASS=VelmoraRecordingWindow
TARGET_LOG=$WORK/target.log
ARROW_AREA=(385 385 416 516)  # around the swipe arrow from (400,500) up to (400,400)
HOOK_CHECKS=("swipe up reports 102 3020" "swipe arrow shows while the button is held"
             "desktop pixels restored after the swipe arrow" "swipe press and release kept from the window"
             "held right press reports 102 3001" "held press and its release kept from the window"
             "bound keystroke reports 103 3240" "bound keystroke kept from the window"
             "Esc reports 106" "Esc reaches the window" "top-left hotspot reports 101 3090 once"
             "keystroke tool sends Ctrl+Shift+F6 with scan codes to the window in front"
             "clipboard tool puts its text on the clipboard" "mouse command clicks at the pointer"
             "slide-show tools and slide events do nothing without the application's automation")
REFUSED_CHECK="a device code posted as a keystroke report is refused"
CAPTURE_CHECK="a tool that captures the mouse reads it through DirectInput"
HOOK_CHECKS+=("$REFUSED_CHECK" "$CAPTURE_CHECK")
count_debug() { debug_strings | grep -cxF "$1"; }
# A recording window's log: its length now (a mark), the lines written after a
# mark, and a sync: input reaches the window in the order it was made, so a
# plain move to a position of its own, once logged, shows that everything
# before it was handed over or swallowed for good.
log_mark() { wc -l <"$1"; }
log_since() { tail -n +"$(($2 + 1))" "$1"; }  # LOG MARK
log_sync() {  # LOG X Y
  local mark end
  mark=$(log_mark "$1")
  probe send-input "move:$2,$3" >/dev/null
  end=$((SECONDS + 5))
  while ((SECONDS < end)); do
    log_since "$1" "$mark" | grep -qE "^(0200|00A0) [0-9A-F]+ $2 $3\$" && return 0
    sleep 0.2
  done
  return 1
}
target_mark() { log_mark "$TARGET_LOG"; }
target_since() { log_since "$TARGET_LOG" "$1"; }  # MARK: the lines written after it
target_sync() { log_sync "$TARGET_LOG" "$@"; }    # X Y
# Right-button messages: down, up, double click (client and non-client) and
# the context menu a right release makes.
right_messages() { grep -E '^(0204|0205|0206|00A4|00A5|00A6|007B) '; }
wait_debug_count() {  # TEXT COUNT SECONDS: at least COUNT lines of TEXT
  local end=$((SECONDS + $3))
  while ((SECONDS < end)); do
    (($(count_debug "$1") >= $2)) && return 0
    sleep 0.2
  done
  return 1
}
# Posts InternalCommand CODE LPARAM to the program and waits up to 5 s for it
# to be handled. Once in a few runs under a loaded Wine a post right after a
# DirectInput mouse was released never reached the program's trace (not even
# as dropped) while its timers ran on; that post is made once more and noted,
# so the checks that need the command still see what it does.
command_handled() {  # CODE LPARAM
  local line="Velmora: command $1 $2 handled" before
  before=$(count_debug "$line")
  post TMainForm 0x46E "$1" "$2"
  wait_debug_count "$line" $((before + 1)) 5 && return 0
  echo "note command $1 $2 was not handled within 5 s; posted again"
  post TMainForm 0x46E "$1" "$2"
  wait_debug_count "$line" $((before + 1)) 5
}

hooks_ready=0
if [[ ${2:-} == --standin ]]; then
  for c in "${HOOK_CHECKS[@]}"; do echo "skip $c: the stand-in program has no hooks"; done
elif ! wait_debug_string "Velmora: startup message loop" 15; then
  for c in "${HOOK_CHECKS[@]}"; do fail "$c" "the program did not reach its message loop"; done
else
  : >"$TARGET_LOG"
  WINEDEBUG=-all timeout 150 wine "$PROBE" target-window "$TARGET_CLASS" "$(winpath "$TARGET_LOG")" 140 \
    0 0 800 700 >"$WORK/target.out" 2>"$WORK/target.err" &
  TARGET_PID=$!
  end=$((SECONDS + 15))
  while ((SECONDS < end)) && ! grep -qx ready "$TARGET_LOG"; do sleep 0.2; done
  if ! grep -qx ready "$TARGET_LOG"; then
    for c in "${HOOK_CHECKS[@]}"; do fail "$c" "the recording window did not come up within 15 s"; done
  elif ! target_sync 400 500; then
    for c in "${HOOK_CHECKS[@]}"; do fail "$c" "injected moves do not reach the recording window"; done
  else
    hooks_ready=1
  fi
fi

if ((hooks_ready)); then
  # Swipe up with the right button: the recogniser holds the window's input
  # thread while the button is down, so the probe holds it between calls.
  mark=$(target_mark)
  probe capture-screen "${ARROW_AREA[@]}" "$(winpath "$WORK/arrow-before.raw")" >/dev/null
  probe send-input down:right sleep:150 move:400,470 sleep:40 move:400,430 sleep:40 move:400,380 sleep:40 \
    move:400,330 sleep:40 move:400,290 sleep:300 >/dev/null
  shown=$(probe compare-screen "${ARROW_AREA[@]}" "$(winpath "$WORK/arrow-before.raw")")
  probe send-input up:right sleep:100 >/dev/null
  if wait_debug_string "Velmora: command 102 3020 handled" 5; then
    ok "swipe up reports 102 3020"
  else
    fail "swipe up reports 102 3020" "commands seen: $(debug_strings | grep '^Velmora: command 10[0-9]' | tr '\n' '|')"
  fi
  if [[ $shown == differs* ]]; then
    ok "swipe arrow shows while the button is held"
  else
    fail "swipe arrow shows while the button is held" "arrow area while held: ${shown:-no answer}"
  fi
  sleep 0.5  # past the quiet time after a recognised swipe
  after=$(probe compare-screen "${ARROW_AREA[@]}" "$(winpath "$WORK/arrow-before.raw")")
  if [[ $after == same ]]; then
    ok "desktop pixels restored after the swipe arrow"
  else
    fail "desktop pixels restored after the swipe arrow" "arrow area after the release: ${after:-no answer}"
  fi
  if ! target_sync 401 500; then
    fail "swipe press and release kept from the window" "the marker move after the swipe never arrived"
  elif seen=$(target_since "$mark" | right_messages) && [[ -n $seen ]]; then
    fail "swipe press and release kept from the window" "the window got: $(tr '\n' '|' <<<"$seen")"
  else
    ok "swipe press and release kept from the window"
  fi

  # Hold right 500 ms and more without moving; the release comes after the
  # quiet time, so only the pending-release flag can keep it away.
  mark=$(target_mark)
  probe send-input move:400,500 sleep:100 down:right sleep:1000 up:right sleep:100 >/dev/null
  if wait_debug_string "Velmora: command 102 3001 handled" 5; then
    ok "held right press reports 102 3001"
  else
    fail "held right press reports 102 3001" "commands seen: $(debug_strings | grep '^Velmora: command 10[0-9]' | tr '\n' '|')"
  fi
  sleep 0.5
  if ! target_sync 401 500; then
    fail "held press and its release kept from the window" "the marker move after the hold never arrived"
  elif seen=$(target_since "$mark" | right_messages) && [[ -n $seen ]]; then
    fail "held press and its release kept from the window" "the window got: $(tr '\n' '|' <<<"$seen")"
  else
    ok "held press and its release kept from the window"
  fi

  if ((hooks32)); then
    if [[ -z $(host32_pids) ]] && ! debug_strings | grep -q '^Velmora: hooks 32-bit host'; then
      ok "no 32-bit hook host under Wine"
    else
      fail "no 32-bit hook host under Wine" \
        "host processes: $(host32_pids | wc -l); notes: $(debug_strings | grep '^Velmora: hooks' | tr '\n' '|')"
    fi
    # The host's owner here is the 32-bit window's own process: Wine keeps the
    # hooks of a killed process, so the host must end by itself, as it does
    # when its owner ends.
    REC32_LOG=$WORK/target32.log
    : >"$REC32_LOG"
    WINEDEBUG=-all timeout 60 wine "$BUILD/bin/vrecord32.exe" target-window VelmoraRecordingWindow32 \
      "$(winpath "$REC32_LOG")" 50 0 0 800 700 >/dev/null 2>&1 &
    REC32_PID=$!
    end=$((SECONDS + 15))
    while ((SECONDS < end)) && ! grep -qx ready "$REC32_LOG"; do sleep 0.2; done
    # First without the 32-bit hooks: Wine hands no hook call across word
    # sizes, so the hold goes unseen, and a report below is the 32-bit hooks'.
    if grep -qx ready "$REC32_LOG" && log_sync "$REC32_LOG" 400 500; then
      before=$(count_debug "Velmora: command 102 3001 handled")
      mark=$(log_mark "$REC32_LOG")
      probe send-input move:400,500 sleep:100 down:right sleep:1000 up:right sleep:100 >/dev/null
      sleep 1
      seen=$(log_since "$REC32_LOG" "$mark" | right_messages | tr '\n' '|')
      if (($(count_debug "Velmora: command 102 3001 handled") == before)) && [[ $seen == 0204* ]]; then
        ok "without the 32-bit hooks a 32-bit window's hold goes unseen"
      else
        fail "without the 32-bit hooks a 32-bit window's hold goes unseen" \
          "reports: $(($(count_debug "Velmora: command 102 3001 handled") - before)); the window got: ${seen:-nothing}"
      fi
    fi
    owner=$(probe window-process VelmoraRecordingWindow32)
    WINEDEBUG=-all timeout 60 wine "$BUILD/bin/Kinhost32.exe" "$owner" >/dev/null 2>&1 &
    HOST32_PID=$!
    sleep 2
    if kill -0 "$HOST32_PID" 2>/dev/null; then
      ok "Kinhook32.dll hooks install in a 32-bit process"
    else
      wait "$HOST32_PID"
      fail "Kinhook32.dll hooks install in a 32-bit process" "the host for process '$owner' exited with $?"
      HOST32_PID=""
    fi
    if ! grep -qx ready "$REC32_LOG" || ! log_sync "$REC32_LOG" 402 500; then
      for c in "${HOOKS32_CHECKS[@]:3:2}"; do fail "$c" "the 32-bit recording window did not come up or get input"; done
    else
      before=$(count_debug "Velmora: command 102 3001 handled")
      mark=$(log_mark "$REC32_LOG")
      probe send-input move:400,500 sleep:100 down:right sleep:1000 up:right sleep:100 >/dev/null
      if wait_debug_count "Velmora: command 102 3001 handled" $((before + 1)) 5; then
        ok "bound right hold over a 32-bit window reports 102 3001"
      else
        fail "bound right hold over a 32-bit window reports 102 3001" \
          "commands seen: $(debug_strings | grep '^Velmora: command 10[0-9]' | tr '\n' '|')"
      fi
      sleep 0.5
      if ! log_sync "$REC32_LOG" 401 500; then
        fail "held press kept from the 32-bit window" "the marker move after the hold never arrived"
      elif seen=$(log_since "$REC32_LOG" "$mark" | right_messages) && [[ -n $seen ]]; then
        fail "held press kept from the 32-bit window" "the window got: $(tr '\n' '|' <<<"$seen")"
      else
        ok "held press kept from the 32-bit window"
      fi
    fi
    post VelmoraRecordingWindow32 0x10 0 0
    wait_pid "$REC32_PID" 10 >/dev/null
    if [[ -n $HOST32_PID ]]; then
      wait_pid "$HOST32_PID" 5
      status=$?
      if ((status == 0)); then
        ok "32-bit hook host ends with its owner"
      else
        fail "32-bit hook host ends with its owner" "exit $status (124: still running 5 s after its owner ended)"
        kill "$HOST32_PID" 2>/dev/null
      fi
      HOST32_PID=""
    fi
  fi

  # Ctrl+F9 is bound (3100 + 96 for Ctrl + 44 for F9); Esc never is.
  mark=$(target_mark)
  probe send-input keydown:0x11 sleep:50 key:0x78 sleep:50 keyup:0x11 sleep:50 key:0x1B sleep:100 >/dev/null
  if wait_debug_string "Velmora: command 103 3240 handled" 5; then
    ok "bound keystroke reports 103 3240"
  else
    fail "bound keystroke reports 103 3240" "commands seen: $(debug_strings | grep '^Velmora: command 10[0-9]' | tr '\n' '|')"
  fi
  if wait_debug_string "Velmora: command 106 handled" 5; then
    ok "Esc reports 106"
  else
    fail "Esc reports 106" "no 'Velmora: command 106 handled' within 5 s"
  fi
  end=$((SECONDS + 5))
  while ((SECONDS < end)) && ! target_since "$mark" | grep -qE '^0101 001B '; do sleep 0.2; done
  keys=$(target_since "$mark" | grep -E '^010[0-5] ')
  if grep -qE '^0100 001B ' <<<"$keys"; then
    ok "Esc reaches the window"
  else
    fail "Esc reaches the window" "key messages the window got: $(tr '\n' '|' <<<"$keys")"
  fi
  # Only meaningful when the window had the keyboard: its Ctrl press shows it.
  if ! grep -qE '^0100 0011 ' <<<"$keys"; then
    fail "bound keystroke kept from the window" "the window never got the Ctrl press: $(tr '\n' '|' <<<"$keys")"
  elif grep -qE '^010[0-5] 0078 ' <<<"$keys"; then
    fail "bound keystroke kept from the window" "the window got: $(grep -E '^010[0-5] 0078 ' <<<"$keys" | tr '\n' '|')"
  else
    ok "bound keystroke kept from the window"
  fi

  # Rest in the top-left corner for twice the hold time (1000 ms by default):
  # one report, not one per watch-timer tick.
  probe send-input move:2,2 >/dev/null
  if wait_debug_count "Velmora: command 101 3090 handled" 1 5; then
    sleep 2
    n=$(count_debug "Velmora: command 101 3090 handled")
    if ((n == 1)); then
      ok "top-left hotspot reports 101 3090 once"
    else
      fail "top-left hotspot reports 101 3090 once" "reported $n times while resting"
    fi
  else
    fail "top-left hotspot reports 101 3090 once" "no 'Velmora: command 101 3090 handled' within 5 s"
  fi
  probe send-input move:400,400 >/dev/null

  # The cost of one plain move through MouseProc as a foreign process pays
  # it, the per-call mapping of the block included. A figure, never a check.
  timing=$(probe time-mouse-proc "$(winpath "$BUILD/bin/Kinhook.dll")" "$BLOCK" 20000 500,300 501,300)
  echo "note MouseProc, plain move under Wine: ${timing:-no figure}"
  # KINHOOK_COMPARE=path/to/another/Kinhook.dll times that one too, in the same
  # run and against the same block: a before-and-after figure.
  if [[ -n ${KINHOOK_COMPARE:-} && -f $KINHOOK_COMPARE ]]; then
    cp "$KINHOOK_COMPARE" "$WORK/KinhookCompare.dll"
    timing=$(probe time-mouse-proc "$(winpath "$WORK/KinhookCompare.dll")" "$BLOCK" 20000 500,300 501,300)
    echo "note MouseProc of $KINHOOK_COMPARE, plain move under Wine: ${timing:-no figure}"
  fi

  # ---- command tools, fired as device buttons (command 100) ----
  # The recording window is the program the presenter works in: the control
  # window's foreground tracking made it the target of the tools.
  target_keys() { target_since "$1" | grep -E '^010[0-5] ' | awk '{print $1, $2, $5, $6}' | tr '\n' '|'; }
  mark=$(target_mark)
  post TMainForm 0x46E 100 200
  # The exact sequence, with the layout's scan codes: Shift 2A, Ctrl 1D, F6 40.
  want='0100 0010 sc 2A|0100 0011 sc 1D|0100 0075 sc 40|0101 0075 sc 40|0101 0011 sc 1D|0101 0010 sc 2A|'
  end=$((SECONDS + 5))
  while ((SECONDS < end)) && [[ $(target_keys "$mark") != "$want" ]]; do sleep 0.2; done
  if [[ $(target_keys "$mark") == "$want" ]]; then
    ok "keystroke tool sends Ctrl+Shift+F6 with scan codes to the window in front"
  else
    fail "keystroke tool sends Ctrl+Shift+F6 with scan codes to the window in front" \
      "the window got: $(target_keys "$mark") (command: $(debug_strings | grep -c 'Velmora: command 100 200 handled'))"
  fi
  # The same tool bound to device button 200 in click mode, pressed and released
  # as the remote-device library delivers them: sent, synchronously.
  mark=$(target_mark)
  probe send TMainForm 0x464 200 0 >/dev/null
  probe send TMainForm 0x465 200 0 >/dev/null
  end=$((SECONDS + 5))
  while ((SECONDS < end)) && [[ $(target_keys "$mark") != "$want" ]]; do sleep 0.2; done
  if [[ $(target_keys "$mark") == "$want" ]]; then
    ok "device button 200 (sent 0x464/0x465) fires its keystroke tool once"
  else
    fail "device button 200 (sent 0x464/0x465) fires its keystroke tool once" "the window got: $(target_keys "$mark")"
  fi
  # Any program can post 0x46E: a device code sent as a keystroke report is
  # refused before it reaches the keystroke tool bound to it.
  mark=$(target_mark)
  post TMainForm 0x46E 103 200
  refused="Velmora: command 103 200 ignored (not a code of this command)"
  if wait_debug_string "$refused" 5 && sleep 0.5 && [[ -z $(target_keys "$mark") ]]; then
    ok "$REFUSED_CHECK"
  else
    fail "$REFUSED_CHECK" "trace: $(debug_strings | grep -F 'Velmora: command 103 200' | tr '\n' '|'); the window got: $(target_keys "$mark")"
  fi
  # The wheel captures the mouse: DirectInput's system mouse opens for it
  # (not the hook library's cursor lock) and closes when it ends.
  post TMainForm 0x46E 103 $WHEEL_CODE
  if wait_debug_string "Velmora: capture relative mouse on" 5; then
    post TMainForm 0x46E 123 0
    if wait_debug_string "Velmora: capture relative mouse off" 5; then
      ok "$CAPTURE_CHECK"
    else
      fail "$CAPTURE_CHECK" "opened, but not closed when the wheel ended"
    fi
  else
    fail "$CAPTURE_CHECK" "trace: $(debug_strings | grep -E 'Velmora: (capture|command 103 '$WHEEL_CODE')' | tr '\n' '|')"
  fi
  command_handled 100 201
  clip=$(probe clipboard-text)
  if [[ $clip == "$CLIP_TEXT" ]]; then
    ok "clipboard tool puts its text on the clipboard"
  else
    fail "clipboard tool puts its text on the clipboard" "the clipboard holds: ${clip:-nothing}"
  fi
  target_sync 300 300
  mark=$(target_mark)
  post TMainForm 0x46E 100 202
  end=$((SECONDS + 5))
  while ((SECONDS < end)) && ! target_since "$mark" | grep -qE '^0202 0000 300 300$'; do sleep 0.2; done
  clicks=$(target_since "$mark" | grep -E '^020[1-3] ' | tr '\n' '|')
  if [[ $clicks == "0201 0001 300 300|0202 0000 300 300|" ]]; then
    ok "mouse command clicks at the pointer"
  else
    fail "mouse command clicks at the pointer" "the window got: ${clicks:-nothing}"
  fi

  # ---- the slide show, with a window of the application's class but no
  # automation behind it (Wine has no such application) ----
  PP_LOG=$WORK/pp.log
  : >"$PP_LOG"
  WINEDEBUG=-all timeout 30 wine "$PROBE" target-window PP12FrameClass "$(winpath "$PP_LOG")" 20 \
    820 0 1020 200 >/dev/null 2>&1 &
  PP_PID=$!
  end=$((SECONDS + 15))
  while ((SECONDS < end)) && ! grep -qx ready "$PP_LOG"; do sleep 0.2; done
  before=$(debug_strings | grep -c '^Velmora: command 104 ')
  post TMainForm 0x46E 100 203
  post TMainForm 0x46E 100 204
  handled=0
  wait_debug_string "Velmora: command 100 204 handled" 5 && handled=1
  sleep 2.5  # two looks at the show by the one-second timer
  after=$(debug_strings | grep -c '^Velmora: command 104 ')
  answered=0
  command_handled 100 201 && answered=1
  if ! grep -qx ready "$PP_LOG"; then
    fail "slide-show tools and slide events do nothing without the application's automation" \
      "the window of the application's class did not come up"
  elif ((handled == 0)); then
    fail "slide-show tools and slide events do nothing without the application's automation" \
      "the slide-show tools were not handled: $(debug_strings | grep '^Velmora: command 100' | tr '\n' '|')"
  elif ((after != before)); then
    fail "slide-show tools and slide events do nothing without the application's automation" \
      "slide events were reported: $(debug_strings | grep '^Velmora: command 104' | tr '\n' '|')"
  elif ((answered == 0)); then
    fail "slide-show tools and slide events do nothing without the application's automation" \
      "the program stopped answering after the slide-show tools"
  else
    ok "slide-show tools and slide events do nothing without the application's automation"
  fi
  post PP12FrameClass 0x10 0 0
  wait_pid "$PP_PID" 10 >/dev/null

  post "$TARGET_CLASS" 0x10 0 0
  wait_pid "$TARGET_PID" 10 >/dev/null && TARGET_PID=""
fi
# ---- the tool window ----
# A screen tool's window over another program's window (a plain grey one that
# logs what reaches it): the screen's pixels do not change as the window
# appears (it shows the frozen screen), the mouse goes to the tool and not to
# the window beneath, a right click ends the tool, and close mode 1 gives the
# screen back. The pen is fired with command 103 (as its keystroke would).
BENEATH_CLASS=VelmoraBeneath
BENEATH_LOG=$WORK/beneath.log
FROZEN_AREA=(100 100 300 300)
beneath_mark() { log_mark "$BENEATH_LOG"; }
beneath_since() { log_since "$BENEATH_LOG" "$1"; }
beneath_sync() { log_sync "$BENEATH_LOG" "$@"; }  # X Y
start_beneath() {  # starts the window beneath; 0 when it is up and takes input
  : >"$BENEATH_LOG"
  WINEDEBUG=-all timeout 90 wine "$PROBE" target-window "$BENEATH_CLASS" "$(winpath "$BENEATH_LOG")" 80 \
    0 0 800 700 >"$WORK/beneath.out" 2>"$WORK/beneath.err" &
  TARGET_PID=$!
  local end=$((SECONDS + 15))
  while ((SECONDS < end)) && ! grep -qx ready "$BENEATH_LOG"; do sleep 0.2; done
  grep -qx ready "$BENEATH_LOG" && beneath_sync 402 500
}
stop_beneath() {
  post "$BENEATH_CLASS" 0x10 0 0
  wait_pid "$TARGET_PID" 10 >/dev/null && TARGET_PID=""
}
TOOL_CHECKS=("tool window covers the tool area on top" "tool window shows the frozen screen"
             "tool window takes the mouse, not the window beneath" "close mode 1 gives the screen back")
if [[ ${2:-} == --standin ]]; then
  for c in "${TOOL_CHECKS[@]}"; do echo "skip $c: the stand-in program has no tools"; done
elif ! start_beneath; then
  for c in "${TOOL_CHECKS[@]}"; do fail "$c" "the window beneath did not come up or take input"; done
  stop_beneath
else
  probe capture-screen "${FROZEN_AREA[@]}" "$(winpath "$WORK/frozen-before.raw")" >/dev/null
  post TMainForm 0x46E 103 $PEN_CODE
  if wait_debug_string "Velmora: tool start TPenTool" 10; then
    place=$(probe window-place TToolForm)
    if [[ $place == "0 0 1024 768 visible topmost" ]]; then
      ok "${TOOL_CHECKS[0]}"
    else
      fail "${TOOL_CHECKS[0]}" "TToolForm: ${place:-no answer}"
    fi
    frozen=$(probe compare-screen "${FROZEN_AREA[@]}" "$(winpath "$WORK/frozen-before.raw")")
    if [[ $frozen == same ]]; then
      ok "${TOOL_CHECKS[1]}"
    else
      fail "${TOOL_CHECKS[1]}" "the area under the new window: ${frozen:-no answer}"
    fi
    mark=$(beneath_mark)
    probe send-input move:200,200 sleep:50 down:left sleep:50 up:left sleep:100 down:right sleep:50 up:right \
      sleep:100 >/dev/null
    if ! wait_debug_string "Velmora: tool deactivate TPenTool" 5; then
      fail "${TOOL_CHECKS[2]}" "a right click over the tool window did not end the pen"
    elif ! beneath_sync 403 500; then
      fail "${TOOL_CHECKS[2]}" "the window beneath takes no input after the tool ended"
    elif seen=$(beneath_since "$mark" | grep -E '^020[1-6] ') && [[ -n $seen ]]; then
      fail "${TOOL_CHECKS[2]}" "the window beneath got: $(tr '\n' '|' <<<"$seen")"
    else
      ok "${TOOL_CHECKS[2]}"
    fi
    # The window goes a moment after it hides; the screen must show what lies beneath.
    probe wait-gone TToolForm 5 >/dev/null
    back=$(probe compare-screen "${FROZEN_AREA[@]}" "$(winpath "$WORK/frozen-before.raw")")
    place=$(probe window-place TToolForm)
    if wait_debug_string "Velmora: toolwindow private released by close mode 1" 2 && [[ $back == same && $place == none ]]; then
      ok "${TOOL_CHECKS[3]}"
    else
      fail "${TOOL_CHECKS[3]}" "area: ${back:-no answer}; TToolForm: ${place:-no answer}"
    fi
  else
    for c in "${TOOL_CHECKS[@]}"; do fail "$c" "the pen did not start on command 103 $PEN_CODE"; done
  fi
  stop_beneath
fi
# ---- zoom and hide and reveal, by pixels ----
# Over the window beneath (grey, 800 x 700, its corner in view) the zoom at
# once magnifies the 512 x 384 source around the pointer at (800, 700),
# pushed inside the 1024 x 768 screen to (512, 384): every pixel of the screen
# must be the frozen screen's pixel at (512 + x div 2, 384 + y div 2). Hide
# and reveal then covers the screen with its colour and, with the pointer
# moved to row 300, shows the frozen screen above that row and the colour
# from it down.
ZR_CHECKS=("zoom 2x replicates the frozen screen around the pointer" "hide and reveal uncovers down to the pointer")
# after.raw before.raw zoom|reveal: "same" or what differs.
screen_matches() {
  python3 - "$1" "$2" "$3" "$REVEAL_COLOR" <<'PY'
import struct, sys
after, before, kind, color = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
W, H = 1024, 768
a = struct.unpack("<%dI" % (W * H), open(after, "rb").read())
b = struct.unpack("<%dI" % (W * H), open(before, "rb").read())
bad = []
for y in range(H):
    for x in range(W):
        if kind == "zoom":
            want = b[(384 + y // 2) * W + 512 + x // 2]
        else:
            want = color if y >= 300 else b[y * W + x]
        if (a[y * W + x] ^ want) & 0xFFFFFF:
            bad.append((x, y, a[y * W + x] & 0xFFFFFF, want & 0xFFFFFF))
print("same" if not bad else "%d pixels differ, first %d,%d: %06X, not %06X" % ((len(bad),) + bad[0]))
PY
}
if [[ ${2:-} == --standin ]]; then
  for c in "${ZR_CHECKS[@]}"; do echo "skip $c: the stand-in program has no tools"; done
elif ! start_beneath; then
  for c in "${ZR_CHECKS[@]}"; do fail "$c" "the window beneath did not come up or take input"; done
  stop_beneath
else
  probe send-input move:800,700 sleep:100 >/dev/null
  probe capture-screen 0 0 1024 768 "$(winpath "$WORK/zr-before.raw")" >/dev/null
  post TMainForm 0x46E 103 $ZOOM_CODE
  if wait_debug_string "Velmora: tool start TZoomTool" 10; then
    sleep 0.5
    probe capture-screen 0 0 1024 768 "$(winpath "$WORK/zr-zoom.raw")" >/dev/null
    got=$(screen_matches "$WORK/zr-zoom.raw" "$WORK/zr-before.raw" zoom)
    [[ $got == same ]] && ok "${ZR_CHECKS[0]}" || fail "${ZR_CHECKS[0]}" "$got"
    probe send-input down:right sleep:50 up:right sleep:100 >/dev/null
    wait_debug_string "Velmora: tool deactivate TZoomTool" 5 >/dev/null
    probe wait-gone TToolForm 5 >/dev/null
  else
    fail "${ZR_CHECKS[0]}" "the zoom did not start on command 103 $ZOOM_CODE"
  fi
  probe send-input move:400,500 sleep:100 >/dev/null
  probe capture-screen 0 0 1024 768 "$(winpath "$WORK/zr-before.raw")" >/dev/null
  post TMainForm 0x46E 103 $REVEAL_CODE
  if wait_debug_string "Velmora: tool start TBlankTool" 10; then
    probe send-input move:400,300 sleep:300 >/dev/null
    probe capture-screen 0 0 1024 768 "$(winpath "$WORK/zr-reveal.raw")" >/dev/null
    got=$(screen_matches "$WORK/zr-reveal.raw" "$WORK/zr-before.raw" reveal)
    [[ $got == same ]] && ok "${ZR_CHECKS[1]}" || fail "${ZR_CHECKS[1]}" "$got"
    probe send-input down:right sleep:50 up:right sleep:100 >/dev/null
    wait_debug_string "Velmora: tool deactivate TBlankTool" 5 >/dev/null
    probe wait-gone TToolForm 5 >/dev/null
  else
    fail "${ZR_CHECKS[1]}" "hide and reveal did not start on command 103 $REVEAL_CODE"
  fi
  stop_beneath
fi
# ---- the floating toolbar ----
# Its window is found by class at the top (unowned), on top of the others; a
# click on its first button ends it and starts that button's pen half a second
# later.
TOOLBAR_CHECKS=("toolbar shows in its corner on top" "a toolbar button's click runs its tool")
if [[ ${2:-} == --standin ]]; then
  for c in "${TOOLBAR_CHECKS[@]}"; do echo "skip $c: the stand-in program has no tools"; done
else
  pens=$(debug_strings | grep -cxF "Velmora: tool start TPenTool")
  post TMainForm 0x46E 103 $TOOLBAR_CODE
  if wait_debug_string "Velmora: toolbar shown at 0,0,72,42" 10; then
    place=$(probe window-place TTabBar)
    if [[ $place == "0 0 72 42 visible topmost" ]]; then
      ok "${TOOLBAR_CHECKS[0]}"
    else
      fail "${TOOLBAR_CHECKS[0]}" "TTabBar: ${place:-no answer}"
    fi
    probe send-input move:20,21 sleep:50 down:left sleep:50 up:left sleep:100 >/dev/null
    started=no
    if wait_debug_string "Velmora: toolbar button 6561 chosen TPenTool" 5; then
      for _ in $(seq 25); do
        (($(debug_strings | grep -cxF "Velmora: tool start TPenTool") > pens)) && { started=yes; break; }
        sleep 0.2
      done
    fi
    if [[ $started == yes ]]; then
      ok "${TOOLBAR_CHECKS[1]}"
    else
      fail "${TOOLBAR_CHECKS[1]}" "no button chosen, or the pen did not start after it"
    fi
    # The pen ends by the right button, as ever.
    probe send-input move:300,300 sleep:50 down:right sleep:50 up:right sleep:100 >/dev/null
  else
    for c in "${TOOLBAR_CHECKS[@]}"; do fail "$c" "the toolbar did not show on command 103 $TOOLBAR_CODE"; done
  fi
fi
manifest=$(probe manifest "$(winpath "$PROGRAM")")
if [[ ${2:-} == --standin ]]; then
  echo "skip per-monitor DPI awareness: the stand-in program has no manifest"
elif [[ $manifest == "PerMonitorV2, PerMonitor" ]]; then
  ok "Velmora.exe declares per-monitor DPI awareness"
else
  fail "Velmora.exe declares per-monitor DPI awareness" "manifest: ${manifest:-no answer}"
fi

# What Wine does not do as Windows does; the simulated desktop covers these
# (docs/decisions/0002-windows-backend-and-wine-tests.md, "Known Wine differences").
echo "skip one-click button swap: Wine's injected input ignores SwapMouseButton"
echo "skip right click on a caption: under Wine it never arrives as 0xA4 (WM_NCRBUTTONDOWN)"
echo "skip hooks end with a killed program: Wine keeps them; the harness closes the program with 0x432"
echo "skip slide-show automation with the application: Wine has none; the simulated desktop's fake application covers it"

# ---- shutdown by 0x432 ----
if ((hooks32)); then
  owner=$(probe window-process TMainForm)
  WINEDEBUG=-all timeout 60 wine "$BUILD/bin/Kinhost32.exe" "$owner" >/dev/null 2>&1 &
  HOST32_PID=$!
  sleep 2
  kill -0 "$HOST32_PID" 2>/dev/null || { fail "32-bit hook host ends with the program" "it did not start"; HOST32_PID=""; }
fi
if post TMainForm 0x432 1 0 && probe wait-gone TMainForm 10 >/dev/null; then
  ok "0x432 closes the control window"
else
  fail "0x432 closes the control window" "window still there 10 s after the message"
fi
wait_pid "$FIRST_PID" 15
status=$?
if ((status == 0)); then
  ok "program exits with code 0"
  FIRST_PID=""
elif ((status == 124)); then
  fail "program exits with code 0" "still running 15 s after 0x432"
else
  fail "program exits with code 0" "exit code $status"
  FIRST_PID=""
fi
if [[ ${2:-} == --standin ]]; then
  echo "skip shutdown terminates the remote library: the stand-in program has no remote library"
elif debug_strings | grep -qxF "Velmora: shutdown remote library terminated"; then
  ok "shutdown terminates the remote library"
else
  fail "shutdown terminates the remote library" "no 'Velmora: shutdown remote library terminated'"
fi
if [[ -n $HOST32_PID ]]; then
  wait_pid "$HOST32_PID" 5
  status=$?
  if ((status == 0)); then
    ok "32-bit hook host ends with the program"
  elif ((status == 124)); then
    fail "32-bit hook host ends with the program" "still running 5 s after the program ended"
    kill "$HOST32_PID" 2>/dev/null
  else
    fail "32-bit hook host ends with the program" "exit code $status"
  fi
  HOST32_PID=""
fi
if probe wait-block-gone "$BLOCK" 5 >/dev/null; then
  ok "shared block gone"
else
  fail "shared block gone" "block still open 5 s after the exit"
fi

# ---- close mode 0, with a tool that draws ----
# The harness's VelmoraInk.exe is the same program with one more tool kind: a
# left press stamps a red square; its window goes with close mode 0. The
# stamp shows at once, and stays on the screen after the tool ended, until
# the window beneath takes a click (when it would repaint).
INK=$BUILD/bin/VelmoraInk.exe
INK_CHECKS=("a tool's drawing shows in its window at once" "close mode 0 leaves the last picture on the screen"
            "the picture left goes when the window beneath takes a click")
pixel_is() {  # X Y RRGGBB SECONDS: the screen shows that colour there within the time
  local end=$((SECONDS + $4)) got
  while ((SECONDS < end)); do
    got=$(probe screen-pixel "$1" "$2")
    [[ $got == "$3" ]] && return 0
    sleep 0.2
  done
  echo "$got"
  return 1
}
if [[ ! -f $INK ]]; then
  for c in "${INK_CHECKS[@]}"; do fail "$c" "$INK not built"; done
else
  printf '[Trigger Count]\nTriggerCount=1\n[Triggers]\n0_ID=3241\n0__#T=TInkProbeTool\n' >"$WORK/ink.kvx"
  WINEDEBUG=-all,+debugstr wine "$INK" "$(winpath "$WORK/ink.kvx")" -DEBUG >"$WORK/ink.out" 2>"$WORK/ink.err" &
  FIRST_PID=$!
  if ! wait_debug_string "Velmora: startup message loop" 20 "$WORK/ink.err"; then
    for c in "${INK_CHECKS[@]}"; do fail "$c" "VelmoraInk.exe did not reach its message loop"; done
  elif ! start_beneath; then
    for c in "${INK_CHECKS[@]}"; do fail "$c" "the window beneath did not come up or take input"; done
  else
    post TMainForm 0x46E 103 3241
    if ! wait_debug_string "Velmora: tool start TInkProbeTool" 10 "$WORK/ink.err"; then
      for c in "${INK_CHECKS[@]}"; do fail "$c" "the ink tool did not start on command 103 3241"; done
    else
      probe send-input move:150,150 sleep:50 down:left sleep:50 up:left sleep:100 >/dev/null
      if wait_debug_string "Velmora: ink stamped 150,150" 5 "$WORK/ink.err" && got=$(pixel_is 150 150 FF0000 5) &&
         got=$(pixel_is 250 250 808080 1); then
        ok "${INK_CHECKS[0]}"
      else
        fail "${INK_CHECKS[0]}" "screen at the stamp or beside it: ${got:-no answer}"
      fi
      probe send-input move:400,400 sleep:50 down:right sleep:50 up:right sleep:100 >/dev/null
      if ! wait_debug_string "Velmora: toolwindow private released by close mode 0" 5 "$WORK/ink.err"; then
        fail "${INK_CHECKS[1]}" "the ink tool's window was not released by close mode 0"
        fail "${INK_CHECKS[2]}" "nothing was left to go"
      else
        probe wait-gone TToolForm 5 >/dev/null
        place=$(probe window-place TToolForm)
        at=$(probe screen-pixel 150 150)
        beside=$(probe screen-pixel 250 250)
        if [[ $place == none && $at == FF0000 && $beside == 808080 ]]; then
          ok "${INK_CHECKS[1]}"
        else
          fail "${INK_CHECKS[1]}" "TToolForm: $place; at the stamp $at, beside it $beside"
        fi
        probe send-input move:402,500 sleep:50 down:left sleep:50 up:left sleep:100 >/dev/null
        if got=$(pixel_is 150 150 808080 5); then
          ok "${INK_CHECKS[2]}"
        else
          fail "${INK_CHECKS[2]}" "at the stamp after the click: ${got:-no answer}"
        fi
      fi
    fi
  fi
  stop_beneath
  post TMainForm 0x432 1 0
  wait_pid "$FIRST_PID" 15 >/dev/null && FIRST_PID=""
fi

# ---- Config.ini through a session that changes nothing ----
# A Config.ini with a value off the default for every key the program keeps
# as read, in the layout the program writes (FirstExecution and TrayIcon as
# every save writes them, the recent lists holding the profile in use): Windows
# ends the session, the program saves, and the file must come back byte for
# byte. Slide-show events stored as off stay off once the configuration window
# has been set up; a window position outside every monitor is kept.
PREFS_CHECK="Config.ini unchanged after a session that changes nothing"
if [[ ${2:-} == --standin ]]; then
  echo "skip $PREFS_CHECK: the stand-in program keeps no preferences"
else
  roaming=$(find "$WINEPREFIX/drive_c/users" -mindepth 3 -maxdepth 3 -path '*/AppData/Roaming' ! -path '*/Public/*' | head -1)
  config="$roaming/Orvanta Nimbra/Profiles/Config.ini"
  mkdir -p "$(dirname "$config")" "$WINEPREFIX/drive_c/velmora-e2e"
  cp "$WORK/hooks.kvx" "$WINEPREFIX/drive_c/velmora-e2e/Kept.kvx"
  profile='C:\velmora-e2e\Kept.kvx'
  printf '%s\r\n' "[#C]" SwivoRemoteEnabled=0 SwivoMouseEnabled=1 ShowMCETools=1 "" "[#H]" \
    "ConfigFileName=$profile" FormLeft=-3000 FormTop=5000 ShowHints=0 ShowTips=0 NextTipNum=7 \
    StartMinimized=0 TrayIcon=1 AutoConfigure=0 VideoFreezeWarning=1 ForcePrevious=1 HotspotCornerSize=17 \
    HotspotHoldTime=4750 DeviceButtonsEnabled=1 MouseClicksEnabled=0 RGesturesEnabled=0 \
    ShakeGesturesEnabled=1 HotspotsEnabled=0 PowerpointEnabled=0 ScheduledEnabled=1 KeystrokesEnabled=0 \
    GestureSensitivity=3 ShakeSensitivity=8 GestureTrail=0 MonitorNum=1 ShowToolPalette=0 \
    FirstExecution=0 "RecentProfiles_User0=$profile" "RecentProfiles_All0=$profile" >"$WORK/Config.ini"
  cp "$WORK/Config.ini" "$config"
  # An old time stamp shows that the file was written again.
  touch -d '2001-01-01 00:00' "$config"
  WINEDEBUG=-all,+debugstr wine "$PROGRAM" -DEBUG >"$WORK/prefs.out" 2>"$WORK/prefs.err" &
  FIRST_PID=$!
  end=$((SECONDS + 30))
  until grep -qF '"Velmora: startup message loop"' "$WORK/prefs.err" || ((SECONDS >= end)); do sleep 0.2; done
  if ! grep -qF '"Velmora: startup message loop"' "$WORK/prefs.err"; then
    fail "$PREFS_CHECK" "the program did not reach its message loop within 30 s"
  else
    # What Windows sends when the user logs off: the question, then the end.
    post TMainForm 0x11 0 0
    post TMainForm 0x16 1 0
    wait_pid "$FIRST_PID" 15
    status=$?
    ((status != 124)) && FIRST_PID=""
    if ((status != 0)); then
      fail "$PREFS_CHECK" "the program did not end with code 0 after the session end ($status)"
    elif [[ ! $config -nt $WORK/hooks.kvx ]]; then
      fail "$PREFS_CHECK" "Config.ini was not written at the session end"
    elif cmp -s "$WORK/Config.ini" "$config"; then
      ok "$PREFS_CHECK"
    else
      cp "$config" "$WORK/Config-written.ini"
      fail "$PREFS_CHECK" "$(diff <(tr -d '\r' <"$WORK/Config.ini") <(tr -d '\r' <"$config") | grep '^[<>]' | tr '\n' ' ')"
    fi
  fi
fi

finish
