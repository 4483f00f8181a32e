#!/usr/bin/env bash
# The installed tree: programs in lib/zinkel with their help files, links in bin, desktop entries and
# icons. Both programs start from the links and open help topic 100. cpack's Debian package installs
# with dpkg (into a private root) and its desktop entries validate.
set -uo pipefail
BIN="$1"
BUILD="$(cd "$BIN/.." && pwd)"
. "$(dirname "$0")/lib.sh"

WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
PREFIX="$WORK/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null || fail "cmake --install failed"

programs="zinkel1"
[ -x "$BIN/zinkel2" ] && programs="zinkel1 zinkel2"
for p in $programs; do
  [ -L "$PREFIX/bin/$p" ] || fail "$p: no link in bin"
  [ -f "$PREFIX/lib/zinkel/$p" ] || fail "$p: program not in lib/zinkel"
  help="Zinkel${p#zinkel}.hlp"
  [ -f "$PREFIX/lib/zinkel/$help" ] || fail "$p: $help not beside the program"
  [ -f "$PREFIX/share/applications/$p.desktop" ] || fail "$p: no desktop entry"
  [ -f "$PREFIX/share/icons/hicolor/scalable/apps/$p.svg" ] || fail "$p: no icon"
  desktop-file-validate "$PREFIX/share/applications/$p.desktop" || fail "$p.desktop does not validate"

  e2e_start_desktop 1024x768 || fail "no X server with a window manager"
  # Started through the link in the path, as a user would.
  PATH="$PREFIX/bin:$PATH" e2e_launch "$p"
  id=$(e2e_wait_window '^Zinkel$') || fail "$p: start window did not appear"
  sleep 0.5
  e2e_focus "$id"
  e2e_key F1
  hid=$(e2e_wait_window '^Hilfe – ' 10) || fail "$p: F1 opened no help topic (help file not found beside the program?)"
  title=$(xdotool getwindowname "$hid")
  case "$title" in *Startfenster*|*Übersicht*) ;; *) fail "$p: help shows '$title', not topic 100";; esac
  e2e_beenden "$id" 10 || fail "$p: exit status $? after Beenden"
  e2e_cleanup
done

# The Debian package.
(cd "$BUILD" && cpack -G DEB -B "$WORK/pkg" >/dev/null) || fail "cpack failed"
deb=$(ls "$WORK"/pkg/*.deb | head -n1)
[ -n "$deb" ] || fail "no package built"
ROOT="$WORK/root"
mkdir -p "$ROOT/var/lib/dpkg/updates" "$ROOT/var/lib/dpkg/info"
touch "$ROOT/var/lib/dpkg/status"
dpkg --root="$ROOT" --force-depends --force-not-root --force-script-chrootless --log=/dev/null -i "$deb" >/dev/null 2>&1 \
  || fail "dpkg could not install the package"
for p in $programs; do
  [ -L "$ROOT/usr/bin/$p" ] || fail "package: no /usr/bin/$p"
  [ -f "$ROOT/usr/lib/zinkel/Zinkel${p#zinkel}.hlp" ] || fail "package: no help file for $p"
  desktop-file-validate "$ROOT/usr/share/applications/$p.desktop" || fail "package: $p.desktop does not validate"
done
echo "1 passed, 0 failed"
