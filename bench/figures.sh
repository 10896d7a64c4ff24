#!/usr/bin/env bash
# Measures the game's speed and memory on this machine and prints each figure beside its target.
# Run through ./run bench, which builds first; KORVO_BENCH_QUICK=1 leaves out the benchmarks' full run.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The frame figures are taken on eight cores, whatever the machine has: the software driver starts a shading
# thread for each core that the game may run on, so more cores would give higher figures than the targets mean.
cores=8
screen=(tests/support/in-window.sh)
if (($(nproc) > cores)); then
  screen=(taskset -c "0-$((cores - 1))" "${screen[@]}")
else
  cores=$(nproc)
fi
load() { cut -d' ' -f1 /proc/loadavg; }
figures=()
figure() { # NAME VALUE TARGET VERDICT
  figures+=("$(printf '%-62s %14s   %-22s %s   (load %s)' "$1" "$2" "$3" "$4" "$(load)")")
}
# A figure that was never taken, because its run failed, is missed rather than read as zero.
number() { [[ $1 =~ ^-?[0-9]+(\.[0-9]+)?$ ]]; }
within() { number "$1" && awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value <= limit) }' && echo ok || echo MISSED; }
atLeast() { number "$1" && awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value >= limit) }' && echo ok || echo MISSED; }

# The benchmarks, the simulation step among them.
if [[ -z ${KORVO_BENCH_QUICK:-} ]]; then
  build/korvo-bench | tee "$work/bench.txt"
else
  build/korvo-bench --benchmark_filter=SimulationStep | tee "$work/bench.txt"
fi
# Its processor time is the figure, since a loaded machine stretches the wall-clock time with waits for a core.
ms() { awk -v column="$1" '$1 ~ /^SimulationStep/ {
  value = $(column); unit = $(column + 1); print (unit == "ms" ? value : unit == "us" ? value / 1000 : value / 1e6) }' \
  "$work/bench.txt"; }
step=$(ms 4) wall=$(ms 2)
figure "simulation step: road train, 30 traffic, 11 remote rigs" "${step} ms" "at most 2 ms" \
  "$(within "$step" 2) (wall clock ${wall} ms)"

# The town drive in a window, in real time: first at the level that a first launch picks, which has shadows on
# and the render scale at its highest, then at the lowest level.
drive() { # LABEL [LEADING PUT LINES]
  local log="$work/drive-$1.txt"
  { printf '%s\n' "${@:2}"; echo "include town-drive.play"; } |
    "${screen[@]}" build/korvo-play --window - | tee "$log" >&2 || true
  # Always two lines, so that a drive that failed leaves its figures missing rather than shifted.
  local timing peak
  timing=$(grep '^timing:' "$log" | tail -1 || true)
  peak=$(grep '^@peakMemory=' "$log" | tail -1 | cut -d= -f2 | awk '{ printf "%.0f", $1 }' || true)
  echo "${timing:-none}"
  echo "${peak:-none}"
}
mapfile -t first < <(drive first-launch)
rate=$(sed -E 's/.* ([0-9.]+) frames\/s.*/\1/' <<<"${first[0]}")
slow=$(sed -E 's/.*within ([0-9.]+) ms.*/\1/' <<<"${first[0]}")
figure "frames/s, first-launch level, shadows on, highest render scale" "$rate" "30 or more" "$(atLeast "$rate" 30)"
figure "99th-percentile frame time, same drive" "$slow ms" "under 50 ms" "$(within "$slow" 50)"
figure "peak memory while driving" "${first[1]} MB" "at most 450 MB" "$(within "${first[1]}" 450)"

# The lowest level's figure is what the game can draw, so the frame-rate cap is set to its highest.
mapfile -t lowest < <(drive lowest "put option.graficos 0" "put option.fps 2")
rate=$(sed -E 's/.* ([0-9.]+) frames\/s.*/\1/' <<<"${lowest[0]}")
figure "frames/s, lowest level" "$rate" "60 or more" "$(atLeast "$rate" 60)"

