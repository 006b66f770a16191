#!/usr/bin/env bash
# Measures what the game costs in a real window, the way a player runs it: the release build's
# korvanth in a 1024 x 768 window (upright band with side panels) on a bare X server (Xvfb)
# with software OpenGL, a new game on NORMAL, stage 1 with the gun held. Prints the share of
# one core the game's process takes (all its threads) and the X server's, over SECONDS of play
# (default 20), and the game's peak memory (RSS). docs/performance.md keeps the figures. With
# KORVANTH_WINDOW_SHOT=PATH it saves the screen at the end as a picture, to see what was measured;
# with KORVANTH_WINDOW_PERF=PATH it also records a call-graph profile of the game process there
# (perf record; read it with perf report -i PATH), which costs the game some speed.
#
# usage: scripts/measure-window.sh [SECONDS]     (after scripts/build.sh release; needs Xvfb,
#                                                  xdotool: apt-get install xvfb xdotool)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
display=:97
command -v Xvfb >/dev/null && command -v xdotool >/dev/null ||
  { echo "needs Xvfb and xdotool (apt-get install xvfb xdotool)" >&2; exit 2; }

# A copy of the game with its own writable folders, set to a 1024 x 768 window.
folder=$(mktemp -d /tmp/korvanth_window_XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$folder"
}
trap cleanup EXIT
cp build/game/korvanth "$folder/"
ln -s "$PWD/build/game/data" "$folder/data"
ln -s "$PWD/build/game/data_noenc" "$folder/data_noenc"
mkdir -p "$folder/Option/sav" "$folder/replay" "$folder/ScreenShots"
printf '1111\r\n' >"$folder/Option/screen.dat"  # 1024 x 768, windowed, upright, upright keys

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
xserver=$!
sleep 2
export DISPLAY=$display LIBGL_ALWAYS_SOFTWARE=1
(cd "$folder" && exec ./korvanth) &
pids+=($!)
gamepid=$!
window=$(xdotool search --sync --pid "$gamepid" 2>/dev/null | head -n 1)
xdotool windowfocus --sync "$window"
# Held for several frames, and the screens given time, so that a machine busy with other work
# (whose game runs at a fraction of its pace) still sees every press: the game reads the keys
# once a frame and acts on a press.
press() {
  xdotool keydown "$1"
  sleep 0.4
  xdotool keyup "$1"
  sleep "$2"
}
# KORVANTH_WINDOW_WAIT=N stretches the waits N times, for a machine too busy for the default.
wait=${KORVANTH_WINDOW_WAIT:-1}
press Return $((6 * wait))   # the logo; the title's opening
press Return $((3 * wait))   # NEW GAME
press Return $((10 * wait))  # NORMAL; the stage loads and the carrier launches the ship
xdotool keydown z

cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
tick=$(getconf CLK_TCK)
game0=$(cpu "$gamepid"); x0=$(cpu "$xserver")
if [ -n "${KORVANTH_WINDOW_PERF:-}" ]; then
  perf record -q -g -p "$gamepid" -o "$KORVANTH_WINDOW_PERF" -- sleep "$seconds" 2>/dev/null
else
  sleep "$seconds"
fi
game1=$(cpu "$gamepid"); x1=$(cpu "$xserver")
xdotool keyup z
[ -z "${KORVANTH_WINDOW_SHOT:-}" ] || import -display "$display" -window root "$KORVANTH_WINDOW_SHOT"
peak=$(awk '/VmHWM/ {print $2}' "/proc/$gamepid/status")
awk -v g=$((game1 - game0)) -v x=$((x1 - x0)) -v t="$tick" -v s="$seconds" -v p="$peak" 'BEGIN {
  printf "game process: %.0f%% of one core; X server: %.0f%%; game peak RSS %.0f MB\n",
         100 * g / t / s, 100 * x / t / s, p / 1024 }'
