#!/bin/sh
# man_page.sh TVR PAGE
#
# The manual page documents every option `tvr --help` lists, and formats
# without a warning.
set -eu
tvr=$1 page=$2
faults=0
for option in $("$tvr" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    # In roff a hyphen that must stay one is written \-.
    written=$(printf '%s' "$option" | sed 's/-/\\-/g')
    if ! grep -qF -- "$written" "$page"; then
        echo "$page does not document $option" >&2
        faults=$((faults + 1))
    fi
done
if command -v groff >/dev/null; then
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    if [ -n "$warnings" ]; then
        echo "$warnings" >&2
        faults=$((faults + 1))
    fi
fi
[ "$faults" -eq 0 ]
