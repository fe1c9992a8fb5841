#!/bin/bash
# Tivor with menus in Latin and in CJK, two builds side by side on Xvfb (no
# window manager): a right click → menu painted, start → icon painted, and
# the peak resident set, for 20 Latin lines, 999 Latin lines and 999 lines of
# Japanese and Chinese.  Rounds interleave the builds; medians.  See
# bench/README.md, "Text in other scripts".
#
#   bench/x11/text.sh BEFORE-BUILD AFTER-BUILD [ROUNDS]     (default 20 rounds)
#
# Each build folder needs tvr (and tivor-session, if it has one); the timing
# program is taken from AFTER-BUILD.  Raw figures stay in the folder it names.
set -euo pipefail

before=$(realpath "$1")
after=$(realpath "$2")
rounds=${3:-20}
timing=$after/bench/x11/tvr_x11_bench
for need in Xvfb "$before/tvr" "$after/tvr" "$timing"; do
  command -v "$need" >/dev/null || { echo "text.sh: $need is missing" >&2; exit 1; }
done

source "$(dirname "$0")/common.sh" tivor-text-bench
declare -A tivor_pid


# Line N of a menu: Latin, or Japanese and Chinese with characters that change
# from line to line, so that a long menu needs some hundred different glyphs.
label() {  # kind, n
  if [[ $1 == cjk ]]; then
    local kanji=(日 本 語 中 文 菜 单 設 定 電 話 時 計 写 真 音 楽 地 図 天 気 書 類 画 像)
    echo "${kanji[$(($2 % 25))]}${kanji[$(($2 / 25 % 25))]}の項目 $2"
  else
    echo "Item $2"
  fi
}

write_ini() {  # count, kind, file
  local i
  {
    printf '[icon]\ncaption=Tivor Desktop Menu\nstayput=1\nx=20\ny=20\n'
    printf '[menu]\nTimerCycle=650\nrightButton=1\n'
    printf '[Process]\nMaxIndex=%d\nNextID=%d\n[Titles]\n' "$1" "$1"
    for ((i = 1; i <= $1; i++)); do echo "Title$i=$i,$(label "$2" "$i")"; done
    echo '[Actions]'
    for ((i = 1; i <= $1; i++)); do echo "Execute$i=true"; done
  } >"$3"
}

menus=(20 999 cjk)
builds=(before after)
declare -A folder=([before]=$before [after]=$after)
for m in "${menus[@]}"; do
  count=$m kind=latin
  [[ $m == cjk ]] && count=999 kind=cjk
  for b in "${builds[@]}"; do
    dir=$work/$b-$m
    mkdir -p "$dir"
    write_ini "$count" "$kind" "$dir/tivor.ini"
    start_display "$b-$m"
    DISPLAY=${display[$b-$m]} TIVOR_WINDIR=$dir "${folder[$b]}/tvr" 2>"$dir/tvr.err" &
    tivor_pid[$b-$m]=$!; started+=($!)
  done
done
start_display start
sleep 2

results=$work/results
# In each round the clicks come first and the starts after them, so that no
# click is timed while a started copy is still ending.
for ((round = 0; round <= rounds; round++)); do  # round 0 warms the caches
  for m in "${menus[@]}"; do
    for b in "${builds[@]}"; do
      click=$(DISPLAY=${display[$b-$m]} "$timing" click "Tivor Desktop Menu" "${tivor_pid[$b-$m]}") || continue
      ((round > 0)) && echo "click $b $m $click" >>"$results"
    done
  done
  for m in "${menus[@]}"; do
    for b in "${builds[@]}"; do
      start=$(DISPLAY=${display[start]} TIVOR_WINDIR=$work/$b-$m "$timing" start "${folder[$b]}/tvr") || continue
      ((round > 0)) && echo "start $b $m $start" >>"$results"
      sleep 0.3
    done
  done
done

figure() {  # what, build, menu, field (4 painted, 5 peak RSS)
  local rows
  rows=$(awk -v w="$1" -v b="$2" -v m="$3" '$1 == w && $2 == b && $3 == m' "$results")
  [[ -n $rows ]] || { echo "—"; return; }
  if [[ $4 == 5 ]]; then
    awk '{ if ($6 > x) x = $6 } END { printf "%.2f MB", x / 1024 }' <<<"$rows"
  else
    echo "$(awk '{ print $5 }' <<<"$rows" | median) ms"
  fi
}
title() { case $1 in 20) echo "20 Latin lines" ;; 999) echo "999 Latin lines" ;; cjk) echo "999 CJK lines" ;; esac; }
echo "Medians of $rounds rounds."
echo
echo "| case | before | after |"
echo "|---|---|---|"
for m in "${menus[@]}"; do
  echo "| right click → painted, $(title "$m") | $(figure click before "$m" 4) | $(figure click after "$m" 4) |"
done
for m in "${menus[@]}"; do
  echo "| start → icon painted, $(title "$m") | $(figure start before "$m" 4) | $(figure start after "$m" 4) |"
done
for m in "${menus[@]}"; do
  echo "| peak RSS with the menu open, $(title "$m") | $(figure click before "$m" 5) | $(figure click after "$m" 5) |"
done
echo
echo "raw figures: $results"
