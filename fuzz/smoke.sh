#!/usr/bin/env bash
# The fuzz smoke run of the test suite, in two steps:
#   smoke.sh build SOURCE_DIR FUZZ_BUILD_DIR          configure and build the fuzz targets with
#                                                     clang (KV_FUZZ), then write their seeds
#   smoke.sh run TARGET FUZZ_BUILD_DIR SECONDS        run one target on its seeds for SECONDS
# Exit status 77 (skipped) when clang or libFuzzer is not installed; any finding fails.
set -euo pipefail

skip() {
  echo "SKIPPED: $*"
  exit 77
}

# clang with libFuzzer, or a skip that says what is missing.
require_libfuzzer() {
  command -v clang++ >/dev/null || skip "clang++ is not installed, so the fuzz targets cannot be built (scripts/install-dependencies.sh installs it)"
  local probe
  probe=$(mktemp -d)
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' > "$probe/probe.cpp"
  if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    rm -rf "$probe"
    skip "clang++ has no libFuzzer (package libclang-rt-14-dev), so the fuzz targets cannot be built"
  fi
  rm -rf "$probe"
}

# The fuzz build and its runs see a home of their own, never the user's.
private_home() {
  export HOME="$1/home" XDG_CONFIG_HOME="$1/home/.config" XDG_DATA_HOME="$1/home/.local/share"
  export XDG_CACHE_HOME="$1/home/.cache" QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
}

build() {
  local source=$1 out=$2
  require_libfuzzer
  local launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$source}
  fi
  local generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  CC=clang CXX=clang++ cmake -S "$source" -B "$out" "${generator[@]}" -DKV_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=Fuzz "${launcher[@]}" >"$out.configure.log" 2>&1 \
    || { cat "$out.configure.log"; exit 1; }
  cmake --build "$out" --target fuzz_all -j2
  rm -rf "$out/seeds"
  (private_home "$out/seeds-home" && "$out/fuzz/fuzz_corpus" "$out/seeds" "$source/tests/script/cases")
  echo "fuzz targets built in $out/fuzz, seeds in $out/seeds"
}

run() {
  local target=$1 out=$2 seconds=$3
  require_libfuzzer
  local program="$out/fuzz/fuzz_$target"
  [ -x "$program" ] || { echo "FAILED: $program is missing: the fuzz_build test did not build it"; exit 1; }
  # New inputs go to a corpus folder of its own, so the seeds stay as the generator wrote them.
  local corpus="$out/corpus/$target" findings="$out/findings/$target"
  mkdir -p "$corpus" "$findings"
  private_home "$out/run-home/$target"
  # The targets write and sync their scratch files for every input: in memory that costs little.
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
    "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$out/seeds/$target"
}

case "${1:-}" in
  build) build "$2" "$3" ;;
  run) run "$2" "$3" "$4" ;;
  *) echo "usage: smoke.sh build SOURCE_DIR FUZZ_BUILD_DIR | smoke.sh run TARGET FUZZ_BUILD_DIR SECONDS" >&2; exit 2 ;;
esac
