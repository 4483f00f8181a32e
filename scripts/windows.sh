#!/usr/bin/env bash
# Builds the Windows version on a Debian machine from Debian's packages and sources alone:
#   - the mingw-w64 toolchain, Wine and NSIS (installed if missing);
#   - Qt for Windows (qtbase: Core, Gui, Widgets, PrintSupport, Test) cross-built from Debian's
#     qt6-base source package with its Debian patches, against the host's Qt tools;
#   - libjpeg-turbo and GoogleTest from their Debian sources;
#   - zinkel1.exe and zinkel2.exe with their tests, the folder to ship (build/windows/Zinkel), a zip of
#     it and the installer zinkel-<version>-setup.exe.
# Qt, libjpeg and GoogleTest are built once and kept outside the checkout, under
# ${XDG_CACHE_HOME:-~/.cache}/zinkel-windows, in folders named after their version and build options.
# The source packages come through a sources list of our own handed to apt with -o options: the
# machine's apt configuration stays as it is.
#
#   bash scripts/windows.sh            build everything
#   bash scripts/windows.sh test       build, then run the tests under Wine (ctest) and the end-to-end runs
#   ZINKEL_JOBS=N                      parallel jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=${ZINKEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
CACHE=${ZINKEL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zinkel-windows}
BUILD=${ZINKEL_WINDOWS_BUILD:-$ROOT/build/windows}
TRIPLE=x86_64-w64-mingw32
mkdir -p "$CACHE" "$BUILD"

say() { echo "windows: $*" >&2; }

# --- Packages ---------------------------------------------------------------------------------------
# What the cross-build and its tests need beside what scripts/setup.sh installs for the Linux build
# (ghostscript turns the PostScript that the end-to-end run prints into PDF for poppler).
PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis ninja-build
          dpkg-dev zip unzip nasm fonts-liberation xvfb xauth xdotool openbox imagemagick
          ghostscript)
install_packages() {
  bash scripts/setup.sh
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "windows: missing packages (${missing[*]}); run as root or install them with: apt-get install ${missing[*]}" >&2; exit 1; }
    sudo=sudo
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
}

# --- Source packages through a private apt configuration --------------------------------------------
# The machine's own package sources, as deb-src entries, in a folder of our own; apt reads them and
# keeps its lists and caches there, never in /etc/apt or /var/lib/apt.
APTDIR=$CACHE/apt
# apt_private apt-get|apt-cache ARGS...
apt_private() {
  local tool=$1
  shift
  "$tool" -o Dir::Etc::SourceList="$APTDIR/sources.list" -o Dir::Etc::SourceParts="$APTDIR/sources.list.d" \
          -o Dir::State::Lists="$APTDIR/lists" -o Dir::Cache="$APTDIR/cache" \
          -o Dir::State::status=/var/lib/dpkg/status -o Debug::NoLocking=1 -o APT::Sandbox::User=root "$@"
}
apt_sources_ready=
prepare_apt_sources() {
  [ -n "$apt_sources_ready" ] && return 0
  rm -rf "$APTDIR/sources.list.d"
  mkdir -p "$APTDIR/sources.list.d" "$APTDIR/lists/partial" "$APTDIR/cache/archives/partial"
  : >"$APTDIR/sources.list"
  local f
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$APTDIR/sources.list"
  fi
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$APTDIR/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*$/Types: deb-src/' "$f" >"$APTDIR/sources.list.d/$(basename "$f")"
  done
  say "reading the source package lists"
  apt_private apt-get update -qq
  apt_sources_ready=1
}
# fetch_source PACKAGE DIR: unpacks the source package (Debian patches applied) into DIR once.
fetch_source() {
  local pkg=$1 dir=$2
  [ -f "$dir/.unpacked" ] && return 0
  prepare_apt_sources
  rm -rf "$dir" "$dir.tmp"
  mkdir -p "$dir.tmp"
  say "fetching the source package $pkg"
  (cd "$dir.tmp" && apt_private apt-get source -qq --only-source "$pkg" >/dev/null) ||
    { echo "windows: the source package $pkg cannot be fetched" >&2; exit 1; }
  local src
  src=$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d | head -n1)
  [ -n "$src" ] || { echo "windows: the source package $pkg did not unpack" >&2; exit 1; }
  mv "$src" "$dir"
  rm -rf "$dir.tmp"
  touch "$dir/.unpacked"
}

# --- Toolchain file -----------------------------------------------------------------------------------
TOOLCHAIN=$CACHE/mingw-toolchain.cmake
write_toolchain() {
  cat >"$TOOLCHAIN.tmp" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $TRIPLE-gcc-posix)
set(CMAKE_CXX_COMPILER $TRIPLE-g++-posix)
set(CMAKE_RC_COMPILER $TRIPLE-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$TRIPLE)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
  if ! cmp -s "$TOOLCHAIN.tmp" "$TOOLCHAIN"; then mv "$TOOLCHAIN.tmp" "$TOOLCHAIN"; else rm -f "$TOOLCHAIN.tmp"; fi
}

