# Sourced by scripts/windows: Windows programs under Wine, each session on
# its own X display and Wine prefix, and waiting for their windows with
# deadlines.

# fail MESSAGE: ends the run, saying what was wrong.
fail() {
    echo "$*" >&2
    exit 1
}

# await SECONDS WHAT COMMAND...: runs COMMAND every tenth of a second until
# it succeeds; fails naming WHAT once SECONDS have passed.
await() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$(( SECONDS + seconds ))
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "Gave up after $seconds s waiting for $what" >&2
            return 1
        fi
        sleep 0.1
    done
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# start_wine: a virtual X server with a window manager (without one, Wine
# ignores key presses) and a fresh 64-bit Wine prefix, both private to this
# run and ended when the calling script exits.
start_wine() {
    start_xvfb
    WINE_SESSION=$(mktemp -d)
    on_exit stop_wine
    export DISPLAY=$XVFB_DISPLAY
    openbox --sm-disable >"$WINE_SESSION/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    await 20 "the window manager" window_manager_running

    export WINEPREFIX=$WINE_SESSION/prefix WINEARCH=win64 WINEDEBUG=-all
    # Nothing here needs .NET or a web browser: no offers to install them.
    # The menu builder stays off: it would copy every shortcut the installer
    # makes into the user's own desktop menu, pointing into this prefix.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # The server starts before any test, so that no test owns it (ctest
    # would wait for the pipe the server inherited), and lasts until
    # stop_wine.
    mkdir "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot --init >"$WINE_SESSION/wineboot.log" 2>&1
    # The message boxes ask for Tahoma, which Debian's Wine ships but does
    # not offer to programs until it is in the prefix's Fonts folder.
    cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    keep_wine_desktop
}

# keep_wine_desktop: Wine ends its desktop process (explorer.exe /desktop)
# a second after the last program on the desktop ends, and a program that
# starts while it is ending waits 10 s for the next one. A command prompt
# that waits for input on a pipe this script holds open uses the desktop for
# the whole run; stop_wine closes the pipe.
keep_wine_desktop() {
    local pipe=$WINE_SESSION/desktop-keeper
    mkfifo "$pipe"
    wine cmd.exe <"$pipe" >"$pipe.log" 2>&1 &
    exec {WINE_KEEPER_FD}>"$pipe"
    await 30 "the command prompt that keeps Wine's desktop" test -s "$pipe.log"
}

# stop_wine: ends every program of this run's prefix, its server and the
# window manager, and removes the prefix; the X server goes after it.
stop_wine() {
    # Only this run's server: before the prefix is made, there is none.
    if [ -n "${WINE_KEEPER_FD:-}" ]; then
        exec {WINE_KEEPER_FD}>&-
        WINE_KEEPER_FD=
    fi
    if [ "${WINEPREFIX:-}" = "$WINE_SESSION/prefix" ]; then
        wineserver -k 2>/dev/null || true
    fi
    if [ -n "${OPENBOX_PID:-}" ]; then
        kill "$OPENBOX_PID" 2>/dev/null || true
        wait "$OPENBOX_PID" 2>/dev/null || true
    fi
    rm -rf "$WINE_SESSION"
}

# window_shown PATTERN [OTHER-THAN]: sets WINDOW to the id of a shown window
# whose title matches the regular expression PATTERN, other than the window
# OTHER-THAN when given; fails when there is none.
window_shown() {
    WINDOW=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${2:-}" | head -n 1)
    [ -n "$WINDOW" ]
}

# window_gone ID: the window ID is no longer shown.
window_gone() {
    ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"
}

# press ID KEY...: types the keys into the window ID once it has the focus.
press() {
    local id=$1
    shift
    xdotool windowactivate "$id" 2>/dev/null || true
    await 10 "window $id to get the focus" window_focused "$id"
    xdotool key --delay 50 "$@"
}

window_focused() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# dismiss ID: presses Return in the box ID until it closes. A press that
# comes before the box has settled may be lost, so it is repeated every
# few seconds for as long as the box is shown.
dismiss() {
    local id=$1
    for _ in 1 2 3 4 5; do
        press "$id" Return
        await 3 "box $id to close" window_gone "$id" 2>/dev/null && return 0
    done
    fail "box $id did not close on Return"
}

# play_drawmere EXE FOLDER: starts Drawmere.exe under Wine and plays it as
# a user would: Return on the introduction and on the first drawing's boxes
# (two for a win, three for a loss), then in the window Tab to Quit and
# Return; Drawmere must end with exit status 0. Screenshots of each box and
# of the window go to FOLDER.
play_drawmere() {
    local exe=$1 shots=$2
    rm -rf "$shots"
    mkdir -p "$shots"
    wine "$exe" >"$shots/wine.log" 2>&1 &
    local pid=$! boxes=0 id
    while :; do
        await 60 "Drawmere's next box or its window" window_shown '^Drawmere( By, Tavishu)?$'
        id=$WINDOW
        [ "$(xdotool getwindowname "$id")" = Drawmere ] || break
        boxes=$(( boxes + 1 ))
        [ "$boxes" -le 4 ] || fail "more than the introduction and a drawing's boxes"
        import -window root "$shots/box-$boxes.png"
        dismiss "$id"
    done
    [ "$boxes" -ge 3 ] || fail "only $boxes message boxes before the window"
    import -window root "$shots/window.png"
    press "$id" Tab Return
    await 20 "Drawmere to end" process_ended "$pid"
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "Drawmere.exe ended with exit status $status"
}

process_ended() {
    ! kill -0 "$1" 2>/dev/null
}
