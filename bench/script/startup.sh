#!/bin/sh
# Start-up: CPU time (user + system) of whole processes that do next to nothing, the medians of
# many runs taken in turns: kvscript with an empty main (with and without a package), kvsp's
# help and listing, and lua5.4 with an empty program for scale. Each process is started
# with posix_spawn and timed by wait4, so the timer's own process costs nothing to the figure
# (/usr/bin/time counts in hundredths of a second, too coarse here).
# Usage: bench/script/startup.sh [build folder] [runs]   (defaults: build, 41)
set -eu
build=${1:-build}
runs=${2:-41}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'void main() { }\n' > "$work/empty.kvs"
"$build/bin/kvsp" pack -o "$work/small.kvsp" --script "$work/empty.kvs" --file one="$work/empty.kvs" >/dev/null

python3 - "$runs" \
    "kvscript, empty main|$build/bin/kvscript|$work/empty.kvs" \
    "kvscript --package, empty main|$build/bin/kvscript|--package|$work/small.kvsp|$work/empty.kvs" \
    "kvsp --help|$build/bin/kvsp|--help" \
    "kvsp list|$build/bin/kvsp|list|$work/small.kvsp" \
    "lua5.4, empty program|lua5.4|-e|" <<'PY'
import os, statistics, sys

runs = int(sys.argv[1])
commands = [entry.split('|') for entry in sys.argv[2:]]
devnull = os.open(os.devnull, os.O_RDWR)
times = [[] for _ in commands]
for _ in range(runs):
    for i, (_, *argv) in enumerate(commands):
        pid = os.posix_spawnp(argv[0], argv, os.environ,
                              file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)])
        _, status, usage = os.wait4(pid, 0)
        times[i].append((usage.ru_utime + usage.ru_stime) * 1000)
print('| Process | CPU ms (median) | fastest |')
print('|---|---|---|')
for (name, *_), values in zip(commands, times):
    print('| %s | %.1f | %.1f |' % (name, statistics.median(values), min(values)))
PY