# --- Qt for Windows -------------------------------------------------------------------------------------
# Only what the programs and their tests use; everything else is off, which keeps the build short.
QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DBUILD_WITH_PCH=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  -DFEATURE_testlib=ON -DFEATURE_printsupport=ON -DFEATURE_widgets=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_sql_sqlite=OFF -DFEATURE_system_sqlite=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
  -DFEATURE_glib=OFF -DFEATURE_openssl=OFF -DFEATURE_directwrite3=OFF
  # Debian's source leaves out the tablet interface's header (wintab.h); the programs use no tablet.
  -DFEATURE_tabletevent=OFF
)
build_qt() {
  local version key dir src
  version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
  key=$(printf '%s\n' "$version" "${QT_OPTIONS[@]}" "$($TRIPLE-g++-posix -dumpversion)" | sha256sum | cut -c1-12)
  QT_PREFIX=$CACHE/qt-$version-$key
  QT_PREFIX=${QT_PREFIX//[:~+]/_}
  [ -f "$QT_PREFIX/.done" ] && return 0
  # The source package of exactly the host's Qt version: the host's tools (moc, rcc, uic) build it.
  src=$CACHE/src/qt6-base-${version//[:~+]/_}
  fetch_source "qt6-base=$version" "$src"
  # A build that was stopped goes on where it stopped.
  dir=$CACHE/build-qt-$key
  rm -rf "$QT_PREFIX"
  say "building Qt $version for Windows (takes a while once; kept in $QT_PREFIX)"
  cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" "${QT_OPTIONS[@]}" >"$dir.log" 2>&1 || { tail -n 40 "$dir.log" >&2; exit 1; }
  cmake --build "$dir" --parallel "${ZINKEL_QT_JOBS:-$JOBS}" >>"$dir.log" 2>&1 || { tail -n 40 "$dir.log" >&2; exit 1; }
  cmake --install "$dir" >>"$dir.log" 2>&1 || { tail -n 40 "$dir.log" >&2; exit 1; }
  rm -rf "$dir"
  # Qt's licence goes with the programs that ship its DLLs.
  cp "$src/LICENSES/LGPL-3.0-only.txt" "$QT_PREFIX/LGPL-3.0-only.txt"
  touch "$QT_PREFIX/.done"
}

# --- libjpeg-turbo and GoogleTest from their Debian sources --------------------------------------------
# build_cmake_source PACKAGE NAME HOSTPACKAGE OPTIONS...: the source package, in the version of the
# host's package built from it, built with the toolchain and installed into a prefix of the cache
# named after its version and options; sets PREFIX.
build_cmake_source() {
  local pkg=$1 name=$2 host=$3
  shift 3
  local version key src dir
  version=$(dpkg-query -W -f='${source:Version}' "$host")
  key=$(printf '%s\n' "$version" "$@" "$($TRIPLE-g++-posix -dumpversion)" | sha256sum | cut -c1-12)
  PREFIX=$CACHE/$name-${version//[:~+]/_}-$key
  [ -f "$PREFIX/.done" ] && return 0
  src=$CACHE/src/$pkg-${version//[:~+]/_}
  fetch_source "$pkg=$version" "$src"
  dir=$CACHE/build-$name-$key
  rm -rf "$dir" "$PREFIX"
  say "building $pkg $version for Windows"
  { cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_INSTALL_PREFIX="$PREFIX" "$@" &&
    cmake --build "$dir" --parallel "$JOBS" && cmake --install "$dir"; } >"$dir.log" 2>&1 ||
    { tail -n 40 "$dir.log" >&2; exit 1; }
  rm -rf "$dir" "$dir.log"
  touch "$PREFIX/.done"
}
build_libraries() {
  build_cmake_source libjpeg-turbo jpeg libjpeg62-turbo-dev -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
    -DWITH_SIMD=ON -DCMAKE_ASM_NASM_COMPILER=nasm -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
  JPEG_PREFIX=$PREFIX
  build_cmake_source googletest gtest libgtest-dev -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_force_shared_crt=ON
  GTEST_PREFIX=$PREFIX
}

# --- The programs ---------------------------------------------------------------------------------------
MINGW_RUNTIME_DIRS=("$(dirname "$($TRIPLE-g++-posix -print-libgcc-file-name)")" /usr/$TRIPLE/lib)
build_programs() {
  # The host's tool that draws the artwork (the Windows build carries no SVG renderer).
  cmake -S windows/artrender -B "$BUILD/artrender" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$BUILD/artrender" --parallel "$JOBS" >/dev/null
  # The toolchain of the programs finds Qt, libjpeg and GoogleTest in the cache.
  cat >"$BUILD/toolchain.cmake.tmp" <<EOF2
include($TOOLCHAIN)
list(APPEND CMAKE_FIND_ROOT_PATH "$QT_PREFIX" "$JPEG_PREFIX" "$GTEST_PREFIX")
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
EOF2
  cmp -s "$BUILD/toolchain.cmake.tmp" "$BUILD/toolchain.cmake" || mv "$BUILD/toolchain.cmake.tmp" "$BUILD/toolchain.cmake"
  rm -f "$BUILD/toolchain.cmake.tmp"
  cmake -S . -B "$BUILD/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$BUILD/toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DZINKEL_WERROR=ON -DZINKEL_BENCH=OFF -DZINKEL_TESTS=ON \
        -DZINKEL_ART_RENDERER="$BUILD/artrender/zinkel-artrender" \
        -DZINKEL_WINE_RUNNER="$ROOT/windows/wine-run.sh" \
        -DZINKEL_WINE_PATH="$QT_PREFIX/bin;$(IFS=';'; echo "${MINGW_RUNTIME_DIRS[*]}")" >/dev/null
  say "building zinkel1.exe, zinkel2.exe and their tests"
  cmake --build "$BUILD/build" --parallel "$JOBS"
}

# --- The folder to ship, the zip and the installer --------------------------------------------------------
VERSION=$(sed -n 's/^project(Zinkel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
package() {
  local out=$BUILD/Zinkel b=$BUILD/build
  say "putting together $out, the zip and the installer"
  rm -rf "$out"
  mkdir -p "$out/plugins/platforms" "$out/plugins/styles" "$out/plugins/imageformats" "$out/translations" "$out/Lizenzen"
  cp "$b/bin/zinkel1.exe" "$b/bin/zinkel2.exe" resources/Zinkel1.hlp resources/Zinkel2.hlp "$out/"
  local dll d
  for dll in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport; do cp "$QT_PREFIX/bin/$dll.dll" "$out/"; done
  cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$out/plugins/platforms/"
  cp "$QT_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$out/plugins/styles/"
  cp "$QT_PREFIX/plugins/imageformats/qjpeg.dll" "$QT_PREFIX/plugins/imageformats/qico.dll" "$out/plugins/imageformats/"
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    for d in "${MINGW_RUNTIME_DIRS[@]}"; do [ -f "$d/$dll" ] && { cp "$d/$dll" "$out/"; break; }; done
    [ -f "$out/$dll" ] || { echo "windows: $dll not found" >&2; exit 1; }
  done
  # Qt's German texts for its own dialogs (file, print), from the host's translations.
  cp /usr/share/qt6/translations/qtbase_de.qm "$out/translations/"
  printf '[Paths]\r\nPrefix=.\r\nPlugins=plugins\r\nTranslations=translations\r\n' >"$out/qt.conf"
  sed 's/$/\r/' LICENSE >"$out/Lizenzen/Zinkel.txt"
  sed 's/$/\r/' "$QT_PREFIX/LGPL-3.0-only.txt" >"$out/Lizenzen/Qt-LGPL-3.0.txt"
  find "$out" -name '*.exe' -o -name '*.dll' | xargs $TRIPLE-strip --strip-unneeded
  # The zip, for a PC without the right to install: unpack and start zinkel1.exe.
  rm -f "$BUILD/zinkel-$VERSION-windows.zip"
  (cd "$BUILD" && zip -qr -X "zinkel-$VERSION-windows.zip" Zinkel)
  # The installer; its uninstaller removes exactly the files of the folder, deepest folders last.
  local list=$BUILD/uninstall-files.nsh
  (cd "$out" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort | sed 's|^|  Delete "$INSTDIR\\|; s|$|"|'
   cd "$out" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r | sed 's|^|  RMDir "$INSTDIR\\|; s|$|"|') >"$list"
  makensis -V2 -DVERSION="$VERSION" -DSOURCE="$out" -DFILES="$list" -DICON="$b/art/zinkel1_icon.ico" \
           -DSIZE_KB="$(du -sk "$out" | cut -f1)" -DOUTFILE="$BUILD/zinkel-$VERSION-setup.exe" windows/zinkel.nsi >/dev/null
  say "$BUILD/zinkel-$VERSION-setup.exe and $BUILD/zinkel-$VERSION-windows.zip"
}

# --- Tests under Wine --------------------------------------------------------------------------------------
# ctest runs the unit and window tests (offscreen) and the platform tests on Qt's windows platform,
# which needs an X display for Wine: a private one with a window manager. Then the end-to-end run.
run_tests() {
  local b=$BUILD/build rc=0
  windows/wine-run.sh --prefix "$b/wineprefix" --setup
  (
    . tests/e2e/lib.sh
    e2e_start_desktop 1024x768 || exit 1
    unset QT_QPA_PLATFORM
    export WINEPREFIX=$b/wineprefix
    wineserver -p 30
    cd "$b" && ctest --output-on-failure -j"$JOBS" --timeout 600
    rc=$?
    wineserver -k 2>/dev/null
    exit $rc
  ) || rc=$?
  say "end-to-end run under Wine"
  bash windows/e2e-wine.sh "$BUILD" || rc=1
  say "the command line under Wine"
  bash windows/e2e-wine-befehlszeile.sh "$BUILD" || rc=1
  return $rc
}

main() {
  install_packages
  write_toolchain
  build_qt
  build_libraries
  build_programs
  package
  if [ "${1:-}" = test ]; then run_tests; fi
}

main "$@"
