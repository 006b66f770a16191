#!/usr/bin/env bash
# The game installed into a prefix, as a player or a distribution package gets it.
#   install_test.sh install BUILD   install into BUILD/install-test/prefix and make it read-only
#   install_test.sh validate BUILD  the installed desktop entry and metainfo pass the Debian validators
#   install_test.sh run BUILD       the installed program, started from another folder
#   install_test.sh clean BUILD     remove the prefix again
set -euo pipefail

step=$1
build=$(cd "$2" && pwd)
root=$build/install-test
prefix=$root/prefix
icon_sizes=(16 24 32 48 64 128 256)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A message box must never wait for a click, and no test makes a sound.
unset DISPLAY WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy

# Width and height of a PNG, from its header.
png_size() {
    local bytes
    read -ra bytes < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((bytes[2] << 8) | bytes[3]))x$(((bytes[6] << 8) | bytes[7]))"
}

install_prefix() {
    clean_prefix
    cmake --install "$build" --prefix "$prefix" >/dev/null
    # The headless runner is a test tool: it goes in only when asked for by name.
    [[ ! -e $prefix/bin/korvanth-runner ]] || fail "a plain install brings the test runner along"
    cmake --install "$build" --prefix "$prefix" --component test-runner >/dev/null
    local file
    for file in bin/korvanth share/korvanth/data/balance.txt share/korvanth/data/demo/logo.bmp \
        share/korvanth/data_noenc/map/stage01/map.fmf share/korvanth/Option/volumese.dat \
        share/applications/korvanth.desktop share/metainfo/org.korvanth.korvanth.metainfo.xml \
        share/doc/korvanth/README.md share/doc/korvanth/docs/screenshot.png; do
        [[ -f $prefix/$file ]] || fail "$file is not installed"
    done
    local size icon
    for size in "${icon_sizes[@]}"; do
        icon=$prefix/share/icons/hicolor/${size}x${size}/apps/korvanth.png
        [[ -f $icon ]] || fail "no ${size}x${size} icon"
        [[ $(png_size "$icon") == "${size}x${size}" ]] || fail "$icon is $(png_size "$icon")"
    done
    # The build's own collected options, scores and saves stay out of the install.
    [[ $(ls "$prefix/share/korvanth/Option") == $'volumemusic.dat\nvolumese.dat' ]] ||
        fail "share/korvanth/Option holds more than the shipped defaults"
    chmod -R a-w "$prefix"
}

clean_prefix() {
    [[ -e $root ]] && chmod -R u+w "$root"
    rm -rf "$root"
}

# Debian ships both validators; CI installs them, elsewhere their absence only skips the test.
validate_desktop_files() {
    local tool
    for tool in desktop-file-validate appstreamcli; do
        command -v "$tool" >/dev/null && continue
        [[ -z ${CI:-} ]] || fail "$tool is missing: scripts/install-packages.sh installs it"
        echo "SKIP: $tool is not installed"
        exit 77
    done
    desktop-file-validate "$prefix/share/applications/korvanth.desktop"
    appstreamcli validate-tree --no-net "$prefix"
}

# The installed runner with the program's own folder search (one line of the output kept).
run_installed() {
    "$prefix/bin/korvanth-runner" --installed "$@" >"$root/runner.out" 2>&1 ||
        fail "the installed runner failed: $(cat "$root/runner.out")"
}

expect_file() {
    [[ $(cat "$1" 2>/dev/null) == "$2"$'\r' ]] || fail "$1 holds '$(cat "$1" 2>/dev/null)', not $2"
}

