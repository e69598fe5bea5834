# Sourced by scripts/windows, after scripts/wine.sh and start_wine: what the
# installer leaves in the Wine prefix, for one user (CurrentUser) or for all
# users (AllUsers), and how to drive it.

# use_mode MODE: sets, for CurrentUser or AllUsers, INSTALLED (the install
# folder, as a Unix path) and INSTALLED_WINDOWS (as Windows sees it),
# PROGRAMS (the Start menu's Programs folder), REGISTRY_ROOT and
# UNINSTALL_KEY.
use_mode() {
    MODE=$1
    case $MODE in
        AllUsers)
            INSTALLED_WINDOWS='C:\Program Files\Drawmere'
            PROGRAMS="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
            REGISTRY_ROOT=HKLM ;;
        CurrentUser)
            INSTALLED_WINDOWS="$(windows_variable LOCALAPPDATA)\\Programs\\Drawmere"
            PROGRAMS="$(winepath -u "$(windows_variable APPDATA)")/Microsoft/Windows/Start Menu/Programs"
            REGISTRY_ROOT=HKCU ;;
        *) fail "no such mode: $MODE" ;;
    esac
    INSTALLED=$(winepath -u "$INSTALLED_WINDOWS")
    INSTALLED=${INSTALLED%/}
    UNINSTALL_KEY="$REGISTRY_ROOT\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Drawmere"
}

# windows_variable NAME: the value of a Windows environment variable.
windows_variable() {
    wine cmd /c "echo %$1%" | tr -d '\r'
}

# registry_values KEY: the values of a registry key, one "name type data"
# line each, sorted; nothing when there is no such key.
registry_values() {
    { wine reg query "$1" 2>/dev/null || true; } | tr -d '\r' |
        sed -n 's/^    \([^ ].*\)$/\1/p' | sed 's/    / /g' | sort
}

# install_snapshot: every file of the install folder with its hash, the
# shortcut's, the uninstall entry and what is left under the publisher's
# key: what a cancelled or refused installer run must leave as it was.
install_snapshot() {
    (cd "$INSTALLED" 2>/dev/null && find . -type f -print0 | sort -z | xargs -0r sha256sum)
    sha256sum "$PROGRAMS/Drawmere.lnk" 2>/dev/null | sed "s|$PROGRAMS/||" || true
    registry_values "$UNINSTALL_KEY"
    registry_values "$REGISTRY_ROOT\\Software\\The Drawmere developers"
}

# check_installed VERSION PORTABLE: Drawmere VERSION is installed in the
# current mode, holding exactly the portable zip's files (folder PORTABLE)
# and the uninstaller, with one Start-menu shortcut and a complete
# Add/Remove Programs entry.
check_installed() {
    local version=$1 portable=$2
    local files expected
    files=$(cd "$INSTALLED" && find . -type f | sort)
    expected=$( (cd "$portable" && find . -type f; echo ./Uninstall.exe) | sort)
    [ "$files" = "$expected" ] ||
        fail "$MODE: installed files differ from the zip's: $(diff <(echo "$expected") <(echo "$files"))"
    cmp "$INSTALLED/Drawmere.exe" "$portable/Drawmere.exe" ||
        fail "$MODE: installed and portable Drawmere.exe differ"

    # One shortcut, straight in Programs; no Uninstall shortcut anywhere.
    grep -aq 'Drawmere\.exe' "$PROGRAMS/Drawmere.lnk" ||
        fail "$MODE: no Start-menu shortcut to Drawmere.exe in $PROGRAMS"
    [ -z "$(find "$PROGRAMS" -iname '*uninstall*')" ] ||
        fail "$MODE: the Start menu holds $(find "$PROGRAMS" -iname '*uninstall*')"
    [ ! -e "$PROGRAMS/Drawmere" ] || fail "$MODE: a Start-menu folder Drawmere"
    if wine reg query "$REGISTRY_ROOT\\Software\\The Drawmere developers" >/dev/null 2>&1; then
        fail "$MODE: a registry key $REGISTRY_ROOT\\Software\\The Drawmere developers"
    fi

    local entry size_kb
    entry=$(registry_values "$UNINSTALL_KEY")
    size_kb=$(du -sk --apparent-size "$INSTALLED" | cut -f1)
    local estimated=$(( $(sed -n 's/^EstimatedSize REG_DWORD //p' <<<"$entry") ))
    if [ "$estimated" -le $(( size_kb * 9 / 10 )) ] || [ "$estimated" -ge $(( size_kb * 11 / 10 )) ]; then
        fail "$MODE: EstimatedSize $estimated KB for $size_kb KB installed"
    fi
    local folder=$INSTALLED_WINDOWS
    expected=$(sort <<EOF
DisplayIcon REG_SZ $folder\\Drawmere.exe
DisplayName REG_SZ Drawmere
DisplayVersion REG_SZ $version
EstimatedSize REG_DWORD $(printf '0x%x' "$estimated")
InstallLocation REG_SZ $folder
NoModify REG_DWORD 0x1
NoRepair REG_DWORD 0x1
Publisher REG_SZ The Drawmere developers
QuietUninstallString REG_SZ "$folder\\Uninstall.exe" /S
UninstallString REG_SZ "$folder\\Uninstall.exe"
URLInfoAbout REG_SZ https://github.com/drawmere/drawmere
EOF
)
    [ "$entry" = "$expected" ] ||
        fail "$MODE: the Add/Remove Programs entry differs: $(diff <(echo "$expected") <(echo "$entry"))"
}

