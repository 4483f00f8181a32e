#!/usr/bin/env bash
# zinkel2's normal distribution window and its transition window, opened from the start window: the
# probability dialog marks P( H <= 260 ) and the window shades it; the transition window changes to the
# view "My und Sigma fixiert"; both close again and "&Beenden" ends the program with status 0. The
# whole run happens on a private X server of its own, with a window manager.
set -uo pipefail
BIN="$(cd "${1:?bin folder}" && pwd)"
. "$(dirname "$0")/lib.sh"
SHOT=$(mktemp --suffix=.png)
trap 'e2e_cleanup; rm -f "$SHOT"' EXIT
e2e_start_desktop 1024x768 || fail "no X server with a window manager"
# Ü where a German keyboard has it, before the program starts: xdotool would otherwise map it for the
# moment of the press, and the program may see the press before the new mapping.
xmodmap -e "keycode 34 = udiaeresis Udiaeresis" || fail "could not put Ü on the keyboard"

# taste WINDOW KEYS...: the keys pressed on the window.
taste() { e2e_focus "$1"; e2e_key "${@:2}"; }
# The colour of a pixel of the client area of window $1 (menu bar included above it: $2 pixels).
farbe() {
  local id="$1" menue="$2" x="$3" y="$4" X Y
  read -r X Y _ _ < <(e2e_geometry "$id")
  import -window root "$SHOT" 2>/dev/null
  convert "$SHOT" -crop "1x1+$((X + x))+$((Y + menue + y))" -format '%[hex:p{0,0}]' info: 2>/dev/null | cut -c1-6
}
# How many pixels of the screen have this colour.
anzahl() {
  import -window root "$SHOT" 2>/dev/null
  convert "$SHOT" -fill black +opaque "#$1" -fill white -opaque "#$1" -format '%[fx:round(mean*w*h)]' info:
}
mehr_als() { [ "$(anzahl "$1")" -gt "$2" ]; }
# farbe_ist WINDOW MENU X Y RRGGBB: the pixel has that colour.
farbe_ist() { [ "$(farbe "$1" "$2" "$3" "$4")" = "$5" ]; }
menuehoehe() {
  local HEIGHT
  read -r _ _ _ HEIGHT < <(e2e_geometry "$1")
  echo $((HEIGHT - 554))
}

e2e_launch "$BIN/zinkel2"
start=$(e2e_wait_window '^Zinkel$') || fail "no start window"

# Normal distribution window: "N&ormalverteilung".
taste "$start" alt+o
normal=$(e2e_wait_window '^Normalverteilung$') || fail "the normal window did not open"
e2e_wait_still "$normal" 10 || fail "the normal window does not stand still"
[ "$(anzahl FFCC66)" -eq 0 ] || fail "shaded before any event was chosen"

# "&Wahrscheinlichkeiten": P( H <= 260 ) for n = 500, p = 0,5.
taste "$normal" alt+w
dlg=$(e2e_wait_window '^Berechnung von Wahrscheinlichkeiten$') || fail "the probability dialog did not open"
e2e_focus "$dlg"
e2e_type 260
taste "$dlg" Tab space
e2e_wait_gone '^Berechnung von Wahrscheinlichkeiten$' 10 || fail "OK did not close the dialog"
e2e_wait_for 5 mehr_als FFCC66 20000 || fail "the event is not shaded ($(anzahl FFCC66) pixels)"
e2e_wait_still "$normal" 10 || fail "the normal window does not stand still after the dialog"
m=$(menuehoehe "$normal")
# Left of the boundary at z = 0,89 (x = 489 in the chart at client (5, 120)) shaded, right of it white.
[ "$(farbe "$normal" "$m" $((5 + 450)) $((120 + 300)))" = FFCC66 ] || fail "no shading left of the bound"
[ "$(farbe "$normal" "$m" $((5 + 520)) $((120 + 300)))" = FFFFFF ] || fail "shading right of the bound"

# "&Formular" → "&Schließen" brings the start window back.
taste "$normal" alt+f s
e2e_wait_gone '^Normalverteilung$' 10 || fail "the normal window did not close"
start=$(e2e_wait_window '^Zinkel$') || fail "the start window did not come back"

# Transition window: "&Übergang".
taste "$start" alt+udiaeresis
ueber=$(e2e_wait_window '^Von der Binomialverteilung zur Normalverteilung$') || fail "the transition window did not open"
m=$(menuehoehe "$ueber")
# The view "Normal" is 260 pixels high; below it the paint box at client (5, 140) keeps the button face.
e2e_wait_still "$ueber" 10 || fail "the transition window does not stand still"
farbe_ist "$ueber" "$m" 700 $((140 + 300)) F0F0F0 || fail "the view Normal is not as expected"
# A click on "My und Sigma fixiert" in the radio group " Verteilung " at (608, 55).
e2e_click "$ueber" $((608 + 30)) $((m + 55 + 59))
e2e_wait_for 5 farbe_ist "$ueber" "$m" 700 $((140 + 300)) FFFFFF || fail "the view did not change to My und Sigma fixiert"

taste "$ueber" alt+f s
e2e_wait_gone '^Von der Binomialverteilung zur Normalverteilung$' 10 || fail "the transition window did not close"
start=$(e2e_wait_window '^Zinkel$') || fail "the start window did not come back"
e2e_beenden "$start" 10
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc after Beenden"
echo "1 passed, 0 failed"
