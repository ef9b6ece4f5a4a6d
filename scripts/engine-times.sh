#!/usr/bin/env bash
# Times the engine natively and as WebAssembly under node in one run (a press
# of each row; 100 sheets of each row into a PDF in memory) and prints the
# wasm/native ratio of each. Builds what it needs in the presets default and
# wasm. Arguments: the runs of each measurement (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD/..}" NODE_PATH=/usr/share/nodejs
runs="${1:-15}"
cmake --preset default >/dev/null
cmake --build --preset default -j 2 --target engine_times >/dev/null
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j 2 --target engine_times >/dev/null
native=$(build/tests/portable/engine_times "$runs")
wasm=$(node --no-experimental-fetch build-wasm/tests/portable/engine_times.js "$runs")
printf '%-22s %12s %12s %8s\n' measurement "native ms" "wasm ms" ratio
join <(sort <<<"$native") <(sort <<<"$wasm") |
  awk '{ printf "%-22s %12.3f %12.3f %8.2f\n", $1, $2, $3, $3 / $2 }'
