#!/usr/bin/env bash
# Runs every fuzz target (or the ones named) for SECONDS each (default 60), with
# AddressSanitizer and UndefinedBehaviorSanitizer, each from its seed corpus in
# the tree and with its dictionary. Builds the clang preset `fuzz` first (only
# the fuzz programs and what they link). What the fuzzer learns goes outside
# the tree: $VELMORA_FUZZ_OUT (default /tmp/velmora-fuzz)/TARGET/corpus, and
# crash inputs to TARGET/crashes. Prints per target the inputs run, inputs per
# second and crashes; exits 1 when any target crashed or could not run.
# A crash input belongs in the target's seed corpus, with the fix and a test
# (docs/decisions/0011).
#
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
#   VELMORA_FUZZ_FLAGS  more libFuzzer flags, e.g. "-jobs=2 -workers=2"
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
case $seconds in '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2; exit 2 ;; esac
out=${VELMORA_FUZZ_OUT:-/tmp/velmora-fuzz}

scripts/setup.sh || exit 1
mkdir -p build "$out"
log=build/build-fuzz.log
echo "== build fuzz (clang, ASan, UBSan)"
if ! { cmake --preset fuzz >"$log" 2>&1 && cmake --build --preset fuzz >>"$log" 2>&1; }; then
  tail -40 "$log"
  echo "fuzz: the fuzz build failed"
  exit 1
fi

wanted=" $* "
rows=()
crashed=0
clean=0
while IFS=$'\t' read -r name program corpus dictionaries; do
  [ -n "$name" ] || continue
  [ $# -eq 0 ] || [[ $wanted == *" $name "* ]] || continue
  dir=$out/$name
  mkdir -p "$dir/corpus" "$dir/crashes"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$dir/crashes/")
  if [ -n "$dictionaries" ]; then
    # libFuzzer takes one dictionary: a target's files are joined.
    tr ',' '\n' <<<"$dictionaries" | xargs cat >"$dir/$name.dict"
    args+=(-dict="$dir/$name.dict")
  fi
  before=$(find "$dir/crashes" -type f | wc -l)
  # New inputs land in the first folder (outside the tree); the seeds are read only.
  # shellcheck disable=SC2086
  "$program" "${args[@]}" ${VELMORA_FUZZ_FLAGS:-} "$dir/corpus" "$corpus" >"$dir/last.log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/last.log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/last.log" | tail -1)
  found=$(( $(find "$dir/crashes" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l) - before ))
  if [ "$rc" -ne 0 ] && [ "$found" -eq 0 ]; then found=1; fi  # it stopped without saying why
  rows+=("$(printf '%-20s %12s %12s %8s' "$name" "${runs:-?}" "${rate:-?}" "$found")")
  if [ "$found" -gt 0 ]; then
    crashed=$((crashed + 1))
    echo "== $name: crashed (rc $rc); the report:"
    grep -E -A30 '^==[0-9]+==ERROR|runtime error|^[a-z_]+_fuzzer: |deadly signal|Test unit written' "$dir/last.log" | head -60
    echo "   replay: $program $dir/crashes/<file>   log: $dir/last.log"
  else
    clean=$((clean + 1))
  fi
done <build/fuzz/fuzzers.txt

if [ $((clean + crashed)) -eq 0 ]; then
  echo "fuzz: no target named$wanted (see build/fuzz/fuzzers.txt)" >&2
  exit 2
fi
echo
printf '%-20s %12s %12s %8s\n' target inputs inputs/s crashes
printf '%s\n' "${rows[@]}"
echo "fuzz: $clean clean, $crashed crashed (${seconds} s each; new inputs and crashes in $out)"
[ "$crashed" -eq 0 ]
