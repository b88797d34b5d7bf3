#!/usr/bin/env bash
# Starts the real program as root straight from the build, without any of the
# environment that scripts/run or the test harness set, and plays a new user who
# opens the first web entry of the catalogue: its page must load from the
# loopback game server while the program runs on.
set -uo pipefail
program="$1"; driver="$2"; home="$3"
source "$(dirname "${BASH_SOURCE[0]}")/program_helpers.sh"
if [ "$(id -u)" -ne 0 ]; then echo "not root: the browser engine keeps its sandbox"; exit 77; fi
[ "${4:-}" = inner ] || in_virtual_display "$0" "$program" "$driver" "$home"

entry="gabor斑E字开口方向"
served="加载完成: http://127.0.0.1:[0-9]*/web_games/web-mobile-gabor_E/web-mobile/index.html"

check() {
  program_environment "$home"
  unset QTWEBENGINE_DISABLE_SANDBOX QTWEBENGINE_CHROMIUM_FLAGS
  log="$home/program.log"
  # A sanitizer runtime linked into the program is not the first library once the driver is preloaded.
  ZEVU_DRIVE_ENTRY="$entry" LD_PRELOAD="$driver" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" start_program "$program" "$log"
  wait_for_window || { echo "no visible window named zevu"; cat "$log"; return 1; }
  for _ in $(seq 1 1800); do
    kill -0 "$pid" 2>/dev/null || break
    grep -q "$served" "$log" && break
    sleep 0.1
  done
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; echo "the program ended with status $?"; cat "$log"; return 1
  fi
  grep -q "$served" "$log" || { echo "the game page did not load in 3 minutes"; cat "$log"; return 1; }
  # The page's renderer runs the game; the program goes on with it.
  sleep 3
  kill -0 "$pid" 2>/dev/null || { echo "the program ended after the page loaded"; cat "$log"; return 1; }
  grep -q "Running as root: the web games' browser engine starts without its sandbox" "$log" \
    || { echo "no console line about the sandbox"; cat "$log"; return 1; }
  if grep -q "加载错误\|加载Web游戏失败" "$log"; then echo "the page reported an error"; cat "$log"; return 1; fi
  grep "new user:\|加载完成" "$log"
  stop_program || return 1
  echo "web entry opened as root"
}
check
