function bench()
    local n = 0
    for i = 0, 24999 do
        local t = tostring(i)
        local c = string.char(65 + i % 26)
        local u = string.gsub(t, "1", c)
        if u ~= t then n = n + 1 end
    end
    return n
end
