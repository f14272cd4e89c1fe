#!/usr/bin/env bash
# Builds the benchmarks and runs each of them offscreen; fails when one fails or reports an
# error. --smoke runs every benchmark once (what CI does); other arguments go to each program
# (--benchmark_filter=..., --benchmark_min_time=...). A benchmark that reports a counter
# "<figure>" beside "<figure>_goal" holds that figure to at most the goal: the run ends with
# every such figure, its goal and whether it is met, and fails when one is not.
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
  # A goal whose figure is missing counts as missed: a figure that could not be taken meets
  # nothing.
  if ! jq -r --arg bench "$name" '.benchmarks[]? | . as $b | keys_unsorted[] |
        select(endswith("_goal")) | .[:-5] as $f |
        [$bench + " " + ($b.name // "") + " " + $f, ($b[$f] // "missing"), $b[$f + "_goal"]] |
        @tsv' "$report" >>"$goals"; then
    echo "$name: its report could not be read" >&2
    failed+=("$name")
  fi
done
missed=0
if [ -s "$goals" ]; then
  echo "== figures against their goals (each at most its goal)"
  awk -F '\t' '{ met = ($2 != "missing" && $2 + 0 <= $3 + 0)
      figure = ($2 == "missing" ? $2 : sprintf("%.3f", $2))
      printf "%-64s %10s   goal <= %-8g %s\n", $1, figure, $3, (met ? "met" : "NOT MET") }' "$goals"
  missed="$(awk -F '\t' '$2 == "missing" || $2 + 0 > $3 + 0 { n++ } END { print n + 0 }' "$goals")"
fi
if [ "$ran" -eq 0 ]; then
  echo "No benchmarks found in $build_dir/bench" >&2
  exit 1
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed benchmarks: ${failed[*]}" >&2
  exit 1
fi
if [ "$missed" -gt 0 ]; then
  echo "$missed figure(s) missed their goal" >&2
  exit 1
fi
