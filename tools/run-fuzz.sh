#!/usr/bin/env bash
# Builds the datagram fuzz target with clang's libFuzzer and runs it for a
# bounded number of seconds from the seed corpus.
set -euo pipefail
seconds=${1:-60}
top=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$top/tests/fuzz/CMakeLists.txt" ]; then exit 0; fi
cmake -S "$top/tests/fuzz" -B "$top/build/fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build/fuzz" -j"$(nproc)" >/dev/null
corpus="$top/build/fuzz/corpus"
mkdir -p "$corpus"
# Hand-written seeds, and the corpus grown by longer runs (merged with -merge=1).
cp -n "$top"/tests/fuzz/seeds/* "$top"/tests/fuzz/corpus/* "$corpus"/ 2>/dev/null || true
"$top/build/fuzz/datagram_fuzz" -max_total_time="$seconds" -max_len=300 -print_final_stats=1 "$corpus" 2>&1 | tail -n 15
