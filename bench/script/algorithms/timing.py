# Runs bench() of the given algorithm file REPEAT times and prints each run's seconds.
import sys, time
namespace = {}
exec(open(sys.argv[1]).read(), namespace)
for _ in range(int(sys.argv[2])):
    start = time.process_time()
    namespace["bench"]()
    print(time.process_time() - start)
