def bench():
    a = [0] * 101
    k = 0
    while k < 2000:
        for i in range(1, 101):
            a[i] = i + k
        k += 1
    return a[100]
