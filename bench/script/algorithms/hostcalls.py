def bench():
    n = 0
    i = 0
    while i < 25000:
        t = str(i)
        c = chr(65 + i % 26)
        u = t.replace("1", c)
        if u != t:
            n += 1
        i += 1
    return n
