#!/usr/bin/env bash
# Builds the benchmarks and runs each of them offscreen; fails when one fails or reports an
# error. --smoke runs every benchmark once (what CI does); other arguments go to each program
# (--benchmark_filter=..., --benchmark_min_time=...). A benchmark that reports a counter
# "<figure>" beside "<figure>_goal" holds that figure to at most the goal: the run ends with
# every such figure, its goal and whether it is met.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${TELUMA_BUILD_DIR:-$here/build}"
flags=()
for argument in "$@"; do
  if [ "$argument" = --smoke ]; then flags+=(--benchmark_min_time=0); else flags+=("$argument"); fi
done
"$here/scripts/build.sh" -DTELUMA_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
report="$(mktemp)"
goals="$(mktemp)"
trap 'rm -f "$report" "$goals"' EXIT
failed=()
ran=0
for bench in "$build_dir"/bench/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  name="$(basename "$bench")"
  ran=$((ran + 1))
  echo "== $name"
  : >"$report"
  if ! "$bench" "${flags[@]}" --benchmark_out="$report" --benchmark_out_format=json ||
    grep -q '"error_occurred": true' "$report"; then
    failed+=("$name")
  fi
  if command -v jq >/dev/null; then
    jq -r --arg bench "$name" '.benchmarks[]? | . as $b | keys_unsorted[] |
        select(endswith("_goal")) | .[:-5] as $f | select($b[$f] != null) |
        [$bench + " " + $f, $b[$f], $b[$f + "_goal"]] | @tsv' "$report" >>"$goals" || true
  fi
done
if [ -s "$goals" ]; then
  echo "== figures against their goals (each at most its goal)"
  awk -F '\t' '{ printf "%-40s %10.3f   goal <= %-8g %s\n", $1, $2, $3, ($2 <= $3 ? "met" : "NOT MET") }' \
    "$goals"
elif ! command -v jq >/dev/null; then
  echo "(install jq to see the figures against their goals)"
fi
if [ "$ran" -eq 0 ]; then
  echo "No benchmarks found in $build_dir/bench" >&2
  exit 1
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed benchmarks: ${failed[*]}" >&2
  exit 1
fi
