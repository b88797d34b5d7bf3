# Shared by the tests that start the real program: sourced, not run.

# A fresh home of its own and the environment of a plain desktop session.
program_environment() {
  local home="$1"
  rm -rf "$home"; mkdir -p "$home"
  export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
  export SDL_AUDIODRIVER=dummy
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# Starts the program with its console in `log`; sets `pid`. The program is
# killed when the test ends, whatever way it ends.
start_program() {
  local program="$1" log="$2"
  "$program" >"$log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null' EXIT
}

# Waits for the program's one visible window, up to a minute (a guard against a
# hang, not a time bound); sets `ids`.
wait_for_window() {
  ids=""
  for _ in $(seq 1 600); do
    ids=$(xdotool search --onlyvisible --name '^zevu$' 2>/dev/null)
    [ -n "$ids" ] && return 0
    sleep 0.1
  done
  return 1
}

# The program must end on SIGTERM, as a desktop session ends it.
stop_program() {
  kill "$pid"
  for _ in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$pid"
  echo "the program did not end on SIGTERM"
  return 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb-display"

# Runs the script again inside a virtual X server of its own, with "inner" as
# its last argument, and ends with the script's status.
in_virtual_display() {
  run_in_xvfb 1920x1080x24 bash "$@" inner
  exit $?
}
