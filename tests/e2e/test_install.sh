#!/usr/bin/env bash
# The installed tree and the Debian package.
# 1. The test build's install: programs in lib/zinkel with their help files, links in bin, desktop
#    entries, icons, manual pages and AppStream files; both programs start from the links and open help
#    topic 100.
# 2. scripts/package.sh in a clean build folder of its own (a release build, as shipped): lintian
#    finds no error, the control file says what Debian asks for (dependencies with the versions the
#    programs' symbols need, the size of the files), the documentation is as Debian wants it, the
#    programs are stripped; the desktop entries and AppStream files validate; the package installs with
#    dpkg into a private root, and both programs start from that root and find their help there.
set -uo pipefail
BIN="$1"
BUILD="$(cd "$BIN/.." && pwd)"
SRC="$(cd "$(dirname "$0")/../.." && pwd)"
. "$(dirname "$0")/lib.sh"

WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

# start_and_help PROGRAM_PATH NAME: starts the program under a window manager, F1 in its start window
# shows help topic 100 (so the help file was found beside the program), "Beenden" ends it with 0.
start_and_help() {
  local path="$1" p="$2" id hid title
  e2e_start_desktop 1024x768 || fail "no X server with a window manager"
  e2e_launch "$path"
  id=$(e2e_wait_window '^Zinkel$') || fail "$p: start window did not appear ($path)"
  e2e_focus "$id"
  e2e_key F1
  hid=$(e2e_wait_window '^Hilfe – ' 10) || fail "$p: F1 opened no help topic (help file not found beside $path?)"
  title=$(xdotool getwindowname "$hid")
  case "$title" in *Startfenster*|*Übersicht*) ;; *) fail "$p: help shows '$title', not topic 100";; esac
  e2e_beenden "$id" 10 || fail "$p: exit status $? after Beenden"
  e2e_cleanup
}

# check_tree ROOT: what any install of both programs holds under ROOT (the prefix).
check_tree() {
  local root="$1" p
  for p in zinkel1 zinkel2; do
    [ -L "$root/bin/$p" ] || fail "$root: no link bin/$p"
    [ -x "$root/lib/zinkel/$p" ] || fail "$root: $p not in lib/zinkel"
    [ -f "$root/lib/zinkel/Zinkel${p#zinkel}.hlp" ] || fail "$root: no help file beside $p"
    [ -f "$root/share/icons/hicolor/scalable/apps/$p.svg" ] || fail "$root: no icon for $p"
    desktop-file-validate "$root/share/applications/$p.desktop" || fail "$root: $p.desktop does not validate"
    local page warn
    for page in "$root/share/man/de/man1/$p.1.gz" "$root/share/man/man1/$p.1.gz"; do
      gzip -t "$page" || fail "$root: no compressed manual page $page"
      warn=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
      [ -z "$warn" ] || fail "$page: $warn"
    done
  done
  # Offline: the screenshots and the home page are on the project's site.
  appstreamcli validate --no-net "$root"/share/metainfo/*.metainfo.xml >/dev/null ||
    fail "$root: AppStream files do not validate: $(appstreamcli validate --no-net "$root"/share/metainfo/*.xml)"
}

# --- 1. the test build's install --------------------------------------------------------------------
PREFIX="$WORK/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null || fail "cmake --install failed"
check_tree "$PREFIX"
for p in zinkel1 zinkel2; do
  # Started through the link in the path, as a user would.
  PATH="$PREFIX/bin:$PATH" start_and_help "$p" "$p"
done

# --- 2. the package, from a clean build folder --------------------------------------------------------
# Without sanitizers and with all cores: the package build is the long part of this test.
env -u ASAN_OPTIONS -u LSAN_OPTIONS ZINKEL_JOBS="${ZINKEL_JOBS:-$(nproc)}" bash "$SRC/scripts/package.sh" "$WORK/build" "$WORK/out" \
  >"$WORK/package.log" 2>&1 || { tail -n 30 "$WORK/package.log" >&2; fail "scripts/package.sh failed"; }
version=$(sed -n 's/^project(Zinkel VERSION \([0-9.]*\).*/\1/p' "$SRC/CMakeLists.txt")
debs=("$WORK"/out/zinkel_"$version"-*_"$(dpkg --print-architecture)".deb)
deb="${debs[0]}"
[ -f "$deb" ] || fail "no zinkel_${version}-*_$(dpkg --print-architecture).deb in $(ls "$WORK/out")"

lintian --fail-on error "$deb" >"$WORK/lintian.log" 2>&1 ||
  { cat "$WORK/lintian.log" >&2; fail "lintian reports errors"; }
grep '^W:' "$WORK/lintian.log" | sed 's/^/lintian: /'
! grep -q 'no-english-manual-page' "$WORK/lintian.log" || fail "lintian misses an English manual page"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
case "$(field Maintainer)" in *@localhost*|*@*.localdomain*|"") fail "Maintainer '$(field Maintainer)'";; esac
[ "$(field Description | sed -n '2,$p' | grep -c .)" -ge 4 ] || fail "no extended description"
depends=$(field Depends)
for d in fonts-liberation qt6-translations-l10n; do
  grep -qE "(^|, )$d(,|$| )" <<<"$depends" || fail "Depends lacks $d: $depends"
