#!/usr/bin/env bash
# Builds Lumetra and runs every test under a virtual X display.
# Tests never see the real home: settings, logs and caches go to a throw-away folder.
#
# LUMETRA_SANITIZE=1 builds in its own folder (build-sanitize) with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the suite with leak detection: every report, from a test
# or from a program a test starts, is written to the sandbox and fails the run.
# Arguments go to ctest (for example -R device/ to run one folder).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"

bash scripts/install-deps.sh

SANITIZE="${LUMETRA_SANITIZE:-0}"
if [ "$SANITIZE" = 1 ]; then
  BUILD="${LUMETRA_BUILD_DIR:-$ROOT/build-sanitize}"
  CONFIG=(-DLUMETRA_SANITIZE=ON -DLUMETRA_BUILD_BENCH=OFF)
else
  BUILD="${LUMETRA_BUILD_DIR:-$ROOT/build}"
  CONFIG=(-DLUMETRA_SANITIZE=OFF)
fi
JOBS="${JOBS:-$(nproc)}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CONFIG[@]}" >/dev/null
cmake --build "$BUILD" -j "$JOBS"

SANDBOX="$(mktemp -d /tmp/lumetra-test.XXXXXX)"
trap 'rm -rf "$SANDBOX"' EXIT
mkdir -p "$SANDBOX/home" "$SANDBOX/config" "$SANDBOX/data" "$SANDBOX/cache" "$SANDBOX/runtime"
chmod 700 "$SANDBOX/runtime"
export HOME="$SANDBOX/home"
export XDG_CONFIG_HOME="$SANDBOX/config"
export XDG_DATA_HOME="$SANDBOX/data"
export XDG_CACHE_HOME="$SANDBOX/cache"
export XDG_RUNTIME_DIR="$SANDBOX/runtime"
export LIBGL_ALWAYS_SOFTWARE=1
export QT_QPA_PLATFORM=xcb

if [ "$SANITIZE" = 1 ]; then
  REPORTS="$SANDBOX/sanitizer"
  mkdir -p "$REPORTS"
  export ASAN_OPTIONS="detect_leaks=1:log_path=$REPORTS/asan"
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$REPORTS/ubsan"
  # Instrumented code runs several times slower: the tests' bounds on heavy work stretch with it.
  export LUMETRA_TEST_PATIENCE=4
fi

status=0
xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" "$@" || status=$?

if [ "$SANITIZE" = 1 ]; then
  # The leak checker's tracer now and then crashes at exit ("Tracer caught signal 11", a known
  # fault of the sanitizer runtime): such a file reports nothing about the program. It is set
  # aside, and when nothing else was reported the tests that failed run once more.
  tracer=()
  for f in "$REPORTS"/*; do
    [ -e "$f" ] || continue
    if grep -q "LeakSanitizer has encountered a fatal error" "$f" \
      && ! grep -qE "ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error" "$f"; then
      tracer+=("$f")
    fi
  done
  if [ ${#tracer[@]} -gt 0 ]; then
    echo "[test] the leak checker's tracer crashed in ${#tracer[@]} process(es) (no report)"
    mkdir -p "$SANDBOX/tracer"
    mv "${tracer[@]}" "$SANDBOX/tracer/"
    if [ "$status" -ne 0 ] && [ -z "$(ls -A "$REPORTS")" ]; then
      echo "[test] running the failed tests again"
      status=0
      xvfb-run -a -s "-screen 0 1920x1080x24" \
        ctest --test-dir "$BUILD" --output-on-failure --rerun-failed || status=$?
    fi
  fi
fi

if [ "$SANITIZE" = 1 ] && [ -n "$(ls -A "$REPORTS")" ]; then
  echo "[test] sanitizer reports:"
  for f in "$REPORTS"/*; do
    echo "===== $(basename "$f")"
    cat "$f"
  done
  status=1
fi
exit "$status"
