#!/bin/bash
# Tivor, jgmenu and 9menu side by side on Xvfb (1024x768x24, no window manager):
# the same menus of 20 flat lines, 999 flat lines and 999 nested lines (nine
# items and ten sub-menus of 99), interleaved rounds, medians; Tivor's own
# start; then the idle cost of the resident ones.  See bench/README.md.
#
#   bench/x11/run.sh [ROUNDS] [IDLE-SECONDS] [BUILD-DIR]     (defaults: 20 60 build-release)
#
# With ROUNDS 0 only the idle cost is measured, no menu having been opened.
# Needs the Debian packages xvfb, jgmenu and 9menu, and tvr and tvr_x11_bench
# built in BUILD-DIR.  Raw figures stay in the temporary folder it names.
set -euo pipefail

rounds=${1:-20}
idle=${2:-60}
build=$(realpath "${3:-build-release}")
tvr=$build/tvr
timing=$build/bench/x11/tvr_x11_bench
for need in Xvfb jgmenu jgmenu_run 9menu "$tvr" "$timing"; do
  command -v "$need" >/dev/null || { echo "run.sh: $need is missing" >&2; exit 1; }
done

source "$(dirname "$0")/common.sh" tivor-x11-bench

declare -A tivor_pid jgmenu_pid

# The lines of a menu, one "LABEL" per line; "{ LABEL" opens a sub-menu and "}"
# closes it.
menu_lines() {
  local i s
  case $1 in
    20 | 999) for ((i = 1; i <= $1; i++)); do echo "Item $i"; done ;;
    nested)
      for ((i = 1; i <= 9; i++)); do echo "Item $i"; done
      for ((s = 1; s <= 10; s++)); do
        echo "{ Menu $s"
        for ((i = 1; i <= 99; i++)); do echo "Item $s.$i"; done
        echo "}"
      done ;;
  esac
}

write_menus() {  # menu, folder
  local dir=$2 n=0 line
  mkdir -p "$dir/windir" "$dir/home"
  mapfile -t lines < <(menu_lines "$1")
  {
    printf '[icon]\ncaption=Tivor Desktop Menu\nstayput=1\nx=20\ny=20\n'
    printf '[menu]\nTimerCycle=650\nrightButton=1\nhotKey=116\nctrl=1\n'
    printf '[Process]\nMaxIndex=%d\nNextID=%d\n[Titles]\n' "${#lines[@]}" "${#lines[@]}"
    for line in "${lines[@]}"; do
      n=$((n + 1))
      case $line in
        "{ "*) echo "Title$n=$n,${line#\{ }" ;;
        "}") echo "Title$n=$n," ;;
        *) echo "Title$n=$n,$line" ;;
      esac
    done
    echo '[Actions]'
    n=0
    for line in "${lines[@]}"; do
      n=$((n + 1))
      case $line in
        "{ "*) echo "Execute$n={" ;;
        "}") echo "Execute$n=}" ;;
        *) echo "Execute$n=true" ;;
      esac
    done
  } >"$dir/windir/tivor.ini"
  # jgmenu: a sub-menu is a line that checks out a tag, its lines follow the tag.
  {
    local s=0
    for line in "${lines[@]}"; do
      case $line in
        "{ "*) s=$((s + 1)); echo "${line#\{ },^checkout(m$s)" ;;
        "}" | "Item "*.*) ;;
        *) echo "$line,true" ;;
      esac
    done
    s=0
    for line in "${lines[@]}"; do
      case $line in
        "{ "*) s=$((s + 1)); echo "^tag(m$s)" ;;
        "Item "*.*) echo "$line,true" ;;
      esac
    done
  } >"$dir/menu.csv"
  for line in "${lines[@]}"; do echo "$line:true"; done >"$dir/9menu.args"
}

menus=(20 999 nested)
for m in "${menus[@]}"; do
  dir=$work/$m
  write_menus "$m" "$dir"
  start_display "$m"
  DISPLAY=${display[$m]} TIVOR_WINDIR=$dir/windir "$tvr" 2>"$dir/tvr.err" &
  tivor_pid[$m]=$!; started+=($!)
  # jgmenu keeps a lock file in HOME: each copy has its own.
  DISPLAY=${display[$m]} HOME=$dir/home jgmenu --hide-on-startup --csv-file="$dir/menu.csv" \
    2>"$dir/jgmenu.err" &
  jgmenu_pid[$m]=$!; started+=($!)
done
start_display start
sleep 2

measure() {  # case, menu
  local m=$2 dir=$work/$2 args
  export DISPLAY=${display[$m]}
  case $1 in
    tivor) "$timing" click "Tivor Desktop Menu" "${tivor_pid[$m]}" ;;
    tivor-hotkey) "$timing" hotkey "${tivor_pid[$m]}" ;;
    tivor-ask) "$timing" ask "${tivor_pid[$m]}" "$tvr" --menu ;;
    jgmenu-ask) HOME=$dir/home "$timing" ask "${jgmenu_pid[$m]}" jgmenu_run ;;
    tivor-start) DISPLAY=${display[start]} TIVOR_WINDIR=$dir/windir "$timing" start "$tvr" ;;
    jgmenu-resident) "$timing" signal "${jgmenu_pid[$m]}" ;;
    jgmenu-oneshot) HOME=$dir/home-oneshot "$timing" start jgmenu --simple --csv-file="$dir/menu.csv" 2>/dev/null ;;
    9menu)
      [[ $m == nested ]] && return 1  # 9menu has no sub-menus
      mapfile -t args <"$dir/9menu.args"; "$timing" start 9menu -popup "${args[@]}" ;;
  esac
}

