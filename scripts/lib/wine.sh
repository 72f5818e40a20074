# Wine for the scripts: a throw-away prefix on a private X display, both gone
# when the script ends.
# shellcheck shell=bash

export WINEDEBUG="${WINEDEBUG:--all}"
# No network for Wine's Mono and Gecko add-ons: never offer to fetch them.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# Starts a private X server; sets DISPLAY and XVFB_PID. Xvfb picks the number
# itself (-displayfd), so scripts started side by side never share a display.
start_private_display() {
    local number_file
    number_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        if [ -s "$number_file" ]; then
            export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
            rm -f "$number_file"
            return 0
        fi
        sleep 0.1
    done
    rm -f "$number_file"
    kill "$XVFB_PID" 2>/dev/null
    echo "could not start Xvfb" >&2
    return 1
}

stop_private_display() {
    kill "$XVFB_PID" 2>/dev/null || true
}

# A new prefix build/<name>-prefix on a private display, with one wine server
# kept for the whole run: every program started in it then starts at once.
start_wine_prefix() { # name
    export WINEPREFIX="$BUILD/$1-prefix"
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    start_private_display
    trap stop_wine_prefix EXIT
    wineserver -p
    # -u, not -i: a new prefix booted with -i runs two service managers.
    wineboot -u >/dev/null 2>&1
}

stop_wine_prefix() {
    wineserver -k 2>/dev/null || true
    stop_private_display
}

# Ends every program in the prefix and keeps a fresh server for the next ones.
restart_wine_server() {
    wineserver -k || true
    wineserver -p
}

set_registry_value() { # key, name, type, data
    wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1
}
