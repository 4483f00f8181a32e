# Shared helpers of the end-to-end scripts: a private X server of a given size with a window manager on
# it, window waits, keys, and what the window manager says about a window (state, frame, stacking).
# Source it; call e2e_start_x WIDTHxHEIGHT and e2e_start_wm first and e2e_cleanup at the end (a trap
# does it too). e2e_start_desktop WIDTHxHEIGHT does both.

E2E_XVFB_PID=""
# A sanitizer build reports a leak inside the desktop bus library at exit; it is not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
E2E_WM_PID=""
E2E_WM_HOME=""
E2E_APP_PID=""

e2e_start_x() {
  local size="$1"
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fdfile" >/dev/null 2>&1 &
  E2E_XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
  local n
  n=$(head -n1 "$fdfile")
  rm -f "$fdfile"
  [ -n "$n" ] || { echo "Xvfb did not start (${size})" >&2; return 1; }
  export DISPLAY=":$n"
  export QT_QPA_PLATFORM=xcb
  unset QT_SCALE_FACTOR
}

# e2e_start_wm: openbox on the private display, with its stock configuration (an empty config folder
# of our own, so no user settings apply); returns once it manages the screen, that is once the root
# window names its check window (_NET_SUPPORTING_WM_CHECK).
e2e_start_wm() {
  [ -n "${DISPLAY:-}" ] || { echo "e2e_start_wm: no display (call e2e_start_x first)" >&2; return 1; }
  E2E_WM_HOME=$(mktemp -d)
  XDG_CONFIG_HOME="$E2E_WM_HOME" openbox --sm-disable >/dev/null 2>&1 &
  E2E_WM_PID=$!
  local i
  for i in $(seq 1 100); do
    if ! kill -0 "$E2E_WM_PID" 2>/dev/null; then
      echo "openbox ended at once on $DISPLAY" >&2
      E2E_WM_PID=""
      return 1
    fi
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      sleep 0.2
      return 0
    fi
    sleep 0.1
  done
  echo "openbox did not take over the screen of $DISPLAY" >&2
  return 1
}

# e2e_start_desktop WIDTHxHEIGHT: the private X server of that size and the window manager on it.
e2e_start_desktop() {
  e2e_start_x "$1" && e2e_start_wm
}

e2e_cleanup() {
  if [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; then
    kill "$E2E_APP_PID" 2>/dev/null || true
    wait "$E2E_APP_PID" 2>/dev/null || true
  fi
  if [ -n "$E2E_WM_PID" ]; then kill "$E2E_WM_PID" 2>/dev/null || true; wait "$E2E_WM_PID" 2>/dev/null || true; fi
  if [ -n "$E2E_XVFB_PID" ]; then kill "$E2E_XVFB_PID" 2>/dev/null || true; wait "$E2E_XVFB_PID" 2>/dev/null || true; fi
  if [ -n "$E2E_WM_HOME" ]; then rm -rf "$E2E_WM_HOME"; fi
  E2E_APP_PID=""
  E2E_WM_PID=""
  E2E_WM_HOME=""
  E2E_XVFB_PID=""
}
trap e2e_cleanup EXIT

# e2e_launch PROGRAM: starts it in the background, PID in E2E_APP_PID.
e2e_launch() {
  "$@" >/tmp/e2e_app_$$.log 2>&1 &
  E2E_APP_PID=$!
}

# e2e_wait_window NAME [SECONDS]: prints the id of the first visible window whose name matches.
e2e_wait_window() {
  local name="$1" secs="${2:-20}" id i
  for i in $(seq 1 $((secs * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "no window named '$name' appeared" >&2
  return 1
}

# e2e_wait_gone NAME [SECONDS]
e2e_wait_gone() {
  local name="$1" secs="${2:-20}" i
  for i in $(seq 1 $((secs * 10))); do
    [ -z "$(xdotool search --onlyvisible --name "$name" 2>/dev/null)" ] && return 0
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

# e2e_focus ID: makes the window active the way a pager would (through the window manager), falling
# back to the input focus alone.
e2e_focus() {
  timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null || timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || true
  sleep 0.2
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

e2e_key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }

fail() { echo "FAIL: $*" >&2; [ -f /tmp/e2e_app_$$.log ] && tail -n 20 /tmp/e2e_app_$$.log >&2; exit 1; }

# e2e_beenden START_WINDOW [SECONDS]: "&Beenden" in the start window by keyboard, then waits for the
# program to end and returns its exit status. Where another item shares the letter B (zinkel1's
# "Galton&brett"), Alt+B only highlights "&Beenden", the first of them, and Return executes it.
e2e_beenden() {
  local id="$1" secs="${2:-15}" i
  e2e_focus "$id"
  e2e_key alt+b
  for i in $(seq 1 20); do
    kill -0 "$E2E_APP_PID" 2>/dev/null || break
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

# A finding that does not stop the script (the steps after it still make sense): e2e_problem MESSAGE
# records it, e2e_verdict at the end fails with all of them.
E2E_PROBLEMS=()
e2e_problem() { echo "FAIL: $*" >&2; E2E_PROBLEMS+=("$*"); }
e2e_verdict() {
  [ ${#E2E_PROBLEMS[@]} -eq 0 ] || fail "${#E2E_PROBLEMS[@]} check(s) failed"
}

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
