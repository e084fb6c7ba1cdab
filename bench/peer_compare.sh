#!/usr/bin/env bash
# The game beside a peer engine in one run, as a player sees both: Debian's
# flare-game (an open-source action RPG engine, installed for measuring only)
# and this game, each on its own virtual screen at 1280 x 720 with software
# OpenGL, measured in turns (bench/side_by_side.sh): the two title screens,
# then this game's village (a new hero) beside the peer's first map, both
# with their HUD. Then the time from launch to each title's first picture
# (bench/first_picture). Needs root for perf's probes, Xvfb and xdotool.
#   bench/peer_compare.sh [BUILD_DIR] [ROUNDS] [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
rounds=${2:-3}
seconds=${3:-6}
peer=/usr/games/flare
[ -x "$peer" ] || { echo "no peer engine: apt-get install flare-game" >&2; exit 2; }
for tool in Xvfb xdotool perf; do command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }; done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  pkill -P $$ 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

screen() {  # prints a free display number, its server left running
  local fifo="$work/fd.$1"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$fifo" >/dev/null 2>&1 &
  pids+=($!)
  read -r n <"$fifo"
  echo "$n"
}
ours_screen=$(screen a)
peer_screen=$(screen b)
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

start_ours() {  # data folder, arguments...
  local data=$1
  shift
  (cd "$build" && DISPLAY=":$ours_screen" XDG_DATA_HOME="$data" exec ./lomavia "$@" >/dev/null 2>&1) &
  ours=$!
  pids+=("$ours")
}
start_peer() {
  HOME="$work/peer" DISPLAY=":$peer_screen" "$peer" >/dev/null 2>&1 &
  theirs=$!
  pids+=("$theirs")
}
compare() {  # the two running games in turns, each line named
  "$here/side_by_side.sh" "$ours" "$theirs" "$rounds" "$seconds" |
    sed "s/^pid $ours:/lomavia:/; s/^pid $theirs:/peer:   /"
}
click() { DISPLAY=":$peer_screen" xdotool mousemove "$1" "$2" click 1; sleep "${3:-1.5}"; }

# The peer at the same window size, past its first-run question.
mkdir -p "$work/peer/.config/flare"
printf 'fullscreen=0\nresolution_w=1280\nresolution_h=720\nmove_type_dimissed=1\n' \
  >"$work/peer/.config/flare/settings.txt"

echo "== titles (load: $(cut -d' ' -f1-3 /proc/loadavg))"
mkdir -p "$work/title"
start_ours "$work/title"
start_peer
sleep 6
compare
kill "$ours"

echo "== in game: the village, and the peer's first map (load: $(cut -d' ' -f1-3 /proc/loadavg))"
mkdir -p "$work/village"
start_ours "$work/village" --play-slot=1
# Play Game, New Game, Create, then skip the opening pictures.
click 640 622
click 800 549
click 711 706 4
for _ in 1 2 3 4 5 6; do DISPLAY=":$peer_screen" xdotool key Escape; sleep 0.7; done
DISPLAY=":$peer_screen" xdotool mousemove 640 300
sleep 3
compare
kill "$ours" "$theirs"
sleep 1

echo "== launch to the title's first picture (load: $(cut -d' ' -f1-3 /proc/loadavg))"
mkdir -p "$work/first"
for _ in 1 2; do
  echo "lomavia: $(cd "$build" && DISPLAY=":$ours_screen" bench/first_picture --runs=4 -- \
    env XDG_DATA_HOME="$work/first" ./lomavia | grep 'first picture: median')"
  echo "peer:    $(DISPLAY=":$ours_screen" "$build/bench/first_picture" --runs=4 -- \
    env HOME="$work/peer" "$peer" | grep 'first picture: median')"
done
