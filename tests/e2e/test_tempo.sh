#!/usr/bin/env bash
# How long runs at speed 0 take on a desktop with a window manager, in one zinkel1 instance and with
# real key presses: 10000 dice trials, 10000 roulette spins (the two alternating, twice) and 10000 balls
# through the Galton board's 10 rows; then zinkel2's board the same way. Each run is timed from the key
# that starts it ("S&imulation") to the moment the menu is back on the screen. Every time and ratio is
# printed, each ratio beside its goal: the roulette at most twice the dice, each Galton board at most
# three times.
#
# The ratios are what is asserted, not the times, and with room: twice the goal. A loaded machine, the
# window system and a sanitizer build do not slow all runs alike (the dice run is short, so the fixed
# part of a run, its first repaint and the menu, weighs more in it), and the goal itself is for the
# release build. Each side of a ratio is the faster of its runs, and a ratio over its bound is measured
# once more before it counts, so that one disturbed run does not fail the test; what the bound catches
# is a real regression, such as the roulette back at ten times the dice or a board at eight times.
set -uo pipefail
BIN="$(cd "$1" && pwd)"
. "$(dirname "$0")/lib.sh"
SPY=$(mktemp)
trap 'e2e_spy_stop; rm -f "$SPY"; e2e_cleanup' EXIT
e2e_start_desktop 1024x768 || fail "no X server with a window manager"

ANZAHL=10000
ZIEL_ROULETTE=2
ZIEL_GALTON=3
GRENZE_ROULETTE=$((2 * ZIEL_ROULETTE))
GRENZE_GALTON=$((2 * ZIEL_GALTON))

# --- timing ----------------------------------------------------------------------------------------

# The title marquee turns only every 200 ms, too seldom to time a run of a fraction of a second; the
# menu bar tells better: while a run goes on it holds only the pause item at its left, so a strip of it
# further right (where "&Erklärung (F1)" stands otherwise) is empty, and it fills again when the menu
# is back. A watcher reads that strip from the screen every millisecond and prints "ready" once it has
# seen it filled, then "begin TIME" when it empties and "end TIME" when it fills again.
MENU_WATCH=$(cat <<'PY'
import ctypes, sys, time
x, y, w, h, limit = (int(a) for a in sys.argv[1:6])
class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]
xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XGetImage.restype = ctypes.POINTER(XImage)
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XFree.argtypes = [ctypes.c_void_p]
d = xlib.XOpenDisplay(None)
if not d:
    sys.exit("no display")
root = xlib.XDefaultRootWindow(d)
def empty():
    img = xlib.XGetImage(d, root, x, y, w, h, 0xFFFFFFFF, 2)
    if not img:
        sys.exit("the strip cannot be read")
    i = img.contents
    data = ctypes.string_at(i.data, i.bytes_per_line * i.height)
    px = i.bits_per_pixel // 8
    rows = [data[r * i.bytes_per_line:r * i.bytes_per_line + w * px] for r in range(h)]
    xlib.XFree(i.data)
    xlib.XFree(img)
    first = rows[0][:px]
    return all(row == first * w for row in rows)
end = time.time() + limit
def wait(state):
    while time.time() < end:
        if empty() == state:
            return time.time()
        time.sleep(0.001)
    sys.exit("timed out")
wait(False)
print("ready", flush=True)
print("begin %.6f" % wait(True), flush=True)
print("end %.6f" % wait(False), flush=True)
PY
)
WATCH_PID=""
e2e_spy_stop() {
  [ -n "$WATCH_PID" ] && kill "$WATCH_PID" 2>/dev/null
  WATCH_PID=""
}
zeile_da() { grep -q "^$1" "$SPY"; }
zeit_von() { sed -n "s/^$1 //p" "$SPY"; }

# timed_run WINDOW SECONDS: "S&imulation"; prints how long the run took, in seconds: from the key
# press to the menu's return.
timed_run() {
  local win="$1" secs="$2" x y w h t0 t1
  e2e_focus "$win"
  # Nothing hovers over the menu bar.
  xdotool mousemove 0 0
  read -r x y w h < <(e2e_geometry "$win") || fail "no geometry of window $win"
  : >"$SPY"
  python3 -c "$MENU_WATCH" $((x + 250)) $((y + 3)) 100 13 $((secs + 20)) >"$SPY" &
  WATCH_PID=$!
  e2e_wait_for 10 zeile_da ready || { e2e_spy_stop; fail "the menu bar of window $win shows no items"; }
  t0=$EPOCHREALTIME
  e2e_key alt+i
  e2e_wait_for 15 zeile_da begin || { e2e_spy_stop; fail "a run did not begin (the menu stayed)"; }
  e2e_wait_for "$secs" zeile_da end || { e2e_spy_stop; fail "a run did not end within $secs s (the menu did not come back)"; }
  t1=$(zeit_von end)
  WATCH_PID=""
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", b - a }'
}

