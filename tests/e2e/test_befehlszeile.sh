#!/usr/bin/env bash
# The command line is answered on the terminal, with no display at all: --help and -h print the German
# usage and end with status 0, --version the program's name and version; an unknown option or an
# argument ends with a German line on standard error and status 2. None of them opens a window.
set -uo pipefail
BIN="$1"
fails=0
# The version the build gives the programs: the project's own in CMakeLists.txt.
VERSION=$(sed -n 's/^project(Zinkel VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ -n "$VERSION" ] || { echo "FAIL: no project version in CMakeLists.txt" >&2; exit 1; }
problem() { echo "FAIL: $*" >&2; fails=$((fails + 1)); }

# case: program, arguments, expected status, text expected on stdout (or -), on stderr (or -)
check() {
  local prog="$1" args="$2" status="$3" out="$4" err="$5" o e rc
  o=$(mktemp) e=$(mktemp)
  # shellcheck disable=SC2086  # the arguments are split on purpose
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$BIN/$prog" $args >"$o" 2>"$e"
  rc=$?
  [ "$rc" -eq "$status" ] || problem "$prog $args: status $rc, expected $status ($(head -c 300 "$e"))"
  if [ "$out" != - ]; then grep -qF -- "$out" "$o" || problem "$prog $args: stdout lacks \"$out\": $(head -c 300 "$o")"; fi
  if [ "$err" != - ]; then grep -qF -- "$err" "$e" || problem "$prog $args: stderr lacks \"$err\": $(head -c 300 "$e")"; fi
  if [ "$status" -eq 0 ] && [ -s "$e" ]; then problem "$prog $args: wrote on stderr: $(head -c 300 "$e")"; fi
  rm -f "$o" "$e"
}

for p in zinkel1 zinkel2; do
  check $p --help 0 "Aufruf: $p [Optionen]" -
  check $p -h 0 "--zoom PROZENT" -
  check $p "--startzahl 42 --version" 0 "$p (Zinkel – " -
  check $p --help 0 "--startzahl N" -
  check $p "-style fusion --help" 0 "-platform NAME" -
  check $p --version 0 "$p (Zinkel – " -
  check $p --unsinn 2 - "$p: unbekannte Option „--unsinn“"
  check $p "--help --unsinn" 2 - "„$p --help“"
  check $p bild.jpg 2 - "unerwartetes Argument „bild.jpg“"
done
check zinkel1 --version 0 "zinkel1 (Zinkel – Glücksspiele) $VERSION" -
check zinkel2 --help 0 "Verteilungen (Zinkel $VERSION): Binomial- und Normalverteilung im Unterricht." -

[ "$fails" -eq 0 ] || exit 1
echo "command line: all cases pass"
