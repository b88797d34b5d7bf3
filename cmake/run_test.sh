#!/usr/bin/env bash
# Runs one test executable headless, in a fresh home folder of its own.
set -euo pipefail
home="$1"; shift
rm -rf "$home"
mkdir -p "$home/data" "$home/config" "$home/cache" "$home/run"
chmod 700 "$home/run"
export HOME="$home"
export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/run"
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu --disable-background-networking --disable-component-update}"
# Read only by a sanitized build (scripts/test). Leaks that lie wholly inside
# system libraries are suppressed; anything of ours still fails the test.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan_suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
# Read only by the thread sanitizer's tree: the first race fails the test (66),
# reports that lie wholly inside system libraries are suppressed, and each
# report keeps enough history for the other side's stack and both stacks of a
# lock-order inversion. The caller's own options come last and win.
export TSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/tsan_suppressions.txt:halt_on_error=1:exitcode=66:second_deadlock_stack=1:history_size=7:print_suppressions=0${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
unset DISPLAY WAYLAND_DISPLAY
exec "$@"
