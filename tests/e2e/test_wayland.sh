#!/usr/bin/env bash
# Natively on Wayland (weston, no XWayland). In a headless weston of 1280 × 800: both programs start
# on the compositor with the frame they draw themselves; "--zoom 300" is reduced to what fits the
# output (less the room for a panel) and that is said once; "--zoom fit" knows the screen; in a
# desktop session that also has an X display, the zoom asks the compositor, which the toolkit
# chooses. In a weston inside Xvfb, which takes xdotool's keys: the dice run with Caps Lock on (the
# count field still takes digits), ESC ends it, and the saved picture is the unzoomed window with its
# drawn caption bar; through XWayland, whose frame cannot be read back, the picture is the same.
set -uo pipefail
BIN="$(cd "$1" && pwd)"
. "$(dirname "$0")/lib.sh"

command -v weston >/dev/null || fail "weston is not installed"
WORK=$(mktemp -d)
# The compositor's socket lives in a runtime folder of our own.
export XDG_RUNTIME_DIR="$WORK/laufzeit"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$WORK/bilder"
WESTON_PID=""
stop_weston() {
  if [ -n "$WESTON_PID" ]; then kill "$WESTON_PID" 2>/dev/null; wait "$WESTON_PID" 2>/dev/null; fi
  WESTON_PID=""
}
stop_app() {
  if [ -n "$E2E_APP_PID" ]; then kill "$E2E_APP_PID" 2>/dev/null; wait "$E2E_APP_PID" 2>/dev/null; fi
  E2E_APP_PID=""
}
trap 'stop_app; stop_weston; e2e_cleanup; rm -rf "$WORK"' EXIT

# No panel (nothing on the screen changes by itself), a plain background.
cat >"$WORK/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff506070
INI

# start_weston BACKEND-ARGS...: weston at 1280 × 800 on the socket "zinkel"; WAYLAND_DISPLAY set.
start_weston() {
  weston --config="$WORK/weston.ini" --socket=zinkel --use-pixman --width=1280 --height=800 --debug "$@" \
    >"$WORK/weston.log" 2>&1 &
  WESTON_PID=$!
  e2e_wait_for 10 test -S "$XDG_RUNTIME_DIR/zinkel" || fail "weston did not start: $(tail -n 5 "$WORK/weston.log")"
  export WAYLAND_DISPLAY=zinkel
}

# native PROGRAM ARGS...: the program on the compositor as a desktop would start it: no platform
# named, no X display.
native() { e2e_launch env -u QT_QPA_PLATFORM -u DISPLAY "$@"; }

