-- Runs bench() of the given algorithm file REPEAT times and prints each run's seconds.
dofile(arg[1])
for _ = 1, tonumber(arg[2]) do
    local start = os.clock()
    bench()
    print(os.clock() - start)
end
