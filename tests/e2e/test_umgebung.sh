#!/usr/bin/env bash
# Odd environments get a German line instead of a crash, a hang or an invisible window. Without any
# graphical desktop (no DISPLAY, no WAYLAND_DISPLAY) or with one that cannot be opened, both programs
# say so and end with status 1 before the toolkit would abort. A QT_SCALE_FACTOR of 0, 1e9, nan or inf
# starts the program unzoomed with a line that says so; a usable one (1.5) zooms as --zoom 150 does. A
# --zoom value of 5000 characters is quoted cut, and the program ends with status 2.
set -uo pipefail
BIN="$(cd "$1" && pwd)"
. "$(dirname "$0")/lib.sh"

WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

# expect_status WHAT STATUS PATTERN COMMAND...: the command ends with STATUS within 10 s and its
# standard error is one line matching PATTERN, with no English abort of the toolkit.
expect_status() {
  local what="$1" status="$2" pattern="$3" rc
  shift 3
  timeout 10 "$@" >"$WORK/out" 2>"$WORK/err"
  rc=$?
  [ "$rc" -eq "$status" ] || e2e_problem "$what: status $rc, expected $status ($(head -c 300 "$WORK/err"))"
  grep -q -- "$pattern" "$WORK/err" || e2e_problem "$what: no line '$pattern' in: $(head -c 300 "$WORK/err")"
  [ "$(wc -l <"$WORK/err")" -eq 1 ] || e2e_problem "$what: $(wc -l <"$WORK/err") lines on standard error"
  ! grep -qi "qt.qpa\|could not connect\|aborted\|core dumped" "$WORK/err" ||
    e2e_problem "$what: the toolkit's own message: $(head -c 300 "$WORK/err")"
}

# --- no desktop at all ----------------------------------------------------------------------------
for program in zinkel1 zinkel2; do
  expect_status "$program without a desktop" 1 \
    "$program: Es wurde keine grafische Arbeitsoberfläche gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$BIN/$program"
done
# A display that is named but not there, and a Wayland socket that does not answer.
expect_status "zinkel1 with a missing display" 1 \
  "zinkel1: Es wurde keine grafische Arbeitsoberfläche gefunden: „:4711“ und „wayland-nirgends“ lässt sich nicht öffnen." \
  env -u QT_QPA_PLATFORM DISPLAY=:4711 WAYLAND_DISPLAY=wayland-nirgends XDG_RUNTIME_DIR="$WORK" "$BIN/zinkel1"

# --- on a desktop ----------------------------------------------------------------------------------------
e2e_start_desktop 1920x1080 || fail "no X server with a window manager at 1920x1080"

# --- a --zoom value of 5000 characters --------------------------------------------------------------
long=$(head -c 5000 /dev/zero | tr '\0' 'x')
expect_status "zinkel1 --zoom of 5000 characters" 2 'zinkel1: --zoom: "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…" ist kein Zoomfaktor' \
  env -u QT_QPA_PLATFORM "$BIN/zinkel1" --zoom "$long"
[ "$(wc -c <"$WORK/err")" -lt 300 ] || e2e_problem "the --zoom value is quoted whole: $(wc -c <"$WORK/err") bytes"

for factor in 0 1e9 nan inf; do
  e2e_launch env QT_SCALE_FACTOR="$factor" "$BIN/zinkel1"
  id=$(e2e_wait_window '^Zinkel$' 20) || { e2e_problem "QT_SCALE_FACTOR=$factor: no start window"; e2e_cleanup; e2e_start_desktop 1920x1080; continue; }
  read -r _ _ w _ < <(e2e_geometry "$id")
  [ "$w" = 792 ] || e2e_problem "QT_SCALE_FACTOR=$factor: the start window is $w pixels wide, not 792"
  grep -q "zinkel1: QT_SCALE_FACTOR: \"$factor\" ist kein brauchbarer Zoomfaktor; erwartet wird eine Zahl von 1 bis 3. Das Programm startet ohne Zoom." "$E2E_APP_LOG" ||
    e2e_problem "QT_SCALE_FACTOR=$factor: no German line: $(head -c 300 "$E2E_APP_LOG")"
  e2e_beenden "$id" || e2e_problem "QT_SCALE_FACTOR=$factor: \"&Beenden\" did not end the program with status 0"
done

e2e_launch env QT_SCALE_FACTOR=1.5 "$BIN/zinkel2"
id=$(e2e_wait_window '^Zinkel$' 20) || fail "QT_SCALE_FACTOR=1.5: no start window"
read -r _ _ w _ < <(e2e_geometry "$id")
[ "$w" -ge 1188 ] || e2e_problem "QT_SCALE_FACTOR=1.5: the start window is $w pixels wide, not 1,5 × 792"
[ ! -s "$E2E_APP_LOG" ] || ! grep -q "QT_SCALE_FACTOR" "$E2E_APP_LOG" ||
  e2e_problem "QT_SCALE_FACTOR=1.5 was refused: $(head -c 300 "$E2E_APP_LOG")"
e2e_beenden "$id" || e2e_problem "QT_SCALE_FACTOR=1.5: \"&Beenden\" did not end zinkel2 with status 0"

e2e_verdict
echo "PASS"