results=$work/results
run_rounds() {  # the menus, then the cases
  local ms=$1 round m c line
  shift
  for ((round = 0; rounds > 0 && round <= rounds; round++)); do  # round 0 warms the caches and is not counted
    for m in $ms; do
      for c in "$@"; do
        [[ $c == 9menu && $m == nested ]] && continue
        line=$(measure "$c" "$m") || { echo "run.sh: $c $m gave no menu" >&2; continue; }
        ((round > 0)) && echo "$c $m $line" >>"$results"
      done
    done
  done
}
run_rounds "${menus[*]}" tivor tivor-hotkey tivor-start jgmenu-resident jgmenu-oneshot 9menu
# Called as a window manager's binding calls them.  jgmenu_run signals every
# jgmenu there is (killall), so only the one of 20 lines is left running.
if ((rounds > 0)); then
  for m in 999 nested; do kill "${jgmenu_pid[$m]}" 2>/dev/null || true; done
  sleep 0.5
  run_rounds 20 tivor-ask jgmenu-ask
fi

# field: 3 mapped, 4 painted, 5 peak RSS (the largest, in MB); for a client
# that asks: 6 its processor time (7, its peak RSS, counts the timing
# program's memory it was started in, and is not shown)
figure() {  # case, menu, field
  local rows
  rows=$(awk -v c="$1" -v m="$2" '$1 == c && $2 == m' "$results")
  [[ -n $rows ]] || { echo "—"; return; }
  if [[ $3 == 5 ]]; then
    awk '{ if ($5 > x) x = $5 } END { printf "%.1f MB", x / 1024 }' <<<"$rows"
  else
    echo "$(awk -v f="$3" '{ print $f }' <<<"$rows" | median) ms"
  fi
}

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
declare -A before idle_cpu idle_wakeups
for pid in "${tivor_pid[20]}" "${jgmenu_pid[20]}"; do before[$pid]=$(cpu_now "$pid"); done
sleep "$idle"
for pid in "${tivor_pid[20]}" "${jgmenu_pid[20]}"; do
  read -r _ n0 s0 <<<"${before[$pid]}"
  read -r _ n1 s1 <<<"$(cpu_now "$pid")"
  idle_cpu[$pid]=$(awk -v ns="$((n1 - n0))" -v secs="$idle" 'BEGIN { printf "%.2f s", ns / 1e9 * 3600 / secs }')
  idle_wakeups[$pid]=$(awk -v s="$((s1 - s0))" -v secs="$idle" 'BEGIN { printf "%.0f", s * 3600 / secs }')
done

row() {  # title, field, menu, then the cases of the columns
  local title=$1 field=$2 m=$3 c out
  shift 3
  out="| $title |"
  for c in "$@"; do out+=" $(figure "$c" "$m" "$field") |"; done
  echo "$out"
}
if ((rounds > 0)); then
  echo "Medians of $rounds rounds; Tivor's trigger is a right click on its icon, a resident"
  echo "jgmenu's a SIGUSR1, a one-shot menu's its start."
  echo
  echo "| case | Tivor | jgmenu resident | jgmenu one-shot | 9menu |"
  echo "|---|---|---|---|---|"
  for m in "${menus[@]}"; do
    label=$m; [[ $m == nested ]] && label="999 nested"
    row "trigger → painted, $label lines" 4 "$m" tivor jgmenu-resident jgmenu-oneshot 9menu
  done
  for m in "${menus[@]}"; do
    label=$m; [[ $m == nested ]] && label="999 nested"
    row "trigger → mapped, $label lines" 3 "$m" tivor jgmenu-resident jgmenu-oneshot 9menu
  done
  for m in 20 999; do
    echo "| start → painted (Tivor: its icon), $m lines | $(figure tivor-start "$m" 4) | — |" \
      "$(figure jgmenu-oneshot "$m" 4) | $(figure 9menu "$m" 4) |"
  done
  for m in "${menus[@]}"; do
    label=$m; [[ $m == nested ]] && label="999 nested"
    row "peak RSS, $label lines" 5 "$m" tivor jgmenu-resident jgmenu-oneshot 9menu
  done
  echo "| peak RSS at start (Tivor), 999 lines | $(figure tivor-start 999 5) | | | |"
  echo
  echo "Called by a window manager's binding: \`tvr --menu\` asking the running Tivor,"
  echo "\`jgmenu_run\` asking the resident jgmenu, 9menu started; and Tivor's hot key"
  echo "(Ctrl+F5, grabbed) beside its right click."
  echo
  echo "| case | Tivor | jgmenu resident | 9menu |"
  echo "|---|---|---|---|"
  echo "| client start → painted, 20 lines | $(figure tivor-ask 20 4) |" \
    "$(figure jgmenu-ask 20 4) | $(figure 9menu 20 4) |"
  echo "| the client's processor time, 20 lines | $(figure tivor-ask 20 6) | $(figure jgmenu-ask 20 6) | — |"
  for m in "${menus[@]}"; do
    label=$m; [[ $m == nested ]] && label="999 nested"
    echo "| hot key → painted, $label lines (right click: $(figure tivor "$m" 4)) | $(figure tivor-hotkey "$m" 4) | — | — |"
  done
else
  echo "| case | Tivor | jgmenu resident | jgmenu one-shot | 9menu |"
  echo "|---|---|---|---|---|"
fi
echo "| idle for ${idle} s: CPU per hour | ${idle_cpu[${tivor_pid[20]}]} | ${idle_cpu[${jgmenu_pid[20]}]} | | |"
echo "| idle: wake-ups per hour | ${idle_wakeups[${tivor_pid[20]}]} | ${idle_wakeups[${jgmenu_pid[20]}]} | | |"
echo
echo "raw figures: $results"
