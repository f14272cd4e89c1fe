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
# intercept_tls_get_addr=0: the runtime's __tls_get_addr hook (GCC 12's and LLVM 14's alike)
# takes a dynamic-TLS block whose address is 16 bytes past a page boundary for one with the
# header of glibc 2.19 and reads the two words before it as the block's range. Since glibc 2.25
# there is no such header, and a block malloc'd at that offset gives LeakSanitizer's tracer a
# bogus range ("DTLS 11 at 0x...86d-0x...196f") that it dies on at exit ("Tracer caught
# signal 11"). Such blocks belong to the libraries loaded at run time with thread-locals of their
# own (libglvnd's GL vendor libraries behind Qt Charts and Qt OpenGL, the GStreamer media
# plugin); whether one lands on the fatal offset depends on the heap's layout before it, which
# any QT_LOGGING_RULES value shifts (Qt parses the rules into heap blocks at start), so the crash
# comes and goes with the environment and the machine. Without the hook no leak is hidden: the
# hook only adds those ranges to the roots the leak check starts from, and fewer roots can only
# make more blocks unreachable, never fewer; the suite reports none either way
# (tests/sanitizer/LeakControl.cpp checks that a leak is still reported with these options).
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Only leaks inside the system libraries (Qt's, fontconfig's) are suppressed.
export LSAN_OPTIONS="suppressions=$here/scripts/lsan-suppressions.txt:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
