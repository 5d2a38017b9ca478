#!/bin/bash
# leak_check_once_more.sh COMMAND...: runs a test of the sanitizers' build. The leak check at exit stops and
# reads every thread; now and then it crashes itself ("LeakSanitizer has encountered a fatal error") after the
# test has passed. Then, and only then, the test runs once more. A leak found, or a test that failed, fails.
set -uo pipefail

output=$(mktemp)
trap 'rm -f "$output"' EXIT

"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
if ((status != 0)) && grep -q '^\[  PASSED  \]' "$output" &&
    grep -q 'LeakSanitizer has encountered a fatal error' "$output" &&
    ! grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$output"; then
    echo "The leak check crashed after the test passed; running the test once more." >&2
    exec "$@"
fi
exit "$status"
