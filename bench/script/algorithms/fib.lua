local function fib(n)
    local r
    if n < 2 then r = n else r = fib(n - 1) + fib(n - 2) end
    return r
end
function bench() return fib(22) end
