#!/usr/bin/env bash
# The installed game in a real window, under real mouse events. Run as: xvfb-run window_test.sh BUILD-FOLDER
set -euo pipefail

build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=none-such
export ASAN_OPTIONS=detect_leaks=0  # X11 and D-Bus keep what they allocate

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

eventually() {
    for _ in $(seq 240); do
        "$@" && return
        sleep 0.25
    done
    fail "$*"
}

cmake --install "$build" --prefix installed >/dev/null
game=installed/bin/mossgate
content=installed/share/mossgate
[[ $($game --version) == Mossgate* && $($game --help) == *--windowed* ]] || fail "--version and --help"

# ---- Bad input gives one line and exit code 1.

refuses() {
    local message=$1 code=0
    shift
    "$@" 2>error.txt || code=$?
    [[ $code == 1 && $(grep -c '^mossgate: ' error.txt) == 1 ]] && grep -q "$message" error.txt ||
        fail "expected '$message', got exit code $code and: $(cat error.txt)"
}

damaged() {
    local file=$content/$1 message=$2
    shift 2
    cp "$file" whole
    "$@" "$file"
    refuses "$message" timeout 60 $game
    mv whole "$file"
}

scribble_on() { printf 'scribble' | dd of="$1" bs=1 seek=100 conv=notrunc status=none; }
# One bit of the middle byte.
flip_a_bit() {
    local at=$(($(stat -c %s "$1") / 2))
    printf "\\$(printf %o $(($(od -An -tu1 -j$at -N1 "$1") ^ 4)))" | dd of="$1" bs=1 seek=$at conv=notrunc status=none
}
piped() { rm "$1" && mkfifo "$1"; }

refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY $game
whole=$PWD/$content
damaged shell.json "$whole/shell.json is missing" rm
damaged shell.json "$whole/shell.json has the wrong length" truncate --size=-9
damaged shell.pack "$whole/shell.pack has the wrong length" truncate --size=-9
damaged room4.pack "$whole/room4.pack is damaged" scribble_on
damaged room2.json "$whole/room2.json is damaged" flip_a_bit
damaged room5.pack "$whole/room5.pack is damaged" flip_a_bit
damaged bgSound.ogg "$whole/bgSound.ogg is damaged" flip_a_bit
damaged bgSound.ogg "$whole/bgSound.ogg has the wrong length" truncate --size=-9
damaged checksums.txt "$whole/checksums.txt is damaged" flip_a_bit
damaged room3.json "$whole/room3.json is not a regular file" piped

# ---- It shows what playtest shows, and answers the mouse and the keyboard, with no audio device.

printf '%s\n' 'until screen playPage' 'shot title.png' look 'touch play_btn' 'shot levels.png' \
    'key back' 'shot exit.png' look | "$build/playtest" >answers.txt

shows() {
    xwd -silent -id "$window" | convert xwd:- -resize '160x100!' \( "$1" -resize '160x100!' \) \
        -compose difference -composite -format '%[fx:mean < 0.02]' info: | grep -qx 1
}

# Clicks the middle of a clip, in a window of that size.
click() {
    local x y width height
    read -r x y width height < <(grep -oP "\"path\":\"$1\".*?\"box\":\[\K[0-9,]+" answers.txt | tr , ' ')
    xdotool mousemove --window "$window" $(((x + width / 2) * $2 / 1280)) $(((y + height / 2) * $3 / 810)) click 1
}

draws_nothing() {
    local before
    before=$(grep -c '^frame' log.txt)
    sleep 2
    [[ $(grep -c '^frame' log.txt) == "$before" ]]
}

$game --windowed --verbose 2>log.txt &
player=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Mossgate$')
eventually shows title.png
click play_btn 1280 810
eventually shows levels.png
draws_nothing || draws_nothing || fail "frames are drawn at rest"

xdotool windowsize --sync "$window" 700 600 windowfocus --sync "$window" key Escape
eventually shows exit.png
click gamesClose_mc.yes_btn 700 600
eventually eval '! kill -0 $player 2>/dev/null'
wait $player || fail "the game ended with exit code $?"