# --- windows ---------------------------------------------------------------------------------------

# start_values DIALOG COUNT FIELD_X FIELD_Y: a click into the count field, the count typed over the old
# one, the speed bar (the field's third Tab stop: OK, Abbruch, bar) to its fast end, back to OK and
# pressed.
start_values() {
  local dlg="$1" count="$2"
  e2e_focus "$dlg"
  e2e_click "$dlg" "$3" "$4"
  e2e_key ctrl+a
  e2e_type "$count"
  e2e_key Tab Tab Tab Home shift+Tab shift+Tab space
  e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"
}

# open_window START NAME KEYS...: the keys open the window from the start window; prints its id.
open_window() {
  local start="$1" name="$2" win
  shift 2
  e2e_focus "$start"
  e2e_key "$@"
  win=$(e2e_wait_window "^$name\$" 10) || fail "$name did not open"
  echo "$win"
}

# close_window WINDOW NAME: "&Formular" → "&Schließen", the last item of its menu; the start window
# comes back and its id is printed.
close_window() {
  local win="$1" name="$2" start
  e2e_focus "$win"
  e2e_key alt+f
  e2e_key Up Return
  e2e_wait_gone "^$name\$" 10 || fail "$name did not close"
  start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back after $name"
  echo "$start"
}

# experiment START NAME SECONDS FIELD_X FIELD_Y OPEN_KEYS...: opens the window, 10000 trials at speed
# 0 (the dialog's count field at FIELD_X, FIELD_Y), one run, closes it; prints the run's time.
experiment() {
  local start="$1" name="$2" secs="$3" fx="$4" fy="$5" win dlg t
  shift 5
  win=$(open_window "$start" "$name" "$@") || exit 1
  e2e_focus "$win"
  e2e_key alt+s
  dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "$name: no start-values dialog"
  start_values "$dlg" "$ANZAHL" "$fx" "$fy"
  t=$(timed_run "$win" "$secs") || exit 1
  close_window "$win" "$name" >/dev/null || exit 1
  echo "$t"
}

# galton START NAME SECONDS RADIO_X RADIO_Y FIELD_X FIELD_Y OPEN_KEYS...: the board with 10 rows (a click
# on its choice in the dialog, then on the count field), 10000 balls at speed 0, one run; prints its time.
galton() {
  local start="$1" name="$2" secs="$3" rx="$4" ry="$5" fx="$6" fy="$7" win dlg t
  shift 7
  win=$(open_window "$start" "$name" "$@") || exit 1
  e2e_focus "$win"
  e2e_key alt+s
  dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "$name: no start-values dialog"
  e2e_focus "$dlg"
  e2e_click "$dlg" "$rx" "$ry"
  start_values "$dlg" "$ANZAHL" "$fx" "$fy"
  t=$(timed_run "$win" "$secs") || exit 1
  close_window "$win" "$name" >/dev/null || exit 1
  echo "$t"
}

min() { printf '%s\n' "$@" | sort -g | head -n1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f\n", a / b }'; }
at_most() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a <= b) }'; }

# --- zinkel1 ---------------------------------------------------------------------------------------

e2e_launch "$BIN/zinkel1"
START=$(e2e_wait_window '^Zinkel$') || fail "zinkel1: no start window"

WUERFEL=()
ROULETTE=()
# dice_and_roulette: one dice run and one roulette run, each in a freshly opened window.
dice_and_roulette() {
  local t
  t=$(experiment "$START" "Würfelsimulation" 120 315 160 alt+w) || exit 1
  WUERFEL+=("$t")
  START=$(e2e_wait_window '^Zinkel$' 10) || fail "no start window after the dice"
  t=$(experiment "$START" "Roulettesimulation" 300 315 31 alt+r) || exit 1
  ROULETTE+=("$t")
  START=$(e2e_wait_window '^Zinkel$' 10) || fail "no start window after the roulette"
  echo "dice ${WUERFEL[-1]} s, roulette ${ROULETTE[-1]} s"
}
dice_and_roulette
dice_and_roulette

