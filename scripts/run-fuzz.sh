#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or $TELUMA_FUZZ_BUILD_DIR) and runs
# each from its kept inputs (fuzz/corpus/<target>) for $TELUMA_FUZZ_SECONDS seconds (60 unless
# set): a crash, a leak, a slow input or a broken rule of the target fails. What a run finds
# new goes to a scratch folder; the kept inputs are not changed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${TELUMA_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${TELUMA_FUZZ_SECONDS:-60}"
TELUMA_WITH_FUZZ=1 "$here/scripts/install-deps.sh"
CC=clang CXX=clang++ cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTELUMA_BUILD_FUZZ=ON >/dev/null

# corpus and dictionary name : program
targets=(amf:amf_decoder_fuzzer soap:soap_answer_fuzzer wsdl:wsdl_document_fuzzer
  html:html_text_fuzzer)
programs=()
for target in "${targets[@]}"; do programs+=("${target#*:}"); done
cmake --build "$build_dir" --parallel "$(nproc)" --target "${programs[@]}"

# Leaks inside the system libraries (Qt's own caches) are not the targets' to answer for.
export LSAN_OPTIONS="suppressions=$here/scripts/lsan-suppressions.txt:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=()
for target in "${targets[@]}"; do
  name="${target%%:*}"
  program="${target#*:}"
  echo "== $program, ${seconds}s"
  mkdir -p "$scratch/$name"
  if ! "$build_dir/fuzz/$program" -dict="$here/fuzz/$name.dict" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$scratch/" \
      "$scratch/$name" "$here/fuzz/corpus/$name"; then
    failed+=("$program")
    ls "$scratch"/crash-* "$scratch"/leak-* "$scratch"/timeout-* "$scratch"/oom-* 2>/dev/null |
      while read -r artifact; do
        echo "-- $artifact"
        xxd "$artifact" | head -20
      done
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
