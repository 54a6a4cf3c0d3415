def bench():
    s = ""
    i = 0
    n = 0
    total = 0
    while i < 200000:
        s = s + "ab"
        n += 1
        if n == 120:
            s = ""
            n = 0
            total += 1
        i += 1
    return total
