#!/usr/bin/env bash
# Two running games measured in turns, each alone: the other is stopped
# (SIGSTOP) while one is measured, so they never share the CPU.
#   bench/side_by_side.sh PID_A PID_B [ROUNDS] [SECONDS]
# Each line is bench/live_frames.sh's figures for one turn.
set -euo pipefail
a=$1
b=$2
rounds=${3:-3}
seconds=${4:-6}
here=$(dirname "$0")
resume() { kill -CONT "$a" "$b" 2>/dev/null || true; }
trap resume EXIT
turn() {
  local measured=$1 paused=$2
  kill -STOP "$paused"
  sleep 0.5
  echo "pid $measured: $("$here/live_frames.sh" "$measured" "$seconds" | paste -sd' ')"
  kill -CONT "$paused"
}
for _ in $(seq 1 "$rounds"); do
  turn "$a" "$b"
  turn "$b" "$a"
done
