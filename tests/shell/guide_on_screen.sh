#!/usr/bin/env bash
# Starts the program named by $1 under a window manager, presses F1 and expects the frame of the
# guide, at its first opening, to lie within the screen: once beside a main window of the first
# size, once beside a maximised one. Needs a display of its own.
set -euo pipefail

export TESSMARK_KEYRING=0 TESSMARK_PORTS= QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
folders=()
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "${folders[@]}"' EXIT

source "$(dirname "$0")/display_steps.sh"
leaks=$(mktemp)
folders+=("$leaks")
keep_off_the_desktop_bus "$leaks"

window_of() { xdotool search --onlyvisible --name "$1" | head -1 | grep .; }

# The left, top, right and bottom edges of the window's frame, in pixels of the screen. Fails
# until the window manager has framed the window.
frame_of() {
    local x y width height left right top bottom
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -q = || return 1
    read -r x y width height < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d , | awk '{ print $3, $4, $5, $6 }')
    echo $((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))
}

# Waits until the frame has stood still for half a second, and prints it.
settled_frame_of() {
    local last="" now
    for _ in $(seq 100); do
        now=$(frame_of "$1") || now=""
        [ -n "$now" ] && [ "$now" = "$last" ] && break
        last=$now
        sleep 0.5
    done
    echo "$now"
}

# Waits, for a minute at most, until the frame lies within the screen and holds still there, so
# that a slow machine cannot fail the test while the program is still placing the window.
# Prints the frame last seen.
frame_within_screen() {
    local last="" now left top right bottom
    for _ in $(seq 300); do
        now=$(frame_of "$1") || now=""
        if [ -n "$now" ]; then
            read -r left top right bottom <<<"$now"
            if ((left >= 0 && top >= 0 && right <= screen_width && bottom <= screen_height)); then
                [ "$now" = "$last" ] && break
            fi
        fi
        last=$now
        sleep 0.2
    done
    echo "$now"
}

openbox --sm-disable >/dev/null 2>&1 &
wait_for wmctrl -m
read -r screen_width screen_height < <(xwininfo -root | awk '
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')

failed=0
for state in 0 2; do
    HOME=$(mktemp -d)
    folders+=("$HOME")
    export HOME XDG_RUNTIME_DIR=$HOME
    mkdir -p "$HOME/.config/Tessmark"
    printf '[Startup]\nWindowState=%s\n' "$state" >"$HOME/.config/Tessmark/settings.ini"
    "$1" -c 7 -title "Line 3" &
    program=$!
    wait_for window_of 'Line 3$'
    main=$(window_of 'Line 3$')
    settled_frame_of "$main" >/dev/null
    xdotool windowactivate --sync "$main" key F1
    wait_for window_of "^Tessmark - "
    guide=$(window_of "^Tessmark - ")
    read -r left top right bottom < <(frame_within_screen "$guide")
    echo "main window state $state: guide's frame from $left,$top to $right,$bottom" \
        "on a screen of ${screen_width}x$screen_height"
    if ((left < 0 || top < 0 || right > screen_width || bottom > screen_height)); then
        echo "the guide's frame lies partly off the screen"
        failed=1
    fi
    wmctrl -c "Line 3"
    wait $program
done
exit $failed
