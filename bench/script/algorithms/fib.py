def fib(n):
    if n < 2:
        r = n
    else:
        r = fib(n - 1) + fib(n - 2)
    return r

def bench():
    return fib(22)
