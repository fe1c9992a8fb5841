#!/bin/sh
# install_uninstall.sh BUILD_DIR WORK_DIR UNINSTALL
#
# `make install DESTDIR=...` then `make uninstall DESTDIR=...`, as the
# Makefile runs them: the install puts Tivor's files there, and the uninstall
# leaves not one of them.
set -eu
build=$1 work=$2 uninstall=$3
rm -rf "$work"
mkdir -p "$work"
DESTDIR=$work cmake --install "$build" --prefix /usr/local >/dev/null
installed=$(find "$work" ! -type d | wc -l)
[ "$installed" -gt 5 ] || { echo "the install put only $installed files" >&2; exit 1; }
[ -x "$work/usr/local/bin/tvr" ] && [ -x "$work/usr/local/lib/tivor/tivor-session" ] ||
    { echo "tvr or tivor-session is missing" >&2; exit 1; }
sh "$uninstall" "$build" /usr/local "$work"
left=$(find "$work" ! -type d)
[ -z "$left" ] || { echo "left after uninstalling: $left" >&2; exit 1; }
[ ! -e "$work/usr/local/share/doc/tivor" ] && [ ! -e "$work/usr/local/lib/tivor" ] ||
    { echo "Tivor's folders are left" >&2; exit 1; }
echo "installed $installed files, and removed them all"
