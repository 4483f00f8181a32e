#!/usr/bin/env bash
# The zoom for a projector. On a 1920 × 1080 screen, "--zoom fit" enlarges zinkel1's start window and
# its dice window to at least 1,75 × their designed size, each entirely on the screen with the window
# manager's caption bar; a picture saved while zoomed has the unzoomed window's size. zinkel2 takes
# the zoom from ZINKEL_ZOOM. Above a panel the start window fits the area the panel leaves free, and on
# a desktop that enlarges by itself the zoom counts on top of it. On 1024 × 768, "--zoom 300" is
# reduced so that the start window fits, and that is said once on standard error. At 200 % a
# 1600 × 1200 screen counts as 800 × 600: the start window opens maximised. A bad value stops the
# program with a message.
set -uo pipefail
BIN="$(cd "$1" && pwd)"
. "$(dirname "$0")/lib.sh"

WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

# The designed size of the start and experiment windows: client area 792 × 554 under the menu bar.
DESIGN_W=792
DESIGN_H=554

# check_zoomed ID WHAT MIN_PERCENT: the framed window lies on the screen with its caption bar, and its
# client area (menu bar included) is at least MIN_PERCENT of the designed size.
check_zoomed() {
  local id="$1" what="$2" min="$3" sw sh x y w h l r t b ox oy ow oh
  read -r sw sh < <(e2e_screen_size)
  read -r x y w h < <(e2e_geometry "$id") || { e2e_problem "$what: no geometry"; return; }
  read -r l r t b < <(e2e_frame_extents "$id") || { e2e_problem "$what: no frame extents"; return; }
  read -r ox oy ow oh < <(e2e_outer_geometry "$id")
  [ "$t" -gt 0 ] || e2e_problem "$what: no caption bar (frame extents $l $r $t $b)"
  [ "$ox" -ge 0 ] && [ "$oy" -ge 0 ] && [ $((ox + ow)) -le "$sw" ] && [ $((oy + oh)) -le "$sh" ] ||
    e2e_problem "$what: frame at ($ox, $oy), ${ow}x$oh, not within the ${sw}x$sh screen"
  [ $((w * 100)) -ge $((DESIGN_W * min)) ] && [ $((h * 100)) -ge $((DESIGN_H * min)) ] ||
    e2e_problem "$what: client area ${w}x$h, less than $min % of ${DESIGN_W}x$DESIGN_H"
}

# --- 1920 × 1080, --zoom fit ---------------------------------------------------------------------
e2e_start_desktop 1920x1080 || fail "no X server with a window manager at 1920x1080"
e2e_launch "$BIN/zinkel1" --zoom fit
START=$(e2e_wait_window '^Zinkel$') || fail "no start window with --zoom fit"
check_zoomed "$START" "fit: start window" 175

e2e_focus "$START"
e2e_key alt+w
WIN=$(e2e_wait_window '^Würfelsimulation$' 10) || fail "the dice window did not open"
check_zoomed "$WIN" "fit: dice window" 175

# A short run, then "&Formular" > "S&peichern" > "&JPG-Datei" into an empty folder.
e2e_focus "$WIN"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "no start-values dialog"
e2e_focus "$dlg"
e2e_key ctrl+a
e2e_type 10
e2e_key Return space
e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"
e2e_run "$WIN" "Glücksspiele" 60 || fail "the run while zoomed"
mkdir -p "$WORK/bilder"
e2e_focus "$WIN"
e2e_key alt+f
e2e_key p
e2e_key j
save=$(e2e_wait_window '^Speichern unter$' 10) || fail "save dialog did not open"
e2e_focus "$save"
e2e_key ctrl+a
e2e_type "$WORK/bilder/zoom"
e2e_key Return
e2e_wait_gone '^Speichern unter$' 10 || fail "the save dialog did not close"
e2e_wait_file "$WORK/bilder/zoom.jpg" 10 || fail "no JPEG file written ($(ls "$WORK/bilder"))"
# The unzoomed outer size: the client area as designed (the zoom is the ratio of the device's size
# to it) and the frame at the size the window manager draws it (frames are not zoomed).
read -r fw fh < <(identify -format '%w %h\n' "$WORK/bilder/zoom.jpg" 2>/dev/null | head -n1)
read -r _ _ w h < <(e2e_geometry "$WIN")
read -r l r t b < <(e2e_frame_extents "$WIN")
menu_h=$(((h * DESIGN_W + w / 2) / w - DESIGN_H))
want_w=$((DESIGN_W + l + r))
want_h=$((DESIGN_H + menu_h + t + b))
[ "${fw:-0}" -eq "$want_w" ] && [ "${fh:-0}" -ge $((want_h - 1)) ] && [ "${fh:-0}" -le $((want_h + 1)) ] ||
  e2e_problem "the picture saved while zoomed is ${fw:-?}x${fh:-?}, not the unzoomed outer size ${want_w}x$want_h (device ${w}x$h, frame $l $r $t $b)"

