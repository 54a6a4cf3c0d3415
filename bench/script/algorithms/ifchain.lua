function bench()
    local names = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india", "juliet", "kilo", "lima", "mike", "november", "oscar", "papa", "quebec", "romeo", "sierra", "tango"}
    local n = 0
    for i = 0, 34999 do
        local k = names[i % 20 + 1]
        if k == "alpha" then n = n + 1
        elseif k == "bravo" then n = n + 2
        elseif k == "charlie" then n = n + 3
        elseif k == "delta" then n = n + 4
        elseif k == "echo" then n = n + 5
        elseif k == "foxtrot" then n = n + 6
        elseif k == "golf" then n = n + 7
        elseif k == "hotel" then n = n + 8
        elseif k == "india" then n = n + 9
        elseif k == "juliet" then n = n + 10
        elseif k == "kilo" then n = n + 11
        elseif k == "lima" then n = n + 12
        elseif k == "mike" then n = n + 13
        elseif k == "november" then n = n + 14
        elseif k == "oscar" then n = n + 15
        elseif k == "papa" then n = n + 16
        elseif k == "quebec" then n = n + 17
        elseif k == "romeo" then n = n + 18
        elseif k == "sierra" then n = n + 19
        elseif k == "tango" then n = n + 20
        end
    end
    return n
end
