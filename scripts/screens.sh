#!/usr/bin/env bash
# The contact sheet: runs the tests with SCREENSHOT_DIR and lays the screens of each test area
# (tests/ mirrors src/) out on one page. Pages: <out>/<area>.png; the single pictures stay in
# <out>/<area>/. <out> is the first argument, else build/screens. TELUMA_JOBS caps the jobs of
# the tests and, when set, of the build (on a shared machine).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${TELUMA_BUILD_DIR:-$here/build}"
out="$(realpath -m "${1:-$build_dir/screens}")"
jobs="${TELUMA_JOBS:-$(nproc)}"

if [ -n "${TELUMA_JOBS:-}" ]; then
  cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  nice cmake --build "$build_dir" --parallel "$jobs"
else
  "$here/scripts/build.sh"
fi
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
rm -rf "$out"
mkdir -p "$out"
cd "$build_dir"

failed=()
pages=()
for area in $(ctest -N | sed -n 's/^ *Test *#[0-9]*: \(.*\)_tst_.*$/\1/p' | sort -u); do
  if ! SCREENSHOT_DIR="$out/$area" ctest -R "^${area}_tst_" --parallel "$jobs" --timeout 300 \
      --output-on-failure >"$out/$area.log" 2>&1; then
    failed+=("$area")
  fi
  shopt -s nullglob
  pictures=("$out/$area"/*.png)
  shopt -u nullglob
  [ ${#pictures[@]} -gt 0 ] || continue
  # A series of many pictures (the same first word, e.g. a tour of every screen under every
  # fault) gets a page of its own, a row for each of its screens.
  declare -A series=()
  for picture in "${pictures[@]}"; do
    name="$(basename "$picture" .png)"
    series["${name%%_*}"]=$(( ${series["${name%%_*}"]:-0} + 1 ))
  done
  rest=()
  for picture in "${pictures[@]}"; do
    name="$(basename "$picture" .png)"
    [ "${series["${name%%_*}"]}" -ge 20 ] && [ "$name" != "${name%%_*}" ] || rest+=("$picture")
  done
  for word in "${!series[@]}"; do
    [ "${series[$word]}" -ge 20 ] || continue
    members=()
    for picture in "${pictures[@]}"; do
      name="$(basename "$picture" .png)"
      [ "${name%%_*}" = "$word" ] && [ "$name" != "$word" ] && members+=("$picture")
    done
    ./tools/contactsheet/teluma-contact-sheet --columns 7 "$out/$area-$word.png" \
      "src/${area//_//}: $word" "${members[@]}"
    pages+=("$out/$area-$word.png")
  done
  unset series
  if [ ${#rest[@]} -gt 0 ]; then
    ./tools/contactsheet/teluma-contact-sheet "$out/$area.png" "src/${area//_//}" "${rest[@]}"
    pages+=("$out/$area.png")
  fi
done

printf 'Contact sheet pages:\n'
printf '  %s\n' "${pages[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  printf 'Tests failed in: %s (logs in %s)\n' "${failed[*]}" "$out" >&2
  exit 1
fi
