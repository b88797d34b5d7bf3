#!/usr/bin/env bash
# Starts the real program in a virtual X server and checks its one window:
# title "zevu", 1280x720, size hints from 1024x576 to 1366x768.
set -uo pipefail
program="$1"; home="$2"
source "$(dirname "${BASH_SOURCE[0]}")/program_helpers.sh"
[ "${3:-}" = inner ] || in_virtual_display "$0" "$program" "$home"

check() {
  program_environment "$home"
  start_program "$program" "$home/program.log"
  wait_for_window || { echo "no visible window named zevu"; cat "$home/program.log"; return 1; }
  [ "$(echo "$ids" | wc -l)" -eq 1 ] || { echo "more than one window: $ids"; return 1; }
  sleep 0.5
  geometry=$(xdotool getwindowgeometry "$ids")
  echo "$geometry"
  grep -q "Geometry: 1280x720" <<<"$geometry" || { echo "window is not 1280x720"; return 1; }
  hints=$(xprop -id "$ids" WM_NORMAL_HINTS)
  echo "$hints"
  grep -q "minimum size: 1024 by 576" <<<"$hints" || { echo "minimum size hint missing"; return 1; }
  grep -q "maximum size: 1366 by 768" <<<"$hints" || { echo "maximum size hint missing"; return 1; }
  stop_program || return 1
  echo "window checked"
}
check
