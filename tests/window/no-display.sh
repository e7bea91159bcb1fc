#!/bin/bash
# With no display to reach, the game says so in one line of its own and fails, rather than showing nothing.
set -u
game=$1
data=$(mktemp -d)
errors=$data/errors
trap 'rm -rf "$data"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$game" --data-dir "$data/game" 2>"$errors" >/dev/null
status=$?

if [ "$status" -ne 1 ]; then echo "exit status $status, not 1"; exit 1; fi
if [ "$(wc -l <"$errors")" -ne 1 ] || ! grep -q "^sunny-hospital: there is no display" "$errors"; then
    echo "expected one line of our own, got:"; cat "$errors"; exit 1
fi
