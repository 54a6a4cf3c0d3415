function bench()
    local s = ""
    local i, n, total = 0, 0, 0
    while i < 200000 do
        s = s .. "ab"
        n = n + 1
        if n == 120 then s = ""; n = 0; total = total + 1 end
        i = i + 1
    end
    return total
end
