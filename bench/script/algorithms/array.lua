function bench()
    local a = {}
    for i = 0, 100 do a[i] = 0 end
    local k = 0
    while k < 2000 do
        for i = 1, 100 do a[i] = i + k end
        k = k + 1
    end
    return a[100]
end
