#!/usr/bin/env bash
# The fuzz targets under tests/fuzz, built with clang's libFuzzer and the sanitizers, and run.
#   fuzz.sh build BUILD_DIR            configure and build every target into BUILD_DIR
#   fuzz.sh run BUILD_DIR NAME SECONDS fuzz target NAME for SECONDS, from its corpus
#   fuzz.sh all BUILD_DIR SECONDS      both, for every target
# A run starts from tests/fuzz/corpus/NAME and keeps what it finds under BUILD_DIR/corpus/NAME;
# an input that crashes is written to BUILD_DIR/crashes/ (add it to the corpus: the normal build
# replays it from then on) and fails the run.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-4}

targets() { (cd "$source_dir/tests/fuzz" && ls ./*.cpp | sed 's|^\./||;s|\.cpp$||' | grep -vx replay); }

build() {
  local dir=$1
  cmake -S "$source_dir" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLVAREN_FUZZ=ON -DTOLVAREN_BENCH=OFF >/dev/null
  # shellcheck disable=SC2046
  cmake --build "$dir" -j "$jobs" --target $(targets | sed 's/^/fuzz_/')
}

run() {
  local dir=$1 name=$2 seconds=$3
  mkdir -p "$dir/corpus/$name" "$dir/crashes"
  "$dir/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/crashes/$name-" -print_final_stats=1 \
    "$dir/corpus/$name" "$source_dir/tests/fuzz/corpus/$name"
}

case ${1:-} in
  build) build "$2" ;;
  run) run "$2" "$3" "$4" ;;
  all)
    build "$2"
    for name in $(targets); do run "$2" "$name" "$3"; done
    ;;
  *) echo "usage: $0 build DIR | run DIR NAME SECONDS | all DIR SECONDS" >&2; exit 2 ;;
esac