# check_uninstalled: nothing of Drawmere is left in the current mode: no
# folder, shortcut, uninstall entry, nor the publisher's key.
check_uninstalled() {
    [ ! -e "$INSTALLED" ] || fail "$MODE: left behind: $(ls -A "$INSTALLED")"
    [ ! -e "$PROGRAMS/Drawmere.lnk" ] || fail "$MODE: left behind: the Start-menu shortcut"
    local key
    for key in "$UNINSTALL_KEY" "$REGISTRY_ROOT\\Software\\The Drawmere developers"; do
        if wine reg query "$key" >/dev/null 2>&1; then fail "$MODE: left in the registry: $key"; fi
    done
}

# run_installer STATUS INSTALLER ARGUMENTS...: runs INSTALLER silently
# (ARGUMENTS include /S) and fails unless it ends with STATUS; what it
# says on its standard error goes to INSTALLER_MESSAGE.
run_installer() {
    local expected=$1 installer=$2 status=0
    shift 2
    INSTALLER_MESSAGE=$(timeout 120 wine "$installer" "$@" 2>&1 >/dev/null) || status=$?
    [ "$status" -eq "$expected" ] ||
        fail "$MODE: $installer $* ended with status $status, not $expected: $INSTALLER_MESSAGE"
}

# refused INSTALLER PATTERN ARGUMENTS...: the silent installer refuses
# ARGUMENTS with a non-zero status and a message matching PATTERN, and
# leaves the current mode's installation exactly as it was.
refused() {
    local installer=$1 pattern=$2 before status=0
    shift 2
    before=$(install_snapshot)
    INSTALLER_MESSAGE=$(timeout 120 wine "$installer" "$@" 2>&1 >/dev/null) || status=$?
    [ "$status" -ne 0 ] || fail "$MODE: the installer took $*"
    grep -Eq "$pattern" <<<"$INSTALLER_MESSAGE" ||
        fail "$MODE: for $* the installer said \"$INSTALLER_MESSAGE\", not /$pattern/"
    [ "$(install_snapshot)" = "$before" ] || fail "$MODE: the refused $* changed the installation"
}

# uninstall: runs the installed uninstaller silently, which copies itself
# into a folder ~nsuN.tmp of the temporary folder, starts the copy and
# returns at once; the copy is done when it has ended.
uninstall() {
    timeout 60 wine "$INSTALLED/Uninstall.exe" /S ||
        fail "$MODE: the uninstaller ended with status $?"
    await 60 "the uninstaller" uninstaller_ended
}

uninstaller_ended() {
    [ ! -e "$PROGRAMS/Drawmere.lnk" ] && ! pgrep -f '~nsu[0-9A-F]*\.tmp' >/dev/null
}

# read_only_folder DIR: makes DIR (a Unix path) an empty folder the
# installer cannot write, for as long as the run lasts. Permissions do not
# stop root, so there the folder is made immutable, or where the file
# system cannot do that, a read-only mount.
read_only_folder() {
    READ_ONLY_FOLDER=$1
    mkdir -p "$READ_ONLY_FOLDER"
    chmod a-w "$READ_ONLY_FOLDER"
    touch "$READ_ONLY_FOLDER/.writable" 2>/dev/null || return 0
    rm -f "$READ_ONLY_FOLDER/.writable"
    if chattr +i "$READ_ONLY_FOLDER" 2>/dev/null; then
        on_exit 'chattr -i "$READ_ONLY_FOLDER"'
    elif mount -t tmpfs -o ro tmpfs "$READ_ONLY_FOLDER"; then
        on_exit 'umount "$READ_ONLY_FOLDER"'
    else
        fail "cannot make $READ_ONLY_FOLDER read-only"
    fi
}

# wizard_to_folder_page INSTALLER SHOTS: starts INSTALLER's wizard and goes
# with Return through the mode and licence pages to the folder page, the
# last before Install, taking a screenshot of each page into SHOTS. Sets
# WIZARD to the wizard's window and WIZARD_PID to its process.
wizard_to_folder_page() {
    local installer=$1 shots=$2 page
    mkdir -p "$shots"
    wine "$installer" >"$shots/wine.log" 2>&1 &
    WIZARD_PID=$!
    await 60 "the installer's wizard" window_shown '^Drawmere Setup$'
    WIZARD=$WINDOW
    for page in mode licence folder; do
        sleep 1
        import -window root "$shots/$page.png"
        [ "$page" = folder ] || press "$WIZARD" Return
    done
}

