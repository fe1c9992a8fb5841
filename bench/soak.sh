#!/bin/bash
# A long headless session of tvr, watched from outside for growth in memory:
# MENUS openings of the desktop menu (examples/soak/tivor.ini, its sub-menus
# opened now and then) and DIALOGS openings of Tivor's dialogs, in turn, in one
# session.  Each time a thousandth menu opening reaches the journal, the
# resident set of the running tvr is read from /proc.  See bench/README.md.
#
#   bench/soak.sh TVR [MENUS] [DIALOGS]          (defaults: 10000 1000)
#
# Builds nothing: TVR is the program to run, a Release build for figures that
# mean something.  Prints a table: openings done → resident set (Rss, and the anonymous part of
# it, where the heap is) and its peak (VmHWM).
set -euo pipefail

tvr=$(realpath "${1:?usage: bench/soak.sh TVR [MENUS] [DIALOGS]}")
menus=${2:-10000}
dialogs=${3:-1000}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d /tmp/tivor-soak-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/windir"
cp "$source_dir/examples/soak/tivor.ini" "$work/windir/"

# The session: the icon (held at 300,300) right-clicked, the menu's cascade
# opened one level, two levels or not at all, and closed; between clicks the
# clock moves on, so that two clicks never make a double click.  A dialog opens
# after every MENUS/DIALOGS menus, in turn Run, System Setup, About, Setup and
# the Menu Editor, and Escape ends it.
write_script() {
  local i every=$((dialogs > 0 ? (menus + dialogs - 1) / dialogs : 0)) shown=0
  local dialog_ids=(13 24 25 26 27)
  echo start
  for ((i = 0; i < menus; i++)); do
    echo "wait 600"
    echo "click RBUTTON 310 310"
    case $((i % 4)) in
      0) echo "key ESCAPE" ;;
      1) printf 'choose Accessories\ndismiss\n' ;;
      2) printf 'choose Accessories\nchoose Games\ndismiss\n' ;;
      3) printf 'choose Development\nchoose Tools\nkey ESCAPE\nkey ESCAPE\nkey ESCAPE\n' ;;
    esac
    if ((every > 0 && (i + 1) % every == 0 && shown < dialogs)); then
      echo "sys ${dialog_ids[shown % 5]}"
      echo "key ESCAPE"
      shown=$((shown + 1))
    fi
  done
  for ((; shown < dialogs; shown++)); do
    printf 'sys %s\nkey ESCAPE\n' "${dialog_ids[shown % 5]}"
  done
}
write_script >"$work/session.tvs"

# The journal comes through a pipe, a line at a time as tvr writes it; awk
# counts the openings and reads tvr's /proc/PID/status at each thousandth menu
# (tvr has gone on by the few openings awk takes to read it).
mkfifo "$work/journal"
started=$(date +%s.%N)
"$tvr" --headless "$work/session.tvs" --windir "$work/windir" --journal "$work/journal" \
  2>"$work/stderr" &
pid=$!
awk -v pid="$pid" -v menus="$menus" '
  # Rss and Anonymous from smaps_rollup, counted page by page (the VmRSS of
  # status is the running count the kernel keeps, off by up to some hundred KB on a
  # machine of several CPUs); the peak from status.
  function field(file, name,   line, part, value) {
    value = "?"
    while ((getline line < file) > 0) {
      split(line, part, /[ \t]+/)
      if (part[1] == name ":") value = part[2]
    }
    close(file)
    return value
  }
  function row(label,   rss, anonymous, hwm) {
    rss = field(rollup, "Rss"); anonymous = field(rollup, "Anonymous"); hwm = field(status, "VmHWM")
    if (rss != "?" && hwm > 0)  # not once the process has begun to go
      printf "| %s | %d | %d | %d kB | %d kB | %d kB |\n", label, opened, ended, rss, anonymous, hwm
  }
  BEGIN {
    status = "/proc/" pid "/status"
    rollup = "/proc/" pid "/smaps_rollup"
    print "| after | menus opened | dialogs ended | Rss | of it anonymous | VmHWM |"
    print "|---|---|---|---|---|---|"
  }
  /"ev":"menu"/ && /"text":"&Editor"/ {
    ++opened
    if (opened == 1) row("the first menu")
    else if (opened % 1000 == 0) row(opened " menus")
  }
  /"ev":"dialog"/ && /"op":"end"/ { ++ended }
  /"ev":"exit"/ { row("the end") }
  END { if (opened != menus) printf "soak.sh: %d menus opened of %d\n", opened, menus > "/dev/stderr" }
' <"$work/journal"
status=0
wait "$pid" || status=$?
finished=$(date +%s.%N)
awk -v s="$started" -v f="$finished" 'BEGIN { printf "\n%.1f s; ", f - s }'
echo "tvr exit status $status"
if [[ -s $work/stderr ]]; then
  echo "tvr wrote to standard error:"
  head -n 40 "$work/stderr"
fi
exit "$status"