# zinkel1's "Galton&brett" shares its letter with "&Beenden": reach it through the menu bar. In its
# dialog the choice "10 Stiftreihen" is the last of two columns of five.
GALTON1=()
galton1() {
  local t
  t=$(galton "$START" "Galtonbrett-Simulation" 300 195 132 325 181 alt Right Right Right Right Right Right Return) || exit 1
  GALTON1+=("$t")
  START=$(e2e_wait_window '^Zinkel$' 10) || fail "no start window after the Galton board"
  echo "zinkel1 Galton board ${GALTON1[-1]} s"
}
galton1

wuerfel=$(min "${WUERFEL[@]}")
roulette_zu_wuerfel() { ratio "$(min "${ROULETTE[@]}")" "$wuerfel"; }
galton_zu_wuerfel() { ratio "$(min "${GALTON1[@]}")" "$wuerfel"; }

r=$(roulette_zu_wuerfel)
if ! at_most "$r" "$GRENZE_ROULETTE"; then
  echo "roulette / dice $r, over $GRENZE_ROULETTE: measured once more"
  dice_and_roulette
  wuerfel=$(min "${WUERFEL[@]}")
  r=$(roulette_zu_wuerfel)
fi
g=$(galton_zu_wuerfel)
if ! at_most "$g" "$GRENZE_GALTON"; then
  echo "Galton / dice $g, over $GRENZE_GALTON: measured once more"
  galton1
  g=$(galton_zu_wuerfel)
fi

e2e_beenden "$START" 15
rc=$?
[ "$rc" -eq 0 ] || fail "zinkel1: exit status $rc after Beenden"

# --- zinkel2 ---------------------------------------------------------------------------------------

e2e_launch "$BIN/zinkel2"
START=$(e2e_wait_window '^Zinkel$') || fail "zinkel2: no start window"
GALTON2=()
galton2() {
  local t
  t=$(galton "$START" "Nagelbrett-Simulation" 300 "$Z2_RX" "$Z2_RY" 315 171 alt+n) || exit 1
  GALTON2+=("$t")
  START=$(e2e_wait_window '^Zinkel$' 10) || fail "no start window after zinkel2's board"
  echo "zinkel2 Galton board ${GALTON2[-1]} s"
}
Z2_RX=190
Z2_RY=134
galton2
g2=$(ratio "$(min "${GALTON2[@]}")" "$wuerfel")
if ! at_most "$g2" "$GRENZE_GALTON"; then
  echo "zinkel2 Galton / zinkel1 dice $g2, over $GRENZE_GALTON: measured once more"
  galton2
  g2=$(ratio "$(min "${GALTON2[@]}")" "$wuerfel")
fi
e2e_beenden "$START" 15
rc=$?
[ "$rc" -eq 0 ] || fail "zinkel2: exit status $rc after Beenden"

echo "dice runs:           ${WUERFEL[*]} s"
echo "roulette runs:       ${ROULETTE[*]} s"
echo "zinkel1 Galton runs: ${GALTON1[*]} s"
echo "zinkel2 Galton runs: ${GALTON2[*]} s"
ziel() { at_most "$1" "$2" && echo "goal $2 met" || echo "goal $2 not met"; }
echo "roulette / dice:        $r ($(ziel "$r" "$ZIEL_ROULETTE"); asserted at most $GRENZE_ROULETTE)"
echo "zinkel1 Galton / dice:  $g ($(ziel "$g" "$ZIEL_GALTON"); asserted at most $GRENZE_GALTON)"
echo "zinkel2 Galton / dice:  $g2 ($(ziel "$g2" "$ZIEL_GALTON"); asserted at most $GRENZE_GALTON; zinkel1's dice)"
at_most "$r" "$GRENZE_ROULETTE" || e2e_problem "10000 roulette spins take $r times as long as 10000 dice trials"
at_most "$g" "$GRENZE_GALTON" || e2e_problem "zinkel1's Galton board takes $g times as long as the dice"
at_most "$g2" "$GRENZE_GALTON" || e2e_problem "zinkel2's Galton board takes $g2 times as long as the dice"
e2e_verdict
echo "1 passed, 0 failed"
