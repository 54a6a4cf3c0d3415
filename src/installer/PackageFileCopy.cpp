// Holes and in-kernel copies for the packer; on systems without them, the plain answers.
#include "PackageFileCopy.h"

#include <QFile>
#include <cerrno>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

qint64 nextDataOffset(QFile &in, qint64 from, qint64 end)
{
#if defined(Q_OS_LINUX) && defined(SEEK_DATA)
    // Besides answering, lseek moves the handle's file offset.
    const off_t data = lseek(in.handle(), from, SEEK_DATA);
    if (data < 0)
        return errno == ENXIO ? end : from;   // ENXIO: nothing but a hole up to the end
    return qMin<qint64>(data, end);
#else
    Q_UNUSED(in);
    Q_UNUSED(end);
    return from;
#endif
}

qint64 dataEnd(QFile &in, qint64 from, qint64 end)
{
#if defined(Q_OS_LINUX) && defined(SEEK_HOLE)
    const off_t hole = lseek(in.handle(), from, SEEK_HOLE);
    // From 0, with a hole at 4096 and end 10000, this gives 4096; a failed lseek (-1) or hole at
    // `from` gives `end`.
    return hole > from ? qMin<qint64>(hole, end) : end;
#else
    Q_UNUSED(in);
    Q_UNUSED(from);
    return end;
#endif
}

qint64 copyFileRange(int inHandle, qint64 inOffset, int outHandle, qint64 outOffset, qint64 length)
{
#ifdef Q_OS_LINUX
    loff_t from = inOffset;
    loff_t to = outOffset;
    // Offsets are passed by pointer, so only these local copies advance, not the handles' own file
    // offsets.
    return copy_file_range(inHandle, &from, outHandle, &to, static_cast<size_t>(length), 0);
#else
    Q_UNUSED(inHandle);
    Q_UNUSED(inOffset);
    Q_UNUSED(outHandle);
    Q_UNUSED(outOffset);
    Q_UNUSED(length);
    // ENOSYS makes copyFileRangeUnsupported true, sending callers to plain reading and writing.
    errno = ENOSYS;
    return -1;
#endif
}

bool copyFileRangeUnsupported(int error)
{
    return error == ENOSYS || error == EXDEV || error == EINVAL || error == EOPNOTSUPP || error == EBADF
        || error == ETXTBSY || error == EPERM;
}
