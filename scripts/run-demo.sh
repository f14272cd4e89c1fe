#!/usr/bin/env bash
# Builds the app and the stand-in (not the tests), starts the stand-in server with its sample
# data on a free loopback port, points the app at it and runs the app; the stand-in stops when
# the app exits.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${TELUMA_BUILD_DIR:-$here/build}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display is available (DISPLAY and WAYLAND_DISPLAY are unset): the app needs one." >&2
  echo "Run it from a desktop session, or under a virtual display: xvfb-run -a $0" >&2
  exit 1
fi

"$here/scripts/build.sh" -- TelumaMobile teluma-standin

run_dir="$(mktemp -d)"
config="$run_dir/deployment.ini"
log="$run_dir/standin.log"
"$build_dir/standin/teluma-standin" --port 0 --write-config "$config" >"$log" 2>&1 &
standin_pid=$!
trap 'kill "$standin_pid" 2>/dev/null || true; rm -rf "$run_dir"' EXIT

for _ in $(seq 1 100); do
  if grep -q 'listening on' "$log" 2>/dev/null; then break; fi
  if ! kill -0 "$standin_pid" 2>/dev/null; then cat "$log" >&2; exit 1; fi
  sleep 0.1
done
grep -q 'listening on' "$log" || { echo "The stand-in server did not start." >&2; exit 1; }
echo "$(cat "$log") — sample member: demo / demo1234"

"$build_dir/src/TelumaMobile" --config "$config" "$@"
