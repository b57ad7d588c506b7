#!/usr/bin/env bash
# Configures and builds the project into ./build: optimised, with line tables only (-g1), which
# keeps backtraces readable at a fraction of full debug information's compile time. With CI=true
# a compiler warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DPERMIT_WERROR=$werror "$@" >/dev/null
cmake --build "$build_dir"
