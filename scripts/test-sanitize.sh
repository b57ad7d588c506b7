#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers into ./build-sanitize and
# runs every test with leak detection on: a leak, an overflow or undefined behaviour fails it.
# Flags are chosen for a short build: light optimisation, line tables only. With CI=true a compiler
# warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
suppressions="$PWD/tests/sanitize/leaks.supp"
werror=OFF
[ "${CI:-}" = true ] && werror=ON

cmake -S . -B "$build_dir" -G Ninja -DPERMIT_SANITIZE=ON -DPERMIT_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DPERMIT_WERROR=$werror "$@" >/dev/null
cmake --build "$build_dir"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_init_order=1:detect_stack_use_after_return=0
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$build_dir"
# The web engine itself frees with the wrong operator, so that one check is off for the tests
# that show a web page only.
web_tests='^(platform/tst_webview|platform/tst_webview_language|shell/tst_feedback)$'
# The Debian package is made and checked from the plain build only: a package of a sanitized
# build is never shipped.
ctest --output-on-failure -j "$(nproc)" --timeout 600 -E "$web_tests|^packaging/debian_package$"
ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0" \
    ctest --output-on-failure --timeout 600 -R "$web_tests"
