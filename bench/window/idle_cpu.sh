#!/bin/bash
# CPU time of the real orelode under Xvfb: 30 s idle after start-up, then 30 s of a running game
# (F2, nobody clicks: the columns keep coming every 7 s). Run by hand:
#   xvfb-run -a -s "-screen 0 1280x1024x24" bench/idle_cpu.sh bin/orelode
set -e
program=${1:?usage: idle_cpu.sh <orelode>}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
export ALSOFT_DRIVERS=null ORELODE_HIGHSCORE_URL=http://127.0.0.1:9/
"$program" &
pid=$!
ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' /proc/$pid/stat; }

sleep 2
# The first start asks for the language: the US flag right of the screen's centre.
read -r width height < <(xdotool getdisplaygeometry)
xdotool mousemove $((width / 2 + 35)) $((height / 2 + 18)) click 1
sleep 4
window=$(xdotool search --onlyvisible --name '^Orelode 1.52$' | head -1)
xdotool mousemove 1200 1000

start=$(cpu_ticks); sleep 30; end=$(cpu_ticks)
echo "idle: $(( (end - start) * 1000 / ticks_per_second )) ms CPU in 30 s = $(awk "BEGIN { printf \"%.2f\", ($end - $start) / $ticks_per_second / 30 * 100 }") % of one core"

xdotool windowfocus --sync "$window" key F2
start=$(cpu_ticks); sleep 30; end=$(cpu_ticks)
echo "running game: $(( (end - start) * 1000 / ticks_per_second )) ms CPU in 30 s = $(awk "BEGIN { printf \"%.2f\", ($end - $start) / $ticks_per_second / 30 * 100 }") % of one core"
kill $pid
