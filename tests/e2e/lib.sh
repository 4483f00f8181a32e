# Shared helpers of the end-to-end scripts: a private X server of a given size with a window manager on
# it, waits on what the screen shows (a window appears or goes, a title is or is not, a picture changes
# or stands still, a file is complete), keys and clicks, and what the window manager says about a
# window (state, frame, stacking). Source it; call e2e_start_desktop WIDTHxHEIGHT first and e2e_cleanup
# at the end (a trap does it too).
#
# Waits poll every 0.1 s. A key press or a click has no settle time of its own: the X server delivers
# input in order, so the program sees each press after the ones before it; a script waits for what the
# press is meant to change.

E2E_XVFB_PID=""
# A sanitizer build reports a leak inside the desktop bus library at exit; it is not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
# xdotool and xprop give window names in the encoding of the locale; the names here are UTF-8.
export LC_ALL=C.UTF-8
E2E_WM_PID=""
E2E_WM_HOME=""
E2E_APP_PID=""
E2E_APP_LOG="/tmp/e2e_app_$$.log"

# e2e_wait_for SECONDS COMMAND...: polls the command every 0.1 s until it succeeds.
e2e_wait_for() {
  local secs="$1" _
  shift
  for _ in $(seq 1 $((secs * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

_e2e_start_x() {
  local size="$1" fdfile n
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fdfile" >/dev/null 2>&1 &
  E2E_XVFB_PID=$!
  e2e_wait_for 10 test -s "$fdfile"
  n=$(head -n1 "$fdfile")
  rm -f "$fdfile"
  [ -n "$n" ] || { echo "Xvfb did not start (${size})" >&2; return 1; }
  export DISPLAY=":$n"
  export QT_QPA_PLATFORM=xcb
  unset QT_SCALE_FACTOR
}

# Whether openbox has taken over the screen: the root names its check window and the work area is set
# (the last of what it puts on the root while starting).
_e2e_wm_running() {
  if ! kill -0 "$E2E_WM_PID" 2>/dev/null; then
    echo "openbox ended at once on $DISPLAY" >&2
    E2E_WM_PID=""
    return 2
  fi
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='
}

# _e2e_start_wm: openbox on the private display, with its stock configuration (an empty config folder
# of our own, so no user settings apply); returns once it manages the screen.
_e2e_start_wm() {
  E2E_WM_HOME=$(mktemp -d)
  XDG_CONFIG_HOME="$E2E_WM_HOME" openbox --sm-disable >/dev/null 2>&1 &
  E2E_WM_PID=$!
  local _ rc
  for _ in $(seq 1 100); do
    _e2e_wm_running
    rc=$?
    [ "$rc" -eq 0 ] && return 0
    [ "$rc" -eq 2 ] && return 1
    sleep 0.1
  done
  echo "openbox did not take over the screen of $DISPLAY" >&2
  return 1
}

# e2e_start_desktop WIDTHxHEIGHT: a private X server of that size with the window manager on it; the
# one way the scripts get a screen.
e2e_start_desktop() {
  _e2e_start_x "$1" && _e2e_start_wm
}

e2e_cleanup() {
  if [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; then
    kill "$E2E_APP_PID" 2>/dev/null || true
    wait "$E2E_APP_PID" 2>/dev/null || true
  fi
  if [ -n "$E2E_WM_PID" ]; then kill "$E2E_WM_PID" 2>/dev/null || true; wait "$E2E_WM_PID" 2>/dev/null || true; fi
  if [ -n "$E2E_XVFB_PID" ]; then kill "$E2E_XVFB_PID" 2>/dev/null || true; wait "$E2E_XVFB_PID" 2>/dev/null || true; fi
  if [ -n "$E2E_WM_HOME" ]; then rm -rf "$E2E_WM_HOME"; fi
  rm -f "$E2E_APP_LOG"
  E2E_APP_PID=""
  E2E_WM_PID=""
  E2E_WM_HOME=""
  E2E_XVFB_PID=""
}
trap e2e_cleanup EXIT

# e2e_launch PROGRAM: starts it in the background, PID in E2E_APP_PID, its output in E2E_APP_LOG.
e2e_launch() {
  "$@" >"$E2E_APP_LOG" 2>&1 &
  E2E_APP_PID=$!
}

# e2e_shown NAME: whether a visible window's name matches (an extended regular expression).
e2e_shown() { [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; }

# e2e_wait_window NAME [SECONDS]: prints the id of the first visible window whose name matches, once
# the window manager has framed it and it stays where it is (e2e_wait_placed).
e2e_wait_window() {
  local name="$1" secs="${2:-20}" id _
  for _ in $(seq 1 $((secs * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1)
    if [ -n "$id" ]; then
      e2e_wait_placed "$id" "$secs" || { echo "window '$name' ($id) was not framed and placed" >&2; return 1; }
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "no window named '$name' appeared" >&2
  return 1
}

# _e2e_wait_same TRIES PAUSE COMMAND...: waits until COMMAND prints the same non-empty text three
# times in a row, PAUSE seconds apart; at most TRIES readings.
_e2e_wait_same() {
  local tries="$1" pause="$2" last="" now same=0 _
  shift 2
  for _ in $(seq 1 "$tries"); do
    now=$("$@" 2>/dev/null) || now=""
    if [ -n "$now" ] && [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 2 ] && return 0
    else
      same=0
    fi
    last="$now"
    sleep "$pause"
  done
  return 1
}

# e2e_wait_placed ID [SECONDS]: waits until the window manager has framed the window
# (_NET_FRAME_EXTENTS) and the framed window reads the same place and size three times in a row: a
# window first shown is placed once more when its frame is known.
e2e_wait_placed() { _e2e_wait_same $(( ${2:-10} * 10 )) 0.1 e2e_outer_geometry "$1"; }

# e2e_wait_gone NAME [SECONDS]
e2e_wait_gone() {
  local name="$1" secs="${2:-20}" _
  for _ in $(seq 1 $((secs * 10))); do
    e2e_shown "$name" || return 0
    sleep 0.1
  done
  echo "window '$name' did not go away" >&2
  return 1
}

# e2e_geometry ID: prints "X Y W H" of the client window (menu bar included, the window manager's
# frame not), X and Y on the screen.
e2e_geometry() {
  local out
  out=$(xwininfo -id "$1" 2>/dev/null) || return 1
  local x y w h
  x=$(sed -n 's/^ *Absolute upper-left X: *\(-\?[0-9]*\)$/\1/p' <<<"$out")
  y=$(sed -n 's/^ *Absolute upper-left Y: *\(-\?[0-9]*\)$/\1/p' <<<"$out")
  w=$(sed -n 's/^ *Width: *\([0-9]*\)$/\1/p' <<<"$out")
  h=$(sed -n 's/^ *Height: *\([0-9]*\)$/\1/p' <<<"$out")
  [ -n "$x" ] && [ -n "$y" ] && [ -n "$w" ] && [ -n "$h" ] || return 1
  echo "$x $y $w $h"
}

# --- what the window manager says about a window -----------------------------------------------
# Window ids are printed in decimal, as xdotool prints them.

# e2e_wm_state ID: the atoms of _NET_WM_STATE, one per line (nothing when the property is missing).
e2e_wm_state() {
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/^_NET_WM_STATE(ATOM) = //p' | tr ',' '\n' | tr -d ' ' | sed '/^$/d'
}

# e2e_has_state ID ATOM: whether _NET_WM_STATE holds that atom (e.g. _NET_WM_STATE_MODAL).
e2e_has_state() { e2e_wm_state "$1" | grep -qx "$2"; }

# e2e_transient_for ID: the window the window is transient for (WM_TRANSIENT_FOR), or nothing.
e2e_transient_for() {
  local hex
  hex=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/^WM_TRANSIENT_FOR(WINDOW): window id # \(0x[0-9a-fA-F]*\).*/\1/p')
  [ -n "$hex" ] && echo $((hex))
}

# e2e_frame_extents ID: "LEFT RIGHT TOP BOTTOM" of the frame around the window (_NET_FRAME_EXTENTS);
# fails when the window manager has set none.
e2e_frame_extents() {
  local v
  v=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ' ')
  [ -n "$v" ] || return 1
  echo "${v//,/ }"
}

# e2e_outer_geometry ID: "X Y W H" of the window as the window manager frames it (caption bar and
# border included): the client geometry grown by the frame extents.
e2e_outer_geometry() {
  local x y w h l r t b
  read -r x y w h < <(e2e_geometry "$1") || return 1
  read -r l r t b < <(e2e_frame_extents "$1") || return 1
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# e2e_stacking: the managed windows from bottom to top (_NET_CLIENT_LIST_STACKING on the root).
e2e_stacking() {
  local ids id
  ids=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/^_NET_CLIENT_LIST_STACKING(WINDOW): window id # //p')
  for id in ${ids//,/ }; do echo $((id)); done
}

# e2e_above A B: whether window A is stacked above window B.
e2e_above() {
  local list pa pb
  list=$(e2e_stacking)
  pa=$(grep -nx "$1" <<<"$list" | cut -d: -f1)
  pb=$(grep -nx "$2" <<<"$list" | cut -d: -f1)
  [ -n "$pa" ] && [ -n "$pb" ] && [ "$pa" -gt "$pb" ]
}

# e2e_active_window: the window the window manager has made active (_NET_ACTIVE_WINDOW), or nothing.
e2e_active_window() {
  local hex
  hex=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/^_NET_ACTIVE_WINDOW(WINDOW): window id # \(0x[0-9a-fA-F]*\).*/\1/p')
  [ -n "$hex" ] && [ $((hex)) -ne 0 ] && echo $((hex))
}

# e2e_icon_name ID: the text the desktop shows for the program (_NET_WM_ICON_NAME); the title marquee
# rotates it during a run.
e2e_icon_name() { xprop -id "$1" _NET_WM_ICON_NAME 2>/dev/null | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }

# e2e_title_is ID TEXT, e2e_title_is_not ID TEXT: whether the icon name is (is not) the text.
e2e_title_is() { [ "$(e2e_icon_name "$1")" = "$2" ]; }
e2e_title_is_not() { [ "$(e2e_icon_name "$1")" != "$2" ]; }

# e2e_has_focus ID: the window is the active one for the window manager and has the input focus.
e2e_has_focus() { [ "$(e2e_active_window)" = "$1" ] && [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

# e2e_focus ID: makes the window active the way a pager would (through the window manager), falling
# back to the input focus alone, and waits until it has the input focus. Keys pressed afterwards reach
# it; nothing happens when it has the focus already.
e2e_focus() {
  e2e_has_focus "$1" && return 0
  timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null || timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || true
  e2e_wait_for 3 e2e_has_focus "$1" || echo "window $1 did not get the focus" >&2
}

# e2e_wait_exit SECONDS: waits for the program to end and returns its exit status.
e2e_wait_exit() {
  local secs="${1:-10}" i
  for i in $(seq 1 $((secs * 10))); do
    if ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
      wait "$E2E_APP_PID"
      local rc=$?
      E2E_APP_PID=""
      return $rc
    fi
    sleep 0.1
  done
  echo "program did not end" >&2
  return 124
}

# e2e_key KEYS...: presses the keys (xdotool key names) on the window with the focus.
e2e_key() { xdotool key --clearmodifiers "$@"; }

# e2e_type TEXT: types the text on the window with the focus, one character every 50 ms.
e2e_type() { xdotool type --delay 50 "$1"; }

# e2e_click WINDOW X Y: a left click at coordinates of the window's client area (menu bar included),
# whatever frame the window manager puts around it.
e2e_click() { xdotool mousemove --window "$1" --sync "$2" "$3" click 1; }

fail() { echo "FAIL: $*" >&2; [ -f "$E2E_APP_LOG" ] && tail -n 20 "$E2E_APP_LOG" >&2; exit 1; }

# --- what a window shows ------------------------------------------------------------------------

# e2e_picture ID: a fingerprint of what the screen shows of the window (client area with its menu bar;
# "root": the whole screen); fails, printing nothing, when there is no such window. The picture is cut from the screen's: import
# given a window that is gone waits for a click that picks another one.
e2e_picture() {
  local x y w h
  if [ "$1" = root ]; then
    timeout 10 import -window root -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
    return
  fi
  read -r x y w h < <(e2e_geometry "$1") || return 1
  timeout 10 import -window root -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# e2e_picture_is_not ID FINGERPRINT: the window shows something else than it did.
e2e_picture_is_not() { [ "$(e2e_picture "$1")" != "$2" ]; }

# e2e_wait_changed ID FINGERPRINT [SECONDS]: waits until the window's picture is no longer the one
# taken before.
e2e_wait_changed() { e2e_wait_for "${3:-10}" e2e_picture_is_not "$1" "$2"; }

# e2e_wait_still ID [SECONDS]: waits until the window's picture stands still: the same three times,
# 0.2 s apart (a window being drawn, or running, changes within that). Not for a window whose text
# field has the focus: its cursor blinks.
e2e_wait_still() { _e2e_wait_same $(( ${2:-20} * 5 )) 0.2 e2e_picture "$1"; }

# e2e_wait_file PATH [SECONDS]: waits until the file exists, is not empty and has stopped growing
# (the same size twice, 0.2 s apart).
e2e_wait_file() {
  local path="$1" secs="${2:-10}" last="" now _
  for _ in $(seq 1 $((secs * 5))); do
    now=$(stat -c %s "$path" 2>/dev/null) || now=""
    if [ -n "$now" ] && [ "$now" -gt 0 ] && [ "$now" = "$last" ]; then return 0; fi
    last="$now"
    sleep 0.2
  done
  return 1
}

# --- runs ----------------------------------------------------------------------------------------

# e2e_run WINDOW APP_TITLE [SECONDS]: "S&imulation", then waits until the run is over: the title
# marquee turns (the icon name leaves the program's title) and the program's title comes back.
e2e_run() {
  local win="$1" app="$2" secs="${3:-60}"
  e2e_focus "$win"
  e2e_key alt+i
  e2e_wait_for 15 e2e_title_is_not "$win" "$app" || { echo "the run did not start (no title marquee)" >&2; return 1; }
  e2e_wait_for "$secs" e2e_title_is "$win" "$app" ||
    { echo "the run did not end within $secs s (title '$(e2e_icon_name "$win")')" >&2; return 1; }
}

# e2e_beenden START_WINDOW [SECONDS]: "&Beenden" in the start window by keyboard, then waits for the
# program to end and returns its exit status. Where another item shares the letter B (zinkel1's
# "Galton&brett"), Alt+B only highlights "&Beenden", the first of them (the menu bar changes), and
# Return executes it.
e2e_beenden() {
  local id="$1" secs="${2:-15}" before _
  e2e_focus "$id"
  before=$(e2e_picture "$id")
  e2e_key alt+b
  for _ in $(seq 1 30); do
    kill -0 "$E2E_APP_PID" 2>/dev/null || break
    e2e_picture_is_not "$id" "$before" && break
    sleep 0.1
  done
  if kill -0 "$E2E_APP_PID" 2>/dev/null; then e2e_key Return; fi
  e2e_wait_exit "$secs"
}

# e2e_screen_size: "WIDTH HEIGHT" of the screen.
e2e_screen_size() { xdotool getdisplaygeometry; }

# e2e_check_maximised ID: the window manager holds the window maximised (both _NET_WM_STATE flags),
# framed with its caption bar on screen and as wide as the screen. Prints what is wrong and fails.
e2e_check_maximised() {
  local id="$1" sw sh x y w h l r t b
  read -r sw sh < <(e2e_screen_size)
  e2e_has_state "$id" _NET_WM_STATE_MAXIMIZED_VERT && e2e_has_state "$id" _NET_WM_STATE_MAXIMIZED_HORZ \
    || { echo "not maximised for the window manager (_NET_WM_STATE: $(e2e_wm_state "$id" | tr '\n' ' '))"; return 1; }
  read -r l r t b < <(e2e_frame_extents "$id") || { echo "no frame extents"; return 1; }
  read -r x y w h < <(e2e_outer_geometry "$id")
  [ "$t" -gt 0 ] || { echo "no caption bar (frame extents $l $r $t $b)"; return 1; }
  [ "$y" -ge 0 ] && [ "$x" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] \
    || { echo "frame ($x $y ${w}x$h) not on the ${sw}x$sh screen"; return 1; }
  [ "$w" -eq "$sw" ] || { echo "frame ${w} wide on a screen ${sw} wide"; return 1; }
}

# e2e_check_centred ID CLIENT_WIDTH: the window is not maximised, has its designed client width, its
# frame lies on the screen and is centred on it (the frame, or the client area within it).
e2e_check_centred() {
  local id="$1" cw="$2" sw sh x y w h ox oy ow oh l r t b
  read -r sw sh < <(e2e_screen_size)
  if e2e_has_state "$id" _NET_WM_STATE_MAXIMIZED_VERT || e2e_has_state "$id" _NET_WM_STATE_MAXIMIZED_HORZ; then
    echo "maximised (_NET_WM_STATE: $(e2e_wm_state "$id" | tr '\n' ' '))"
    return 1
  fi
  read -r x y w h < <(e2e_geometry "$id")
  read -r l r t b < <(e2e_frame_extents "$id") || { echo "no frame extents"; return 1; }
  read -r ox oy ow oh < <(e2e_outer_geometry "$id")
  [ "$w" -eq "$cw" ] || { echo "client width $w, not $cw"; return 1; }
  [ "$ox" -ge 0 ] && [ "$oy" -ge 0 ] && [ $((ox + ow)) -le "$sw" ] && [ $((oy + oh)) -le "$sh" ] \
    || { echo "frame ($ox $oy ${ow}x$oh) not on the ${sw}x$sh screen"; return 1; }
  # Frame left/top when the frame is centred, and when the client area is.
  local fx=$(((sw - ow) / 2)) fy=$(((sh - oh) / 2)) kx=$(((sw - w) / 2 - l)) ky=$(((sh - h) / 2 - t))
  _between() { [ "$1" -ge $(($2 < $3 ? $2 - 1 : $3 - 1)) ] && [ "$1" -le $(($2 > $3 ? $2 + 1 : $3 + 1)) ]; }
  _between "$ox" "$fx" "$kx" && _between "$oy" "$fy" "$ky" \
    || { echo "frame at ($ox, $oy), ${ow}x$oh: not centred (frame centred: ($fx, $fy), client centred: ($kx, $ky))"; return 1; }
}

# e2e_settled SECONDS CHECK ID ARGS...: runs a check of the window (e2e_check_maximised,
# e2e_check_centred) until it passes, at most SECONDS: the window manager and the program may still
# place the window just after it shows. Prints what the last try found wrong and fails.
e2e_settled() {
  local secs="$1" why _
  shift
  for _ in $(seq 1 $((secs * 10))); do
    why=$("$@") && return 0
    sleep 0.1
  done
  echo "$why"
  return 1
}

# A finding that does not stop the script (the steps after it still make sense): e2e_problem MESSAGE
# records it, e2e_verdict at the end fails with all of them.
E2E_PROBLEMS=()
e2e_problem() { echo "FAIL: $*" >&2; E2E_PROBLEMS+=("$*"); }
e2e_verdict() {
  [ ${#E2E_PROBLEMS[@]} -eq 0 ] || fail "${#E2E_PROBLEMS[@]} check(s) failed"
}