# The game stopped as a desktop stops it: SIGTERM, once SDL has taken the signal over (before
# that the signal would kill the program instead of closing its window).
run_game_and_close() {
    SDL_VIDEODRIVER=dummy "$prefix/bin/korvanth" >"$root/game.out" 2>&1 &
    local pid=$! waited=0 state mask
    while :; do
        read -r state mask < <(awk '/^State:/ {s = $2} /^SigCgt:/ {print s, $2}' "/proc/$pid/status")
        [[ $state != Z ]] || fail "the game ended by itself: $(cat "$root/game.out")"
        (((16#$mask >> 14) & 1)) && break
        ((waited++ < 200)) || { kill -9 "$pid"; fail "the game never started its window"; }
        sleep 0.1
    done
    sleep 1
    kill -TERM "$pid"
    wait "$pid" || fail "the game closed with status $?: $(cat "$root/game.out")"
}

run_program() {
    local listing elsewhere=$root/elsewhere
    listing=$(find "$prefix" -printf '%p %s %T@\n' | sort)
    mkdir -p "$elsewhere"
    cd "$elsewhere"
    export XDG_DATA_HOME=$root/xdg
    local user=$XDG_DATA_HOME/korvanth out

    out=$("$prefix/bin/korvanth" --version)
    [[ $out =~ ^korvanth\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$out'"
    out=$("$prefix/bin/korvanth" --help)
    [[ $out == usage:* && $(wc -l <<<"$out") == 1 ]] || fail "--help printed '$out'"
    "$prefix/bin/korvanth" --windowed 2>/dev/null && fail "an unknown argument was accepted"
    [[ ! -e $user ]] || fail "--version or --help made the user folder"

    # First start: the user folder is made with the shipped defaults, stage 1 is entered (the
    # highest stage reached on NORMAL becomes 1) and the options are written there. Enter skips
    # the logo, then chooses NEW GAME and NORMAL.
    run_installed --frames 400 --input '2 down Return' --input '3 up Return' \
        --input '170 down Return' --input '171 up Return' \
        --input '200 down Return' --input '201 up Return'
    local folder
    for folder in Option/sav replay ScreenShots; do
        [[ -d $user/$folder ]] || fail "$user/$folder was not made"
    done
    expect_file "$user/Option/volumemusic.dat" 50
    expect_file "$user/Option/start1.dat" 1
    expect_file "$user/Option/screen.dat" 1011

    # Later starts read them back: a changed volume and the stage reached are kept.
    printf '73\r\n' >"$user/Option/volumese.dat"
    run_installed --frames 30
    expect_file "$user/Option/volumese.dat" 73
    expect_file "$user/Option/start1.dat" 1
    run_game_and_close
    expect_file "$user/Option/volumese.dat" 73
    expect_file "$user/Option/start1.dat" 1

    # A user folder that cannot be made: one message, and the game runs without saving.
    touch "$root/not-a-folder"
    XDG_DATA_HOME=$root/not-a-folder/xdg run_installed --frames 30
    [[ $(grep -c 'without saving' "$root/runner.out") == 1 ]] ||
        fail "no message about running without saving: $(cat "$root/runner.out")"

    [[ -z $(ls -A "$elsewhere") ]] || fail "files were written into the current folder"
    [[ $(find "$prefix" -printf '%p %s %T@\n' | sort) == "$listing" ]] ||
        fail "the install tree was changed"
}

# A data folder that is missing or half copied: one line naming where the program looked,
# and a clean exit.
run_without_data() {
    local broken=$root/broken status=0 out
    mkdir -p "$broken/bin" "$broken/share/korvanth"
    # A copy, not a link: the program finds its data from where its file really lies.
    cp "$prefix/bin/korvanth" "$broken/bin/"
    out=$("$broken/bin/korvanth" 2>&1) || status=$?
    [[ $status == 1 && $(wc -l <<<"$out") == 1 && $out == *"$broken/bin"* &&
        $out == *"$broken/share/korvanth"* ]] || fail "with no data ($status): $out"

    ln -s "$prefix/share/korvanth/data" "$broken/share/korvanth/data"
    status=0
    out=$("$broken/bin/korvanth" 2>&1) || status=$?
    [[ $status == 1 && $(wc -l <<<"$out") == 1 && $out == *"$broken/share/korvanth is incomplete"* &&
        $out == *data_noenc/map/stage01/map.fmf* ]] || fail "with half the data ($status): $out"
}

case $step in
    install) install_prefix ;;
    validate) validate_desktop_files ;;
    run)
        run_without_data
        run_program
        ;;
    clean) clean_prefix ;;
    *) fail "unknown step $step" ;;
esac
echo "install test: $step passed"