# cancelled_reinstall INSTALLER SHOTS: starts INSTALLER with its wizard over
# the installed copy, goes on to the folder page (the last before Install),
# cancels there and confirms; the installer must end with status 1 and
# leave the installation exactly as it was. Screenshots go to SHOTS.
cancelled_reinstall() {
    local installer=$1 shots=$2 before status=0
    before=$(install_snapshot)
    wizard_to_folder_page "$installer" "$shots"
    press "$WIZARD" Escape
    await 20 "the box asking to confirm the cancel" window_shown '^Drawmere Setup$' "$WIZARD"
    import -window root "$shots/confirm.png"
    press "$WINDOW" Return
    await 20 "the cancelled installer to end" process_ended "$WIZARD_PID"
    wait "$WIZARD_PID" || status=$?
    [ "$status" -eq 1 ] || fail "$MODE: the cancelled installer ended with status $status"
    [ "$(install_snapshot)" = "$before" ] || fail "$MODE: the cancelled reinstall changed the installation"
}

# check_dpi_awareness LOG: the log of a Drawmere run (Wine's actctx channel
# and Qt's qt.qpa.windows on) shows Wine reading the manifest's DPI
# settings, and the process per-monitor DPI aware, with no warning about it but
# Wine's own two: Wine 8 knows no per-monitor v2 awareness, so Qt's call for
# it fails there with "invalid parameter" whatever the manifest says, and
# Qt's fallback then calls a function Wine has not implemented. (Windows 10
# 1703 and later answer Qt's call with "access denied", the awareness being
# set by the manifest already, and Qt takes that as success, silently.)
check_dpi_awareness() {
    grep -aq 'actctx:parse_settings_elem got L"dpiAwareness" L"PerMonitorV2"' "$1" ||
        fail "Wine read no DPI awareness from the manifest: $1"
    if grep -aq '^[0-9a-f]*:err:actctx' "$1"; then fail "Wine could not read the manifest: $1"; fi
    grep -aq 'qt.qpa.windows: setProcessDpiV2Awareness' "$1" || fail "Qt logged nothing in $1"
    grep -aq 'effective process DPI awareness= 2' "$1" || fail "not per-monitor DPI aware: $1"
    local warnings
    warnings=$(grep -ai 'dpi.*fail' "$1" |
        grep -v -e 'PER_MONITOR_AWARE_V2) failed: COM error 0x57' \
                -e '^EnableNonClientDpiScaling() failed for HWND .* (Call not implemented.)' || true)
    [ -z "$warnings" ] || fail "Qt warned about DPI awareness: $warnings"
}

# check_installer_file INSTALLER VERSION: the installer's version block
# names it, and its manifest asks Windows for no elevation: rights are asked
# for only when installing for all users.
check_installer_file() {
    local installer=$1 version=$2 strings expected
    strings=$(wrestool -x --raw --type=16 --name=1 "$installer" | strings -el | sed -n '/^StringFileInfo$/,/^VarFileInfo$/p')
    expected="StringFileInfo
040904b0
CompanyName
The Drawmere developers
FileDescription
Drawmere $version installer
FileVersion
$version
LegalCopyright
Copyright (c) 2026 The Drawmere developers, MIT License
OriginalFilename
$(basename "$installer")
ProductName
Drawmere
ProductVersion
$version
VarFileInfo"
    [ "$strings" = "$expected" ] ||
        fail "$installer: its version block differs: $(diff <(echo "$expected") <(echo "$strings"))"
    wrestool -x --raw --type=24 --name=1 "$installer" | grep -q '<requestedExecutionLevel level="asInvoker"' ||
        fail "$installer: its manifest asks for elevation"
}

# uninstall_with_wizard SHOTS: uninstalls as from Settings: the
# uninstaller's wizard, Uninstall on its first page, Close on its last.
# Screenshots go to SHOTS.
uninstall_with_wizard() {
    local shots=$1 wizard
    mkdir -p "$shots"
    wine "$INSTALLED/Uninstall.exe" >"$shots/wine.log" 2>&1
    await 60 "the uninstaller's wizard" window_shown '^Drawmere Uninstall *$'
    wizard=$WINDOW
    sleep 1
    import -window root "$shots/confirm.png"
    press "$wizard" Return
    await 60 "the uninstaller" test ! -e "$PROGRAMS/Drawmere.lnk"
    sleep 1
    import -window root "$shots/done.png"
    press "$wizard" Return
    await 20 "the uninstaller's wizard to close" window_gone "$wizard"
}

# install_with_wizard INSTALLER SHOTS: installs as a user would, keeping
# what each page offers: Next on the mode page, I Agree, Install, and
# Finish once the shortcut is there; the installer must end with status 0.
# Screenshots go to SHOTS.
install_with_wizard() {
    local installer=$1 shots=$2 status=0
    wizard_to_folder_page "$installer" "$shots"
    press "$WIZARD" Return
    await 60 "the wizard to install" test -e "$PROGRAMS/Drawmere.lnk"
    sleep 1
    import -window root "$shots/finish.png"
    press "$WIZARD" Return
    await 20 "the installer to end" process_ended "$WIZARD_PID"
    wait "$WIZARD_PID" || status=$?
    [ "$status" -eq 0 ] || fail "$MODE: the installer's wizard ended with status $status"
}
