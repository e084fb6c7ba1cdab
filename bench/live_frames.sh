#!/usr/bin/env bash
# Frame figures of a running program as a player sees them, for any SDL game
# (ours or a peer's) on the same display:
#   bench/live_frames.sh PID [SECONDS]
# prints frames per second, the longest gap between two presented frames,
# the process's CPU per frame (all its threads, so the software GL driver's
# rasteriser threads count too; and the main thread alone) and its resident
# memory. Frames are counted at SDL's present calls with perf's user probes
# (needs root, or perf_event_paranoid <= 1 with probes made by root).
set -euo pipefail
pid=$1
seconds=${2:-10}
sdl=$(ldconfig -p | awk '/libSDL2-2.0.so.0 /{print $NF; exit}')
for fn in SDL_GL_SwapWindow SDL_RenderPresent; do
  perf probe -q -x "$sdl" "$fn" 2>/dev/null || true
done
tick=$(getconf CLK_TCK)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpu_of() { awk '{print $14 + $15}' "$1"; }
main0=$(cpu_of /proc/"$pid"/task/"$pid"/stat)
all0=$(cpu_of /proc/"$pid"/stat)
perf record -q -e 'probe_libSDL2:SDL_GL_SwapWindow' -e 'probe_libSDL2:SDL_RenderPresent' \
  -p "$pid" -o "$out/perf.data" -- sleep "$seconds"
main1=$(cpu_of /proc/"$pid"/task/"$pid"/stat)
all1=$(cpu_of /proc/"$pid"/stat)

perf script -i "$out/perf.data" -F time 2>/dev/null | tr -d ' :' > "$out/times"
awk -v s="$seconds" -v t="$tick" -v m="$((main1 - main0))" -v a="$((all1 - all0))" '
  { if (NR > 1 && ($1 - prev) > worst) worst = $1 - prev; prev = $1 }
  END {
    n = NR > 0 ? NR : 1
    printf "fps=%.1f worst_frame_ms=%.1f cpu_ms_per_frame=%.1f main_thread_ms_per_frame=%.1f\n",
      NR / s, worst * 1000, a * 1000 / t / n, m * 1000 / t / n
  }' "$out/times"
grep -E '^(VmRSS|VmHWM)' /proc/"$pid"/status | tr -s ' \t' ' ' | paste -sd' '
