#!/usr/bin/env bash
# Runs a command as a client of an X server of its own, on Qt's xcb platform, where Qt follows
# the X11 keyboard scheme that users of X11, KDE and GNOME have (offscreen Qt follows Windows').
# Usage: InXvfb.sh LOG_DIR COMMAND [ARG...]
set -uo pipefail
source "$(dirname "$0")/XSession.sh"
logs=$1
shift
trap stop_x_session EXIT
start_xvfb "$logs" || { echo "FAIL: no X server"; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
