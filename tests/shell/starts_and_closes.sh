#!/usr/bin/env bash
# Starts the program named by $1 under a window manager, waits for its main window, presses the
# close box and expects a clean exit that has saved the settings. Needs a display of its own.
set -euo pipefail

HOME=$(mktemp -d)
export HOME TESSMARK_KEYRING=0 TESSMARK_PORTS= XDG_RUNTIME_DIR=$HOME QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$HOME"' EXIT

source "$(dirname "$0")/display_steps.sh"
keep_off_the_desktop_bus "$HOME/leaks"

has_window() { wmctrl -l | grep 'Parvane Ltd .* Tessmark .* Version [0-9.]* .*Line 3$'; }

openbox --sm-disable >/dev/null 2>&1 &
wait_for wmctrl -m
"$1" -c 7 -title "Line 3" &
program=$!
wait_for has_window
wmctrl -c "Line 3"
wait $program
grep -qx 'Port=7' "$HOME/.config/Tessmark/settings.ini"
