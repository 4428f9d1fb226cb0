#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the normal build tree and checks it with the distribution's own validators:
# desktop-file-validate, appstreamcli validate and lintian (errors fail; warnings are printed).
# Usage: check_package.sh BUILD_DIR VERSION. Exit 77 (skipped) only when a validator is not installed.
set -euo pipefail
build=$1
version=$2
missing=""
for tool in desktop-file-validate appstreamcli lintian dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || missing="$missing $tool"
done
if [ -n "$missing" ]; then
    echo "SKIPPED: not installed:$missing (run 'make deps' as root; it installs desktop-file-utils," \
         "appstream, lintian and dpkg-dev)"
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fail "cpack"; }
deb=$tmp/out/tovmar_${version}_amd64.deb
[ -f "$deb" ] || { ls "$tmp/out"; fail "no $(basename "$deb")"; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = education ] || fail "section is '$(field Section)'"
# Read whole before grep: grep -q stops at the first match, and under pipefail the writer's broken pipe fails.
depends=$(field Depends)
description=$(field Description)
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks Qt Widgets: '$depends'"
grep -q 'qt6-translations-l10n' <<<"$depends" || fail "Depends lacks Qt's translations: '$depends'"
grep -q 'stereometrie' <<<"$description" || fail "no Slovak long description"

dpkg-deb -x "$deb" "$tmp/root"
for folder in "" cs en; do
    texts=$(find "$tmp/root/usr/share/tovmar/$folder" -maxdepth 1 -name '*.txt' | wc -l)
    [ "$texts" -eq 11 ] || fail "the package carries $texts texts in share/tovmar/$folder, not 11"
done
desktop-file-validate "$tmp/root/usr/share/applications/tovmar.desktop" || fail "desktop-file-validate"
grep -qx 'MimeType=application/x-tovmar;' "$tmp/root/usr/share/applications/tovmar.desktop" ||
    fail "the desktop entry does not declare the .tovmar type"
appstreamcli validate --no-net --explain "$tmp/root/usr/share/metainfo/sk.tovmar.Kocky.metainfo.xml" ||
    fail "appstreamcli validate"
# lintian exits non-zero on an error tag and on its own failure; warnings are printed for the reader.
lintian --allow-root --fail-on error "$deb" >"$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log"; fail "lintian"; }
cat "$tmp/lintian.log"
echo "$(basename "$deb"): desktop entry, AppStream metadata and lintian without errors"
