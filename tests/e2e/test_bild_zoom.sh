#!/usr/bin/env bash
# A picture of a zoomed window (saved and copied) has exactly the size of the unzoomed window's
# picture, with the window manager's caption bar at its own height and readable: at 150 % and 175 %
# the caption strip looks like the one of the picture at 100 % (openbox, 1920 × 1080).
set -uo pipefail
BIN="$(cd "$1" && pwd)"
. "$(dirname "$0")/lib.sh"

WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

# picture ZOOM: zinkel1's dice window after a short run, saved as $WORK/ZOOM.jpg and copied to the
# clipboard as $WORK/ZOOM-kopie.png; the frame extents of the window in $WORK/ZOOM.rahmen.
picture() {
  local zoom="$1" start win dlg save
  e2e_launch "$BIN/zinkel1" --zoom "$zoom"
  start=$(e2e_wait_window '^Zinkel$') || fail "$zoom %: no start window"
  e2e_focus "$start"
  e2e_key alt+w
  win=$(e2e_wait_window '^Würfelsimulation$' 10) || fail "$zoom %: the dice window did not open"
  e2e_frame_extents "$win" >"$WORK/$zoom.rahmen"
  e2e_focus "$win"
  e2e_key alt+s
  dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "$zoom %: no start-values dialog"
  e2e_focus "$dlg"
  e2e_key ctrl+a
  e2e_type 10
  e2e_key Return space
  e2e_wait_gone '^Startwerte$' 10 || fail "$zoom %: OK did not close the start-values dialog"
  e2e_run "$win" "Glücksspiele" 60 || fail "$zoom %: the run"
  e2e_focus "$win"
  e2e_key alt+f
  e2e_key p
  e2e_key j
  save=$(e2e_wait_window '^Speichern unter$' 10) || fail "$zoom %: the save dialog did not open"
  e2e_focus "$save"
  e2e_key ctrl+a
  e2e_type "$WORK/$zoom"
  e2e_key Return
  e2e_wait_gone '^Speichern unter$' 10 || fail "$zoom %: the save dialog did not close"
  e2e_wait_file "$WORK/$zoom.jpg" 10 || fail "$zoom %: no JPEG file written"
  # "&Formular" > "S&peichern" > "&Zwischenablage"
  e2e_focus "$win"
  e2e_key alt+f
  e2e_key p
  e2e_key z
  e2e_wait_for 10 sh -c "xclip -selection clipboard -t image/png -o >'$WORK/$zoom-kopie.png' 2>/dev/null && [ -s '$WORK/$zoom-kopie.png' ]" ||
    fail "$zoom %: no picture on the clipboard"
  e2e_focus "$win"
  e2e_key alt+f
  e2e_key Up Return
  start=$(e2e_wait_window '^Zinkel$' 10) || fail "$zoom %: the start window did not come back"
  e2e_beenden "$start" 15 || fail "$zoom %: exit status $? after Beenden"
}

size() { identify -format '%w %h\n' "$1" 2>/dev/null | head -n1; }
# strip FILE HEIGHT OUT: the top HEIGHT lines of the picture (the caption bar with the top border).
strip() { convert "$1" -crop "x$2+0+0" +repage "$3"; }
# rmse A B: the normalised root mean square difference of two pictures of one size, 0 … 1.
rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p'; }

e2e_start_desktop 1920x1080 || fail "no X server with a window manager at 1920x1080"
picture 100
read -r w100 h100 < <(size "$WORK/100.jpg")
read -r _ _ top _ <"$WORK/100.rahmen"
[ "${top:-0}" -gt 10 ] || fail "no caption bar at 100 % (frame $(cat "$WORK/100.rahmen"))"
strip "$WORK/100.jpg" "$top" "$WORK/leiste100.png"
for zoom in 150 175; do
  picture "$zoom"
  read -r _ _ t _ <"$WORK/$zoom.rahmen"
  [ "$t" = "$top" ] || e2e_problem "$zoom %: the window manager's caption bar is $t lines, not $top as at 100 %"
  for f in "$zoom.jpg" "$zoom-kopie.png"; do
    [ "$(size "$WORK/$f")" = "$w100 $h100" ] ||
      e2e_problem "$zoom %: $f is $(size "$WORK/$f"), not ${w100}x$h100 as at 100 %"
  done
  strip "$WORK/$zoom.jpg" "$top" "$WORK/leiste$zoom.png"
  d=$(rmse "$WORK/leiste100.png" "$WORK/leiste$zoom.png")
  # The strips differ by about 0,05 to 0,07; a caption squeezed to two thirds of its height by 0,2.
  awk -v d="${d:-1}" 'BEGIN { exit !(d < 0.12) }' ||
    e2e_problem "$zoom %: the caption strip differs from the one at 100 % by ${d:-?} (RMSE)"
done
e2e_verdict
echo "1 passed, 0 failed"
