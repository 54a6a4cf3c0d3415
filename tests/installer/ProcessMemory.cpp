// Memory figures of the test process from /proc/self/status.
#include "ProcessMemory.h"

#include <QByteArray>
#include <QFile>

// Lines read like "VmRSS:  123456 kB". The colon in the prefix stops a field matching a longer
// name, and the first word after it, here 123456, is returned.
qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}
