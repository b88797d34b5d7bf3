#!/usr/bin/env bash
# Starts the real program in a virtual X server and checks its one window:
# title "zevu", 1280x720, size hints from 1024x576 to 1366x768.
set -uo pipefail
program="$1"; home="$2"
if [ "${3:-}" != inner ]; then rm -rf "$home"; mkdir -p "$home"; fi
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
export SDL_AUDIODRIVER=dummy QTWEBENGINE_DISABLE_SANDBOX=1
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

check() {
  "$program" >"$home/program.log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null' EXIT
  ids=""
  for _ in $(seq 1 300); do
    ids=$(xdotool search --onlyvisible --name '^zevu$' 2>/dev/null)
    [ -n "$ids" ] && break
    sleep 0.1
  done
  [ -n "$ids" ] || { echo "no visible window named zevu"; cat "$home/program.log"; return 1; }
  [ "$(echo "$ids" | wc -l)" -eq 1 ] || { echo "more than one window: $ids"; return 1; }
  sleep 0.5
  geometry=$(xdotool getwindowgeometry "$ids")
  echo "$geometry"
  grep -q "Geometry: 1280x720" <<<"$geometry" || { echo "window is not 1280x720"; return 1; }
  hints=$(xprop -id "$ids" WM_NORMAL_HINTS)
  echo "$hints"
  grep -q "minimum size: 1024 by 576" <<<"$hints" || { echo "minimum size hint missing"; return 1; }
  grep -q "maximum size: 1366 by 768" <<<"$hints" || { echo "maximum size hint missing"; return 1; }
  # The program must end on SIGTERM, as a desktop session ends it.
  kill $pid
  for _ in $(seq 1 150); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then
    kill -9 $pid
    echo "the program did not end on SIGTERM"
    return 1
  fi
  echo "window checked"
}
if [ "${3:-}" = inner ]; then
  check
else
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$program" "$home" inner
fi
