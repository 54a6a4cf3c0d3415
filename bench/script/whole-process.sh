#!/bin/sh
# Whole processes against each other: each algorithm's bench() repeated to the sizes below in
# kvscript, python3 and lua5.4, start-up included; prints CPU seconds (user + system) and the
# ratios other language / script (above 1: the script is faster).
# Usage: bench/script/whole-process.sh [path of kvscript]   (default: build/bin/kvscript)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
kvscript=${1:-build/bin/kvscript}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpu() { # command... -> CPU seconds of the whole process
    /usr/bin/time -f '%U %S' -o "$work/time" "$@" >/dev/null 2>&1 || true
    awk '{ printf "%.2f", $1 + $2 }' "$work/time"
}

printf '| Algorithm | Repeats | Script s | Python 3 s | Lua 5.4 s | Python / script | Lua / script |\n'
printf '|---|---|---|---|---|---|---|\n'
# algorithm and repeats: 30 M loop steps, fib(22) 300 times (about fib(34)'s calls), 20 M appends,
# 300 k x 100 elements, 2.5 M x three host calls, 3.5 M string dispatches
for entry in count:30 fib:300 strings:100 array:150 hostcalls:100 ifchain:100; do
    name=${entry%%:*}
    repeats=${entry#*:}
    { cat "$here/algorithms/$name.kvs"
      printf 'void main() { int r; r = 0; while (r < %s) { bench(); r++; } }\n' "$repeats"; } > "$work/$name.kvs"
    { cat "$here/algorithms/$name.py"; printf '\nfor _ in range(%s):\n    bench()\n' "$repeats"; } > "$work/$name.py"
    { cat "$here/algorithms/$name.lua"; printf '\nfor _ = 1, %s do bench() end\n' "$repeats"; } > "$work/$name.lua"
    script=$(cpu "$kvscript" "$work/$name.kvs")
    python=$(cpu python3 "$work/$name.py")
    lua=$(cpu lua5.4 "$work/$name.lua")
    awk -v n="$name" -v r="$repeats" -v s="$script" -v p="$python" -v l="$lua" \
        'BEGIN { printf "| %s | %s | %.2f | %.2f | %.2f | %.2f | %.2f |\n", n, r, s, p, l, p / s, l / s }'
done

# Start-up alone: processes that do next to nothing.
printf '\n'
"$here/startup.sh" "$(dirname "$(dirname "$kvscript")")"