# Process start to the first frame of the splash, as the shipped game logs it; the slowest of three starts.
slowest=0
for run in 1 2 3; do
  rm -rf "$work/profile"
  "${screen[@]}" build/korvo --data-dir "$work/profile" >"$work/start.txt" 2>&1 &
  wrapper=$!
  for _ in $(seq 200); do
    grep -q 'First frame shown' "$work/start.txt" && break
    sleep 0.1
  done
  game=$(pgrep -P "$wrapper" -x korvo || true)
  [[ -n $game ]] && kill "$game"
  wait "$wrapper" || true
  shown=$(sed -nE 's/.*First frame shown ([0-9]+) ms.*/\1/p' "$work/start.txt")
  echo "start $run: ${shown:-none} ms" >&2
  driver=$(sed -nE 's/.*Drawing with (.*)/\1/p' "$work/start.txt" | head -1)
  slowest=$(awk -v a="$slowest" -v b="${shown:-99999}" 'BEGIN { print (b > a ? b : a) }')
done
figure "process start to first splash frame (slowest of 3)" "$slowest ms" "at most 1000 ms" "$(within "$slowest" 1000)"

# Memory after fifty zone changes and ten returns to the menu, against that after the first round.
"${screen[@]}" build/korvo-play --window bench/zone-rounds.play | tee "$work/rounds.txt" >&2 || true
first=$(sed -nE 's/^@memoryAfterFirstRound=([0-9]+).*/\1/p' "$work/rounds.txt")
last=$(sed -nE 's/^@memory=([0-9]+).*/\1/p' "$work/rounds.txt")
if [[ -n $first && -n $last ]]; then
  growth=$(awk -v a="$first" -v b="$last" 'BEGIN { printf "%+.1f", (b / a - 1) * 100 }')
  figure "memory after 50 zone changes and 10 menus vs. first round" "${growth} %" "within 10 %" \
    "$(awk -v g="$growth" 'BEGIN { exit !(g <= 10 && g >= -10) }' && echo ok || echo MISSED) ($first -> $last MB)"
else
  figure "memory after 50 zone changes and 10 menus vs. first round" "none" "within 10 %" \
    "MISSED (the rounds did not finish)"
fi

# Five attacks on a room server of its own, each for a minute beside a probe room of two players sending each other
# poses, a directory client and a player who keeps creating and joining rooms; the third goes on until it has made
# more than a million rooms.
below() { number "$1" && awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value < limit) }' && echo ok || echo MISSED; }
attack_seconds=60 million=1000000
[[ -n ${KORVO_BENCH_QUICK:-} ]] && attack_seconds=10 million=0
attack_names=("" "idle sockets and slow heads" "header flood and bodies" "rooms made and closed" \
  "idle connections and squatters" "NaN and 1e30 poses")
for attack in 1 2 3 4 5; do
  rooms=()
  ((attack == 3 && million > 0)) && rooms=(--rooms "$million")
  line=$(build/korvo-attack --attack "$attack" --seconds "$attack_seconds" "${rooms[@]}" || true)
  echo "attack $attack: ${line:-no figures}" >&2
  value() { sed -nE "s/(^|.* )$1=([^ ]+).*/\2/p" <<<"$line"; }
  name="attack $attack, ${attack_names[attack]}:"
  figure "$name probe room's pose p99" "$(value pose_p99_ms) ms" "at most 60 ms" "$(within "$(value pose_p99_ms)" 60)"
  figure "$name slowest directory answer" "$(value slowest_directory_ms) ms" "at most 1000 ms" \
    "$(within "$(value slowest_directory_ms)" 1000)"
  figure "$name server's peak memory" "$(value peak_mb) MB" "under 200 MB" "$(below "$(value peak_mb)" 200)"
  figure "$name /room/create, creates and joins refused" "$(value refused) of $(value tries)" "none" "$(within "$(value refused)" 0)"
  if ((attack == 3)); then
    figure "$name rooms made" "$(value rooms) in $(value seconds) s" "more than $million" \
      "$(atLeast "$(value rooms)" $((million + 1)))"
  elif ((attack == 5)); then
    figure "$name poses and loop states out of reason received" "$(value bad_arrivals)" "none" \
      "$(within "$(value bad_arrivals)" 0)"
  fi
done

echo
echo "On $(nproc) cores (the window runs on $cores of them), $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo), ${driver:-an unknown driver}:"
printf '%s\n' "${figures[@]}"
