#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer (LeakSanitizer included) and
# UndefinedBehaviorSanitizer in build-asan/, and run there: any finding in the program's own code fails
# the run. What is suppressed lies inside Qt, fontconfig or CUPS themselves: see
# tests/sanitizzatori/. scripts/test.sh runs it after the ordinary build; it also runs alone.
set -euo pipefail
source "$(dirname "$0")/common.sh"

restolino_test_sanitizzatori() {
    local build="$RESTOLINO_ROOT/build-asan"
    local supp="$RESTOLINO_ROOT/tests/sanitizzatori"
    local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    cmake -S "$RESTOLINO_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRESTOLINO_BENCHMARKS=OFF \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags"
    cmake --build "$build" -j "$(nproc)"
    (
        cd "$build"
        export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
        export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
        export QT_QPA_PLATFORM=offscreen
        ctest --output-on-failure -j "$(nproc)" -E cups
        ctest --output-on-failure -R cups
    )
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    restolino_install_packages
    restolino_test_sanitizzatori
fi
