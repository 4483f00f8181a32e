#!/usr/bin/env bash
# zinkel1's urn and roulette windows on a real X server: each opens from the start window, takes its start
# values, runs and closes; after a run with two draws "&Zusatzberechnung" draws its table; "&Beenden" ends
# the program with status 0; on a desktop with a window manager.
set -uo pipefail
BIN="$1"
. "$(dirname "$0")/lib.sh"
SHOT=$(mktemp --suffix=.png)
trap 'rm -f "$SHOT"; e2e_cleanup' EXIT
e2e_start_desktop 1024x768 || fail "no X server with a window manager"

# share X Y W H COLOUR: the share of the screen rectangle's pixels in that colour (3 % fuzz).
share() {
  import -window root "$SHOT" || return 1
  convert "$SHOT" -crop "${3}x${4}+${1}+${2}" +repage -fuzz 3% -fill black +opaque "$5" -fill white -opaque "$5" \
    -format '%[fx:mean]' info:
}
more_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
# covered X Y W H COLOUR SHARE: more than that share of the rectangle is in the colour.
covered() { more_than "$(share "$1" "$2" "$3" "$4" "$5")" "$6"; }

# client_origin ID: the client area's top-left corner (the menu sits above it).
client_origin() {
  local x y w h
  read -r x y w h < <(e2e_geometry "$1")
  echo "$x $((y + h - 554))"
}

e2e_launch "$BIN/zinkel1"
start=$(e2e_wait_window '^Zinkel$') || fail "start window did not appear"

# --- urn: two draws of two colours, speed 0 ------------------------------------------------------------
e2e_focus "$start"
e2e_key alt+u
urne=$(e2e_wait_window '^Urnensimulation$') || fail "urn window did not open"
read -r ux uy < <(client_origin "$urne")
e2e_focus "$urne"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$') || fail "urn dialog did not open"
e2e_click "$dlg" 60 64   # "2 Ziehungen"
e2e_click "$dlg" 205 320 # speed bar, then to its fast end
e2e_key Home
e2e_click "$dlg" 480 275 # OK
e2e_wait_gone '^Startwerte$' 10 || fail "urn dialog did not close on OK"
e2e_wait_for 5 covered $((ux + 10)) $((uy + 112)) 281 100 white 0.5 || fail "urn: no outcome table after the start values"
more_than 0.02 "$(share $((ux + 370)) $((uy + 110)) 411 150 white)" || fail "urn: additional table before any run"

e2e_focus "$urne"
e2e_key alt+i
# The additional calculation is offered once the run is over; its table is white.
opened=no
for _ in $(seq 1 60); do
  e2e_key alt+z
  if e2e_wait_for 1 covered $((ux + 370)) $((uy + 110)) 411 150 white 0.5; then opened=yes; break; fi
done
[ "$opened" = yes ] || fail "urn: the additional calculation did not open after a two-draw run"

e2e_key alt+f
e2e_key s
e2e_wait_gone '^Urnensimulation$' 10 || fail "urn window did not close"
start=$(e2e_wait_window '^Zinkel$') || fail "start window did not come back after the urn"

# --- roulette: 100 spins at speed 0 --------------------------------------------------------------------
e2e_focus "$start"
e2e_key alt+r
roulette=$(e2e_wait_window '^Roulettesimulation$') || fail "roulette window did not open"
read -r rx ry < <(client_origin "$roulette")
e2e_focus "$roulette"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$') || fail "roulette dialog did not open"
e2e_click "$dlg" 180 90 # speed bar
e2e_key Home
e2e_click "$dlg" 70 153 # OK
e2e_wait_gone '^Startwerte$' 10 || fail "roulette dialog did not close on OK"
e2e_wait_for 5 covered $((rx + 51)) $((ry + 191)) 478 58 '#00FF00' 0.5 || fail "roulette: no table after the start values"
# Before the run the number statistics are empty white boxes.
more_than 0.0005 "$(share $((rx + 10)) $((ry + 370)) 520 160 blue)" || fail "roulette: counts before the run"

e2e_focus "$roulette"
e2e_key alt+i
e2e_wait_for 30 covered $((rx + 10)) $((ry + 370)) 520 160 blue 0.001 || fail "roulette: the run wrote no counts"
# The menu comes back when the run is over; until then "&Formular" is hidden and nothing closes.
closed=no
for _ in $(seq 1 60); do
  e2e_focus "$roulette"
  e2e_key alt+f
  e2e_key s
  if e2e_wait_gone '^Roulettesimulation$' 1 2>/dev/null; then closed=yes; break; fi
done
[ "$closed" = yes ] || fail "roulette window did not close"
start=$(e2e_wait_window '^Zinkel$') || fail "start window did not come back after the roulette"

e2e_beenden "$start" 10
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc after Beenden"
echo "1 passed, 0 failed"