done
grep -qE "(^|, )qt6-wayland(,|$| )" <<<"$(field Suggests)" || fail "Suggests lacks qt6-wayland: $(field Suggests)"

ROOT="$WORK/root"
mkdir -p "$ROOT/var/lib/dpkg/updates" "$ROOT/var/lib/dpkg/info"
touch "$ROOT/var/lib/dpkg/status"
dpkg --root="$ROOT" --force-depends --force-not-root --force-script-chrootless --log=/dev/null -i "$deb" \
  >"$WORK/dpkg.log" 2>&1 || { cat "$WORK/dpkg.log" >&2; fail "dpkg could not install the package"; }
check_tree "$ROOT/usr"

# Every library the programs need, with the version their symbols ask for, is a declared dependency:
# a root holding only the declared packages can run them.
mkdir -p "$WORK/shlibs/debian"
printf 'Source: zinkel\n\nPackage: zinkel\nArchitecture: any\n' >"$WORK/shlibs/debian/control"
needed=$(cd "$WORK/shlibs" && dpkg-shlibdeps -O "$ROOT/usr/lib/zinkel/zinkel1" "$ROOT/usr/lib/zinkel/zinkel2" \
           2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[ -n "$needed" ] || fail "dpkg-shlibdeps gave nothing"
IFS=',' read -ra wanted <<<"$needed"
for w in "${wanted[@]}"; do
  w=$(sed 's/^ *//; s/ *$//' <<<"$w")
  grep -qF "$w" <<<"$depends" || fail "Depends lacks '$w' (dpkg-shlibdeps): $depends"
done

# Installed-Size as dpkg counts it: the files in KiB rounded up, one KiB for each folder and link.
size=$(dpkg-deb -c "$deb" | awk '$1 ~ /^d/ || $1 ~ /^l/ { kib += 1; next } { kib += int(($3 + 1023) / 1024) } END { print kib - 1 }')
[ "$(field Installed-Size)" = "$size" ] || fail "Installed-Size $(field Installed-Size), the files need $size KiB"

doc="$ROOT/usr/share/doc/zinkel"
head -n1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not machine-readable"
zcat "$doc/changelog.Debian.gz" | head -n1 | grep -q "^zinkel ($version-" || fail "changelog.Debian.gz does not start with this version"
for p in zinkel1 zinkel2; do
  readelf -S "$ROOT/usr/lib/zinkel/$p" | grep -qE '\.symtab|\.debug_' && fail "$p is not stripped"
  # Started from the private root, with the root's own links and help files.
  start_and_help "$ROOT/usr/bin/$p" "package $p"
done
echo "1 passed, 0 failed"
