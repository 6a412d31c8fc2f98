# Sourced by the tests that start the real program under a window manager on a display of their own.

# The desktop's bus is not ours to use, and its library keeps a buffer to the end. The leak
# suppressions go into FILE.
keep_off_the_desktop_bus() {
    echo 'leak:libdbus-1.so' >"$1"
    export DBUS_SESSION_BUS_ADDRESS=disabled: LSAN_OPTIONS=suppressions=$1
}

# Runs the command until it succeeds, for a minute at most.
wait_for() {
    for _ in $(seq 600); do
        "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "gave up waiting for: $*"
    exit 1
}