# framed: the compositor's screen shows a window with the frame the program draws (its border line,
# active or not, around a window of at least 792 × 574).
framed() {
  local shot n
  rm -f "$WORK"/shots/*.png
  mkdir -p "$WORK/shots"
  (cd "$WORK/shots" && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
  shot=$(ls "$WORK"/shots/*.png 2>/dev/null | head -n1)
  [ -n "$shot" ] || return 1
  n=$(convert "$shot" -fill white -opaque '#2A4A7F' -opaque '#707884' -fill black +opaque white \
        -format '%[fx:round(mean*w*h)]' info: 2>/dev/null)
  [ "${n:-0}" -ge 2700 ]
}

# --- headless ---------------------------------------------------------------------------------------
start_weston --backend=headless-backend.so
for p in zinkel1 zinkel2; do
  native "$BIN/$p"
  e2e_wait_for 20 framed || fail "$p: no window of its own frame on the compositor"
  kill -0 "$E2E_APP_PID" 2>/dev/null || fail "$p ended"
  stop_app
  grep -v '^$' "$E2E_APP_LOG" | grep -q . && e2e_problem "$p printed: $(cat "$E2E_APP_LOG")"
done

native "$BIN/zinkel1" --zoom 300
e2e_wait_for 20 framed || fail "--zoom 300: no window"
stop_app
said=$(grep -c 'Zoom 300 % ist zu groß für den Bildschirm (1280 × 752 Pixel frei), verwendet wird 125 %' "$E2E_APP_LOG")
[ "$said" -eq 1 ] || e2e_problem "--zoom 300 on 1280 × 800: the reduction was said $said times: $(cat "$E2E_APP_LOG")"

native "$BIN/zinkel2" --zoom fit
e2e_wait_for 20 framed || fail "--zoom fit: no window"
stop_app
grep -q 'unbekannt\|zu groß' "$E2E_APP_LOG" && e2e_problem "--zoom fit: $(cat "$E2E_APP_LOG")"

# A desktop session: an X display as well (XWayland's place, here a larger Xvfb); the toolkit takes
# the compositor, and so does the zoom.
_e2e_start_x 1920x1080 || fail "no X server"
e2e_launch env -u QT_QPA_PLATFORM "$BIN/zinkel1" --zoom 150
e2e_wait_for 20 framed || fail "desktop session: no window on the compositor"
stop_app
grep -q 'Zoom 150 % ist zu groß für den Bildschirm (1280 × 752 Pixel frei)' "$E2E_APP_LOG" ||
  e2e_problem "desktop session, --zoom 150: not reduced for the compositor's screen: $(cat "$E2E_APP_LOG")"
stop_weston
e2e_cleanup

# --- keys through the compositor: weston in Xvfb --------------------------------------------------
_e2e_start_x 1280x800 || fail "no X server for weston"
# XWayland starts with the first X client only.
start_weston --backend=x11-backend.so --xwayland
native "$BIN/zinkel1"
e2e_wait_for 20 framed || fail "keys: no start window"
# Without a window manager the keys go to the window under the pointer: weston's.
xdotool mousemove 640 400
shown=$(e2e_picture root)
# step KEYS...: presses the keys and waits until the screen has changed and stands still again (a
# file dialog of the sanitizer build takes its time on a loaded machine).
step() {
  shown=$(e2e_picture root)
  e2e_key "$@"
  if ! e2e_wait_changed root "$shown" 20; then
    # Through a nested compositor on a loaded machine a key is now and then lost before it reaches
    # the program (seen after a run's ESC); nothing having changed, pressing it again is safe.
    echo "note: nothing changed after $*; pressed again" >&2
    e2e_key "$@"
    e2e_wait_changed root "$shown" 30 || fail "nothing changed after $* (pressed twice)"
  fi
  e2e_wait_still root 10 || true
}
step alt+w
step alt+s
# Caps Lock on while the count is typed: the compositor keeps it on, the digits stay digits.
xdotool key Caps_Lock
e2e_key ctrl+a
e2e_type 10000
step Return space
# A run of 10000 trials at 100 ms each: ESC ends it.
shown=$(e2e_picture root)
e2e_key alt+i
e2e_wait_changed root "$shown" 10 || fail "the run did not start"
e2e_key Escape
e2e_wait_still root 10 || fail "the run did not stop after ESC"
xdotool key Caps_Lock
# The menu is back after the run: "&Formular" > "S&peichern" > "&JPG-Datei".
step alt+f
step p
step j
e2e_key ctrl+a
e2e_type "$WORK/bilder/nativ"
e2e_key Return
e2e_wait_file "$WORK/bilder/nativ.jpg" 10 || fail "no picture saved after ESC (the run did not end?)"
# has_caption FILE: the picture is the unzoomed window with a caption bar, blue above the menu's grey.
has_caption() {
  local w h
  read -r w h < <(identify -format '%w %h\n' "$1" | head -n1)
  [ "$w $h" = "794 595" ] || { echo "the saved picture is ${w}x$h, not 794x595 (window and caption bar)"; return 1; }
  blue() { convert "$1" -format "%[fx:p{$2,$3}.b - p{$2,$3}.r > 0.15 ? 1 : 0]" info:; }
  [ "$(blue "$1" 200 10)" = 1 ] && [ "$(blue "$1" 200 30)" = 0 ] || { echo "no caption bar over the menu"; return 1; }
}
why=$(has_caption "$WORK/bilder/nativ.jpg") || e2e_problem "natively: $why"
stop_app

# Through XWayland: an X client of the compositor. The keys go to the window weston's X window
# manager has made active; after a dialog closes it takes a moment to give the focus back.
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" | tail -n1)
[ -n "$xwayland" ] || fail "weston started no XWayland: $(tail -n 5 "$WORK/weston.log")"
# xw_active NAME: waits until a window of that name is the one with the focus on XWayland.
xw_active() {
  local id
  e2e_wait_for 20 sh -c "DISPLAY=$xwayland xdotool search --onlyvisible --name '$1' >/dev/null 2>&1" || return 1
  id=$(DISPLAY="$xwayland" xdotool search --onlyvisible --name "$1" | head -n1)
  e2e_wait_for 10 sh -c "[ \"\$(DISPLAY=$xwayland xdotool getwindowfocus 2>/dev/null)\" = $id ]"
}
e2e_launch env QT_QPA_PLATFORM=xcb DISPLAY="$xwayland" "$BIN/zinkel1"
xw_active '^Zinkel$' || fail "XWayland: no start window"
e2e_key alt+w
xw_active '^Würfelsimulation$' || fail "XWayland: no dice window"
# Caps Lock is the compositor's: the dialog leaves XWayland's copy of it as it is (switching that
# copy alone would put the two out of step), and the count field takes the digits.
xw_caps_on() { DISPLAY="$xwayland" xset q | grep -q 'Caps Lock: *on'; }
xdotool key Caps_Lock
e2e_wait_for 3 xw_caps_on || fail "XWayland: Caps Lock did not come on"
# A plain press: e2e_key's --clearmodifiers would switch Caps Lock off around it.
xdotool key alt+s
xw_active '^Startwerte$' || fail "XWayland: no start-values dialog"
sleep 0.5
xw_caps_on || e2e_problem "XWayland: the dialog switched XWayland's Caps Lock off behind the compositor"
xdotool key ctrl+a
e2e_type 10
xdotool key Return space
xw_active '^Würfelsimulation$' || fail "XWayland: the dice window did not come back"
xdotool key Caps_Lock
shown=$(e2e_picture root)
e2e_key alt+i
e2e_wait_changed root "$shown" 10 || fail "XWayland: the run did not start"
e2e_wait_still root 20 || fail "XWayland: the run did not end"
step alt+f
step p
e2e_key j
xw_active '^Speichern unter$' || fail "XWayland: no save dialog"
e2e_key ctrl+a
e2e_type "$WORK/bilder/xwayland"
e2e_key Return
e2e_wait_file "$WORK/bilder/xwayland.jpg" 10 || fail "XWayland: no picture saved"
why=$(has_caption "$WORK/bilder/xwayland.jpg") || e2e_problem "XWayland: $why"
stop_app
e2e_verdict
echo "1 passed, 0 failed"
