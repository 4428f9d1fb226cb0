#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the normal build into a temporary DESTDIR and starts the installed program from an empty folder: it
# must find its eleven texts through ../share/tovmar, and name the one that is taken away.
# Usage: check_install.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log"; fail "cmake --install"; }
usr=$tmp/root/usr
for file in bin/tovmar share/applications/tovmar.desktop share/metainfo/sk.tovmar.Kocky.metainfo.xml \
            share/mime/packages/tovmar.xml share/icons/hicolor/scalable/apps/tovmar.svg; do
    [ -f "$usr/$file" ] || fail "not installed: $file"
done
for size in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/tovmar.png
    [ -f "$png" ] || fail "no ${size} px icon"
    # Width and height are the big-endian words at bytes 16..23 of a PNG.
    dims=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
    [ "$dims" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "${size} px icon has header $dims"
done
for folder in "" cs en; do
    texts=$(find "$usr/share/tovmar/$folder" -maxdepth 1 -name '*.txt' | wc -l)
    [ "$texts" -eq 11 ] || fail "$texts instruction texts installed in share/tovmar/$folder, not 11"
done
examples=$(find "$usr/share/tovmar/examples" -maxdepth 1 -name '*.tovmar' | wc -l)
[ "$examples" -ge 3 ] || fail "$examples example files installed in share/tovmar/examples, not 3"
[ -x "$usr/bin/tovmar" ] || fail "the program is not executable"

mkdir "$tmp/empty" "$tmp/home"
# A home and configuration folder of its own, so that nothing the program writes reaches the user's.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config
cd "$tmp/empty"
[ "$("$usr/bin/tovmar" --version)" = "tovmar $version" ] || fail "--version does not print 'tovmar $version'"
"$usr/bin/tovmar" --check-texts 2>"$tmp/err" || { cat "$tmp/err"; fail "the installed program misses texts"; }
[ ! -s "$tmp/err" ] || { cat "$tmp/err"; fail "messages from a complete set of texts"; }
[ -z "$(ls -A)" ] || fail "the check left files in the current folder: $(ls -A)"

# Without one text the same check must fail and say which file and where it looked.
rm "$usr/share/tovmar/oznac.txt"
if "$usr/bin/tovmar" --check-texts 2>"$tmp/err"; then fail "no failure with oznac.txt removed"; fi
grep -q 'oznac.txt' "$tmp/err" || { cat "$tmp/err"; fail "the missing file is not named"; }
grep -qF "$usr/share/tovmar" "$tmp/err" || { cat "$tmp/err"; fail "the installed text folder is not named"; }
echo "installed tree in $usr: program, 11 texts in each language, example files, icons, desktop entry, metadata; texts found from an empty folder"
