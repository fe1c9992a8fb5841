# What the X11 benchmarks share, sourced by run.sh and text.sh: a work folder,
# the processes started (ended when the script ends), one Xvfb display per
# name, and the median of a column of figures.
#
#   source "$(dirname "$0")/common.sh" NAME    (the work folder is /tmp/NAME-XXXXXX)

work=$(mktemp -d "/tmp/$1-XXXXXX")
started=()
finish() { for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap finish EXIT
declare -A display

# A display of its own (1024x768x24, no window manager) as display[NAME].
start_display() {
  local file=$work/display-$1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$file" 2>/dev/null &
  started+=($!)
  for _ in $(seq 100); do [[ -s $file ]] && break; sleep 0.1; done
  display[$1]=":$(head -1 "$file")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; else print "—" }'; }
