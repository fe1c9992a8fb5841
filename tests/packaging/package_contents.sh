#!/bin/sh
# package_contents.sh CPACK BUILD_DIR WORK_DIR CHECK_DEB [--sanitized]
#
# Makes the Debian package of an already built tree, as `make deb` does from
# its own, and checks it with packaging/check-deb: that the install rules and
# the package's declared dependencies stay what a user's machine needs.
set -eu
cpack=$1 build=$2 work=$3 check=$4
shift 4
rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    exit 1
fi
# The staged copy of the tree is not needed once the package is made.
rm -rf "$work/_CPack_Packages"
set -- "$@" "$work"/tivor_*.deb
exec sh "$check" "$@"