e2e_focus "$WIN"
e2e_key alt+f
e2e_key Up Return
e2e_wait_gone '^Würfelsimulation$' 10 || fail "the dice window did not close"
START=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"
e2e_beenden "$START" 15 || fail "exit status $? after Beenden (--zoom fit)"
grep -q 'zu groß' "$E2E_APP_LOG" && e2e_problem "fit: a reduction was said: $(grep 'zu groß' "$E2E_APP_LOG")"

# zinkel2 from the variable alone.
e2e_launch env ZINKEL_ZOOM=fit "$BIN/zinkel2"
START=$(e2e_wait_window '^Zinkel$') || fail "zinkel2: no start window with ZINKEL_ZOOM=fit"
check_zoomed "$START" "zinkel2, ZINKEL_ZOOM=fit: start window" 175
e2e_beenden "$START" 15 || fail "zinkel2: exit status $? after Beenden"

# A panel of 40 pixels at the bottom (a window that reserves the strip, _NET_WM_STRUT): the free area
# is 1920 × 1040, in which 175 % still fits; the window stays out of the panel.
xev -geometry 1920x40+0+1040 -name Leiste >/dev/null 2>&1 &
PANEL_PID=$!
panel=$(e2e_wait_window '^Leiste$' 10) || fail "no panel window"
xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT 0,0,0,40
e2e_wait_for 5 sh -c 'xprop -root _NET_WORKAREA | grep -q "= 0, 0, 1920, 1040"' || fail "the panel left the work area as it was"
e2e_launch "$BIN/zinkel1" --zoom fit
START=$(e2e_wait_window '^Zinkel$') || fail "no start window with --zoom fit above a panel"
check_zoomed "$START" "fit above a panel: start window" 175
read -r _ oy _ oh < <(e2e_outer_geometry "$START")
[ $((oy + oh)) -le 1040 ] || e2e_problem "fit above a panel: the frame reaches line $((oy + oh)), under the panel from 1040"
e2e_beenden "$START" 15 || fail "exit status $? after Beenden (fit above a panel)"
kill "$PANEL_PID" 2>/dev/null; wait "$PANEL_PID" 2>/dev/null

# A desktop that enlarges 1,5 × already (Xft.dpi 144 on this private server): 200 % more would be
# 3 ×, too large; the zoom is reduced so that the start window fits, and said.
echo "Xft.dpi: 144" | xrdb -merge
e2e_launch "$BIN/zinkel1" --zoom 200
START=$(e2e_wait_window '^Zinkel$') || fail "no start window with --zoom 200 at 144 dpi"
check_zoomed "$START" "200 at 144 dpi: start window" 175
cp "$E2E_APP_LOG" "$WORK/log144"
e2e_beenden "$START" 15 || fail "exit status $? after Beenden (--zoom 200 at 144 dpi)"
grep -q 'Zoom 200 % ist zu groß' "$WORK/log144" || e2e_problem "200 at 144 dpi: no reduction said: $(cat "$WORK/log144")"
e2e_cleanup

# --- 1024 × 768, --zoom 300: reduced, and said once -------------------------------------------------
e2e_start_desktop 1024x768 || fail "no X server with a window manager at 1024x768"
e2e_launch "$BIN/zinkel1" --zoom 300
START=$(e2e_wait_window '^Zinkel$') || fail "no start window with --zoom 300"
check_zoomed "$START" "300 on 1024x768: start window" 120
cp "$E2E_APP_LOG" "$WORK/log300"
e2e_beenden "$START" 15 || fail "exit status $? after Beenden (--zoom 300)"
said=$(grep -c 'Zoom 300 % ist zu groß' "$WORK/log300")
[ "$said" -eq 1 ] || e2e_problem "the reduction of 300 % was said $said times on standard error: $(cat "$WORK/log300")"
e2e_cleanup

# --- 1600 × 1200, --zoom 200: the screen is 800 × 600 logical pixels, the start window maximised --------
e2e_start_desktop 1600x1200 || fail "no X server with a window manager at 1600x1200"
e2e_launch "$BIN/zinkel1" --zoom 200
START=$(e2e_wait_window '^Zinkel$') || fail "no start window with --zoom 200 on 1600x1200"
why=$(e2e_settled 3 e2e_check_maximised "$START") || e2e_problem "200 on 1600x1200: start window $why"
e2e_beenden "$START" 15 || fail "exit status $? after Beenden (--zoom 200)"
e2e_cleanup

# --- bad values: a message and exit status 2, no window ------------------------------------------------
for bad in abc 50 400; do
  out=$("$BIN/zinkel1" --zoom "$bad" 2>&1 >/dev/null)
  rc=$?
  [ "$rc" -eq 2 ] || e2e_problem "--zoom $bad: exit status $rc, not 2"
  grep -q -- '--zoom' <<<"$out" && grep -q '100' <<<"$out" || e2e_problem "--zoom $bad: message '$out'"
done
e2e_verdict
echo "1 passed, 0 failed"
