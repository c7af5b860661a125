#!/usr/bin/env bash
# make install into a temporary DESTDIR: every file where a desktop looks for it, the desktop
# entry and the metainfo valid, the manual pages rendering, and the installed program running
# headless from there without --data, also after its prefix is moved.
#   install_test.sh BUILD_DIR SCRIPT
# Exit 77 (skipped) when the validators are not installed (make deps installs them).
set -u
build=$1 script=$2
for t in desktop-file-validate appstream-util man python3; do
  command -v "$t" >/dev/null || { echo "skipped: $t is not installed"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install failed"; }
u="$tmp/root/usr"
for f in bin/pawnschool bin/pawnschool-uci share/pawnschool/font8.chv share/pawnschool/OPENING.LIB \
         share/pawnschool/spr/_board.spr share/pawnschool/spr/_menu.spr share/applications/pawnschool.desktop \
         share/metainfo/pawnschool.metainfo.xml share/man/man6/pawnschool.6 share/man/man6/pawnschool-uci.6; do
  [ -s "$u/$f" ] || fail "missing $f"
done
[ -x "$u/bin/pawnschool" ] && [ -x "$u/bin/pawnschool-uci" ] || fail "the programs are not executable"
[ -z "$(find "$u/share/pawnschool" -name '*.stamp')" ] || fail "a build stamp was installed"
# One icon a hicolor size, a PNG of that size.
for n in 16 22 24 32 48 64 128 256; do
  icon="$u/share/icons/hicolor/${n}x${n}/apps/pawnschool.png"
  python3 - "$icon" "$n" <<'PY' || fail "icon ${n}x${n} is not a ${n} pixel PNG"
import struct, sys
d = open(sys.argv[1], 'rb').read(32)
w, h = struct.unpack('>II', d[16:24])
sys.exit(0 if d[:8] == b'\x89PNG\r\n\x1a\n' and w == h == int(sys.argv[2]) and d[25] == 6 else 1)
PY
done

desktop-file-validate "$u/share/applications/pawnschool.desktop" || fail "the desktop entry is not valid"
appstream-util validate-relax --nonet "$u/share/metainfo/pawnschool.metainfo.xml" || fail "the metainfo is not valid"
for m in pawnschool pawnschool-uci; do
  MANWIDTH=80 man --warnings -l "$u/share/man/man6/$m.6" >"$tmp/$m.txt" 2>"$tmp/$m.err" || fail "man -l $m.6 failed"
  [ -s "$tmp/$m.err" ] && { cat "$tmp/$m.err"; fail "man -l $m.6 warns"; }
  grep -q "^NAME" "$tmp/$m.txt" && grep -q "$m" "$tmp/$m.txt" || fail "$m.6 does not render its name"
done

# The installed program from another working directory, without --data; then with its whole
# prefix moved elsewhere.
run() {
  mkdir -p "$tmp/work"
  (cd "$tmp/work" && "$1/bin/pawnschool" --headless --script "$script" --shots "$tmp/shots") || fail "the program installed in $1 did not reach the menu"
  (cd "$tmp/work" && printf 'uci\nquit\n' | "$1/bin/pawnschool-uci") | grep -q "BookFile type string default $1/bin/../share/pawnschool/OPENING.LIB" ||
    fail "the UCI engine in $1 does not find its opening library"
}
run "$u"
mv "$u" "$tmp/root/moved"
run "$tmp/root/moved"
echo "install test: all held"
