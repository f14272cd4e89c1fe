#!/usr/bin/env bash
# Builds into build-asan/ (or $TELUMA_ASAN_BUILD_DIR) with AddressSanitizer, LeakSanitizer
# and UndefinedBehaviorSanitizer, and runs every test there: any report fails the test. It builds
# without precompiled headers and compiles each file on its own, so a file that misses an
# include fails here.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${TELUMA_ASAN_BUILD_DIR:-$here/build-asan}"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELUMA_SANITIZE=ON \
  -DTELUMA_PRECOMPILE_HEADERS=OFF -DTELUMA_UNITY_BUILD=OFF >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Only leaks inside the system libraries (Qt's, fontconfig's) are suppressed.
export LSAN_OPTIONS="suppressions=$here/scripts/lsan-suppressions.txt:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
