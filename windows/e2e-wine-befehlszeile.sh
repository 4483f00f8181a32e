#!/usr/bin/env bash
# The command line of the Windows version under Wine, where a windowed program has no console of its
# own:
#   1. started from a console (here a terminal, which Wine makes a console): --version, --help and a
#      bad option reach it, umlauts and quotation marks as they are, with the exit status;
#   2. its output redirected into a file by cmd: the text is in the file;
#   3. started from no console (start /wait, as from a shortcut): a bad option, a bad --zoom and a bad
#      --startzahl are shown in a message box "Fehler", --help and --version in one titled after
#      the program; each ends with its status once OK is pressed. A reduced zoom is no reason for a
#      box: the program starts.
#
#   e2e-wine-befehlszeile.sh BUILD_WINDOWS_FOLDER      (build/windows: Zinkel/)
set -uo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
OUT="$(cd "$1" && pwd)"
. "$HERE/../tests/e2e/lib.sh"

WORK=$(mktemp -d)
export WINEPREFIX="$WORK/prefix"
cleanup() {
  e2e_cleanup
  WINEPREFIX="$WORK/prefix" wineserver -k 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
VERSION=$(sed -n 's/^project(Zinkel VERSION \([0-9.]*\).*/\1/p' "$HERE/../CMakeLists.txt")

cd "$OUT/Zinkel" || fail "no folder $OUT/Zinkel"
e2e_start_desktop 1024x768 || fail "no X server with a window manager"
unset QT_QPA_PLATFORM
"$HERE/wine-run.sh" --prefix "$WINEPREFIX" --setup || fail "no Wine prefix"
export WINEDEBUG=-all
wineserver -p 60

# --- 1. From a console ----------------------------------------------------------------------------------
# on_console ARGS...: what zinkel1.exe writes into the console of a terminal, as UTF-8 without the
# terminal's control sequences, and a last line "status N".
on_console() {
  local log=$WORK/console.txt
  # script gives Wine a terminal, which Wine turns into the console the program was started from.
  timeout 60 script -qec "wine zinkel1.exe $*; echo status \$?" /dev/null >"$log" 2>&1 </dev/null
  sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\r//g' "$log" | grep -v 'wine32\|multiarch\|dpkg --add\|apt-get install'
}
out=$(on_console --version)
grep -qxF "zinkel1 (Zinkel – Glücksspiele) $VERSION" <<<"$out" || e2e_problem "--version on the console: $out"
grep -qx "status 0" <<<"$out" || e2e_problem "--version on the console: not status 0: $out"
out=$(on_console --help)
grep -qF "Aufruf: zinkel1 [Optionen]" <<<"$out" && grep -qF "  --zoom PROZENT  vergrößert" <<<"$out" ||
  e2e_problem "--help on the console: $(head -c 300 <<<"$out")"
grep -qF "man zinkel1" <<<"$out" && e2e_problem "--help on Windows names a manual page"
out=$(on_console --unsinn)
grep -qxF "zinkel1: unbekannte Option „--unsinn“" <<<"$out" || e2e_problem "a bad option on the console: $out"
grep -qx "status 2" <<<"$out" || e2e_problem "a bad option on the console: not status 2: $out"
# A reason not to start, behind the program's name as the command line's answers give it (not the
# path of the .exe).
out=$(on_console --zoom 50)
grep -q "^zinkel1: .*Zoomfaktor 50 % liegt nicht zwischen 100 und 300 %" <<<"$out" || e2e_problem "a bad --zoom on the console: $out"
grep -qx "status 2" <<<"$out" || e2e_problem "a bad --zoom on the console: not status 2: $out"

# --- 2. Redirected into a file by cmd ---------------------------------------------------------------------
timeout 60 wine cmd /c "zinkel1.exe --version > version.txt" >/dev/null 2>&1 </dev/null
# A file of Windows: its ANSI code page, lines ending in CR LF.
got=$(iconv -f CP1252 -t UTF-8 "$OUT/Zinkel/version.txt" 2>/dev/null)
rm -f "$OUT/Zinkel/version.txt"
[ "$got" = "zinkel1 (Zinkel – Glücksspiele) $VERSION"$'\r' ] || e2e_problem "--version into a file: '$got'"

# --- 3. From no console: message boxes ------------------------------------------------------------------
# in_box TITLE STATUS ARGS...: zinkel1.exe started without a console shows a message box titled TITLE;
# Return presses OK and the program ends with STATUS.
in_box() {
  local title=$1 status=$2 box rc
  shift 2
  e2e_launch timeout 60 wine start /wait zinkel1.exe "$@"
  box=$(e2e_wait_window "^$title\$" 40) || { e2e_problem "zinkel1.exe $*: no message box '$title'"; kill "$E2E_APP_PID" 2>/dev/null; return; }
  [ -n "${SHOT:-}" ] && import -window root "$SHOT/box-${title// /_}-$1.png"
  e2e_focus "$box"
  e2e_key Return
  e2e_wait_exit 20
  rc=$?
  [ "$rc" -eq "$status" ] || e2e_problem "zinkel1.exe $*: status $rc after the box, expected $status"
}
in_box Fehler 2 --unsinn
in_box Fehler 2 --zoom 50
in_box Fehler 2 --startzahl x
in_box "Zinkel – Glücksspiele" 0 --version
in_box "Zinkel – Glücksspiele" 0 --help

# A zoom too large for the screen is reduced and said where there is a console; without one, the
# program starts at the reduced zoom without a box first.
e2e_launch timeout 120 wine start /wait zinkel1.exe --zoom 300
start=$(e2e_wait_window '^Zinkel$' 60) || fail "zinkel1.exe --zoom 300 did not start"
e2e_shown '^Fehler$' && e2e_problem "a reduced zoom showed a message box"
e2e_beenden "$start" 30 || e2e_problem "zinkel1.exe --zoom 300 did not end with Alt+B"

e2e_verdict
echo "command line under Wine: all cases pass"
