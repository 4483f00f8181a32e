#!/usr/bin/env bash
# zinkel2's normal distribution window and its transition window, opened from the start window: the
# probability dialog marks P( H <= 260 ) and the window shades it; the transition window changes to the
# view "My und Sigma fixiert"; both close again and "&Beenden" ends the program with status 0.
set -uo pipefail
BIN="$(cd "${1:?bin folder}" && pwd)"

# The whole run happens on a private X server of its own.
if [ -z "${ZINKEL_E2E_INNEN:-}" ]; then
  export ZINKEL_E2E_INNEN=1
  exec timeout 240 xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$BIN"
fi

export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR
LOG=$(mktemp)
SHOT=$(mktemp --suffix=.png)
APP=""
aufraeumen() {
  if [ -n "$APP" ] && kill -0 "$APP" 2>/dev/null; then kill "$APP" 2>/dev/null; fi
  rm -f "$LOG" "$SHOT"
}
trap aufraeumen EXIT
fail() { echo "FAIL: $*" >&2; tail -n 20 "$LOG" >&2; exit 1; }

# The id of the visible window with exactly this name, waiting for it at most 20 seconds.
fenster() { timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
weg() {
  local i
  for i in $(seq 1 100); do
    [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}
taste() { xdotool windowfocus --sync "$1" 2>/dev/null; sleep 0.2; xdotool key --clearmodifiers "${@:2}"; sleep 0.5; }
# The colour of a pixel of the client area of window $1 (menu bar included above it: $2 pixels).
farbe() {
  local id="$1" menue="$2" x="$3" y="$4" X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root "$SHOT" 2>/dev/null
  convert "$SHOT" -crop "1x1+$((X + x))+$((Y + menue + y))" -format '%[hex:p{0,0}]' info: 2>/dev/null | cut -c1-6
}
# How many pixels of the screen have this colour.
anzahl() {
  import -window root "$SHOT" 2>/dev/null
  convert "$SHOT" -fill black +opaque "#$1" -fill white -opaque "#$1" -format '%[fx:round(mean*w*h)]' info:
}
menuehoehe() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo $((HEIGHT - 554))
}

"$BIN/zinkel2" >"$LOG" 2>&1 &
APP=$!
start=$(fenster Zinkel) || fail "no start window"
[ -n "$start" ] || fail "no start window"
sleep 1

# Normal distribution window: "N&ormalverteilung".
taste "$start" alt+o
normal=$(fenster Normalverteilung)
[ -n "$normal" ] || fail "the normal window did not open"
sleep 0.5
[ "$(anzahl FFCC66)" -eq 0 ] || fail "shaded before any event was chosen"

# "&Wahrscheinlichkeiten": P( H <= 260 ) for n = 500, p = 0,5.
taste "$normal" alt+w
dlg=$(fenster "Berechnung von Wahrscheinlichkeiten")
[ -n "$dlg" ] || fail "the probability dialog did not open"
sleep 0.5
xdotool windowfocus --sync "$dlg" 2>/dev/null
xdotool type --delay 100 260
sleep 0.3
taste "$dlg" Tab
taste "$dlg" space
weg "Berechnung von Wahrscheinlichkeiten" || fail "OK did not close the dialog"
sleep 0.5
geschattet=$(anzahl FFCC66)
[ "$geschattet" -gt 20000 ] || fail "the event is not shaded ($geschattet pixels)"
m=$(menuehoehe "$normal")
# Left of the boundary at z = 0,89 (x = 489 in the chart at client (5, 120)) shaded, right of it white.
[ "$(farbe "$normal" "$m" $((5 + 450)) $((120 + 300)))" = FFCC66 ] || fail "no shading left of the bound"
[ "$(farbe "$normal" "$m" $((5 + 520)) $((120 + 300)))" = FFFFFF ] || fail "shading right of the bound"

# "&Formular" → "&Schließen" brings the start window back.
taste "$normal" alt+f s
weg Normalverteilung || fail "the normal window did not close"
start=$(fenster Zinkel) || fail "the start window did not come back"

# Transition window: "&Übergang".
taste "$start" alt+udiaeresis
ueber=$(fenster "Von der Binomialverteilung zur Normalverteilung")
[ -n "$ueber" ] || fail "the transition window did not open"
sleep 0.5
m=$(menuehoehe "$ueber")
# The view "Normal" is 260 pixels high; below it the paint box at client (5, 140) keeps the button face.
[ "$(farbe "$ueber" "$m" 700 $((140 + 300)))" = F0F0F0 ] || fail "the view Normal is not as expected"
# A click on "My und Sigma fixiert" in the radio group " Verteilung " at (608, 55).
eval "$(xdotool getwindowgeometry --shell "$ueber")"
xdotool mousemove $((X + 608 + 30)) $((Y + m + 55 + 59)) click 1
sleep 1
[ "$(farbe "$ueber" "$m" 700 $((140 + 300)))" = FFFFFF ] || fail "the view did not change to My und Sigma fixiert"

taste "$ueber" alt+f s
weg "Von der Binomialverteilung zur Normalverteilung" || fail "the transition window did not close"
start=$(fenster Zinkel) || fail "the start window did not come back"
taste "$start" alt+b
for i in $(seq 1 100); do
  kill -0 "$APP" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$APP" 2>/dev/null && fail "the program did not end"
wait "$APP"
rc=$?
APP=""
[ "$rc" -eq 0 ] || fail "exit status $rc"
echo "1 passed, 0 failed"
