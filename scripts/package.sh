#!/usr/bin/env bash
# Builds the whole release tree (both programs), installs it into a staging folder and packs the
# Debian package: build/zinkel_<version>_<arch>.deb.
#   scripts/package.sh [BUILD_DIR [OUT_DIR]]     (defaults: build/release and build)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${1:-build/release}"
out="${2:-build}"
jobs=${ZINKEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
. scripts/release-flags.sh
cmake -S . -B "$build" "${ZINKEL_RELEASE_FLAGS[@]}" >/dev/null
cmake --build "$build" -j"$jobs"
build=$(cd "$build" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The tree as the package installs it, stripped; a failing install stops here, before cpack.
stage="$build/stage"
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr --strip >/dev/null

rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package" >/dev/null)
debs=("$build"/package/zinkel_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || { echo "package: cpack made no package" >&2; exit 1; }

# cpack counts the programs twice for Installed-Size (once more through their links in bin). The
# size is put right the way dpkg-gencontrol counts it: every file in KiB rounded up, every folder and
# link one KiB.
tree="$build/package/tree"
rm -rf "$tree"
dpkg-deb -R "$deb" "$tree"
size=$(find "$tree" -path "$tree/DEBIAN" -prune -o -mindepth 1 \
         \( -type f -printf '%s\n' -o -printf '1024\n' \) | awk '{ kib += int(($1 + 1023) / 1024) } END { print kib }')
sed -i "s/^Installed-Size: .*/Installed-Size: $size/" "$tree/DEBIAN/control"
dpkg-deb --root-owner-group -Zxz --build "$tree" "$out/$(basename "$deb")" >/dev/null
rm -rf "$tree"
echo "package: $out/$(basename "$deb")"
