#!/usr/bin/env bash
# make package: the Debian package holds the programs, the data and the desktop entry, and
# declares the libraries it needs (SDL2, libpng).
#   package_test.sh BUILD_DIR
set -u
build=$1
for t in cpack dpkg-deb; do
  command -v "$t" >/dev/null || { echo "skipped: $t is not installed"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }
cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack failed"; }
deb=$(ls "$tmp"/pawnschool_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no pawnschool_*.deb was made"
dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/contents"
for f in ./usr/bin/pawnschool ./usr/bin/pawnschool-uci ./usr/share/pawnschool/font8.chv ./usr/share/pawnschool/OPENING.LIB \
         ./usr/share/pawnschool/spr/_board.spr ./usr/share/applications/pawnschool.desktop \
         ./usr/share/metainfo/pawnschool.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/pawnschool.png \
         ./usr/share/man/man6/pawnschool.6; do
  grep -qxF "$f" "$tmp/contents" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libsdl2 libpng; do
  grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib"
done
[ "$(dpkg-deb -f "$deb" Package)" = pawnschool ] || fail "the package is not named pawnschool"
echo "package test: all held"
