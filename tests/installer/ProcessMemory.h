// How much memory the test process holds, for tests that check that large packages stay mapped
// instead of copied.
#pragma once

#include <QtGlobal>

// A figure of /proc/self/status in KiB, such as "RssAnon" or "VmRSS"; -1 when it cannot be read.
qint64 statusKiB(const char *field);
