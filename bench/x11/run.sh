#!/bin/bash
# Tivor, jgmenu and 9menu side by side on Xvfb (1024x768x24, no window manager):
# the same flat menus of 20 and of 999 lines, interleaved rounds, medians; then
# the idle cost of the resident ones.  See bench/README.md.
#
#   bench/x11/run.sh [ROUNDS] [IDLE-SECONDS] [BUILD-DIR]     (defaults: 20 60 build-release)
#
# Needs the Debian packages xvfb, jgmenu and 9menu, and tvr and tvr_x11_bench
# built in BUILD-DIR.  Raw figures stay in the temporary folder it names.
set -euo pipefail

rounds=${1:-20}
idle=${2:-60}
build=$(realpath "${3:-build-release}")
tvr=$build/tvr
timing=$build/bench/x11/tvr_x11_bench
for need in Xvfb jgmenu 9menu "$tvr" "$timing"; do
  command -v "$need" >/dev/null || { echo "run.sh: $need is missing" >&2; exit 1; }
done

work=$(mktemp -d /tmp/tivor-x11-bench-XXXXXX)
started=()
finish() { for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap finish EXIT

declare -A display tivor_pid jgmenu_pid

# A display of its own for each menu size: one Tivor per display is all there may be.
start_display() {
  local file=$work/display-$1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$file" 2>/dev/null &
  started+=($!)
  for _ in $(seq 100); do [[ -s $file ]] && break; sleep 0.1; done
  display[$1]=":$(head -1 "$file")"
}

write_menus() {  # size, folder
  local n=$1 dir=$2 i
  mkdir -p "$dir/windir" "$dir/home"
  {
    printf '[icon]\ncaption=Tivor Desktop Menu\nstayput=1\nx=20\ny=20\n'
    printf '[menu]\nTimerCycle=650\nrightButton=1\n'
    printf '[Process]\nMaxIndex=%d\nNextID=%d\n[Titles]\n' "$n" "$n"
    for ((i = 1; i <= n; i++)); do echo "Title$i=$i,Item $i"; done
    echo '[Actions]'
    for ((i = 1; i <= n; i++)); do echo "Execute$i=true"; done
  } >"$dir/windir/tivor.ini"
  for ((i = 1; i <= n; i++)); do echo "Item $i,true"; done >"$dir/menu.csv"
  for ((i = 1; i <= n; i++)); do echo "Item $i:true"; done >"$dir/9menu.args"
}

for n in 20 999; do
  dir=$work/$n
  write_menus "$n" "$dir"
  start_display "$n"
  DISPLAY=${display[$n]} TIVOR_WINDIR=$dir/windir "$tvr" 2>"$dir/tvr.err" &
  tivor_pid[$n]=$!; started+=($!)
  # jgmenu keeps a lock file in HOME: each copy has its own.
  DISPLAY=${display[$n]} HOME=$dir/home jgmenu --hide-on-startup --csv-file="$dir/menu.csv" \
    2>"$dir/jgmenu.err" &
  jgmenu_pid[$n]=$!; started+=($!)
done
sleep 2

measure() {  # case, size
  local n=$2 dir=$work/$2 args
  export DISPLAY=${display[$n]}
  case $1 in
    tivor) "$timing" click "Tivor Desktop Menu" "${tivor_pid[$n]}" ;;
    jgmenu-resident) "$timing" signal "${jgmenu_pid[$n]}" ;;
    jgmenu-oneshot) HOME=$dir/home-oneshot "$timing" start jgmenu --simple --csv-file="$dir/menu.csv" 2>/dev/null ;;
    9menu) mapfile -t args <"$dir/9menu.args"; "$timing" start 9menu -popup "${args[@]}" ;;
  esac
}

cases=(tivor jgmenu-resident jgmenu-oneshot 9menu)
results=$work/results
for ((round = 0; round <= rounds; round++)); do  # round 0 warms the caches and is not counted
  for n in 20 999; do
    for c in "${cases[@]}"; do
      line=$(measure "$c" "$n") || { echo "run.sh: $c $n gave no menu" >&2; continue; }
      ((round > 0)) && echo "$c $n $line" >>"$results"
    done
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "| case | lines | mapped (ms) | painted (ms) | peak RSS (MB) | rounds |"
echo "|---|---|---|---|---|---|"
for c in "${cases[@]}"; do
  for n in 20 999; do
    rows=$(awk -v c="$c" -v n="$n" '$1 == c && $2 == n' "$results")
    [[ -n $rows ]] || continue
    mapped=$(awk '{ print $3 }' <<<"$rows" | median)
    painted=$(awk '{ print $4 }' <<<"$rows" | median)
    rss=$(awk '{ if ($5 > m) m = $5 } END { printf "%.1f", m / 1024 }' <<<"$rows")
    echo "| $c | $n | $mapped | $painted | $rss | $(wc -l <<<"$rows") |"
  done
done

# Idle: CPU time (utime+stime in clock ticks, and the scheduler's nanoseconds)
# and wake-ups (voluntary context switches) over the wait, scaled to an hour.
cpu_now() {  # pid -> "ticks ns switches"
  local stat ticks ns switches
  stat=$(cat "/proc/$1/stat"); stat=${stat##*) }
  ticks=$(awk '{ print $12 + $13 }' <<<"$stat")
  ns=$(awk '{ print $1 }' "/proc/$1/schedstat")
  switches=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status")
  echo "$ticks $ns $switches"
}
declare -A before
idlers=("tvr 20:${tivor_pid[20]}" "tvr 999:${tivor_pid[999]}" "jgmenu-resident 20:${jgmenu_pid[20]}" "jgmenu-resident 999:${jgmenu_pid[999]}")
for idler in "${idlers[@]}"; do before[$idler]=$(cpu_now "${idler#*:}"); done
sleep "$idle"
hz=$(getconf CLK_TCK)
echo
echo "| idle for ${idle} s | CPU per hour, utime+stime (ms) | CPU per hour, scheduler (ms) | wake-ups per hour |"
echo "|---|---|---|---|"
for idler in "${idlers[@]}"; do
  read -r t0 n0 s0 <<<"${before[$idler]}"
  read -r t1 n1 s1 <<<"$(cpu_now "${idler#*:}")"
  awk -v name="${idler%:*}" -v t="$((t1 - t0))" -v ns="$((n1 - n0))" -v s="$((s1 - s0))" \
    -v hz="$hz" -v secs="$idle" 'BEGIN {
      k = 3600 / secs
      printf "| %s | %.0f | %.1f | %.0f |\n", name, t * 1000 / hz * k, ns / 1e6 * k, s * k }'
done
echo
echo "raw figures: $results"
