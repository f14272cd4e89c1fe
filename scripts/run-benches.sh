#!/usr/bin/env bash
# Builds the benchmarks and runs each of them offscreen; fails when one fails or reports an
# error. --smoke runs every benchmark once (what CI does); other arguments go to each program
# (--benchmark_filter=..., --benchmark_min_time=...).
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
trap 'rm -f "$report"' EXIT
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
done
if [ "$ran" -eq 0 ]; then
  echo "No benchmarks found in $build_dir/bench" >&2
  exit 1
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed benchmarks: ${failed[*]}" >&2
  exit 1
fi
