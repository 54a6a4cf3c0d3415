def bench():
    names = ["alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india", "juliet", "kilo", "lima", "mike", "november", "oscar", "papa", "quebec", "romeo", "sierra", "tango"]
    n = 0
    i = 0
    while i < 35000:
        k = names[i % 20]
        if k == "alpha":
            n = n + 1
        elif k == "bravo":
            n = n + 2
        elif k == "charlie":
            n = n + 3
        elif k == "delta":
            n = n + 4
        elif k == "echo":
            n = n + 5
        elif k == "foxtrot":
            n = n + 6
        elif k == "golf":
            n = n + 7
        elif k == "hotel":
            n = n + 8
        elif k == "india":
            n = n + 9
        elif k == "juliet":
            n = n + 10
        elif k == "kilo":
            n = n + 11
        elif k == "lima":
            n = n + 12
        elif k == "mike":
            n = n + 13
        elif k == "november":
            n = n + 14
        elif k == "oscar":
            n = n + 15
        elif k == "papa":
            n = n + 16
        elif k == "quebec":
            n = n + 17
        elif k == "romeo":
            n = n + 18
        elif k == "sierra":
            n = n + 19
        elif k == "tango":
            n = n + 20
        i += 1
    return n
