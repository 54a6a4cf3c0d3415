// What the packer asks of the system to copy payload files quickly: where a file's holes are,
// and copying a stretch of bytes from file to file inside the kernel.
#pragma once

#include <QtGlobal>

class QFile;

// The first offset at or after `from` that holds data rather than a hole (`end` when only a hole
// follows). Without hole support everything counts as data.
qint64 nextDataOffset(QFile &in, qint64 from, qint64 end);
// The end of the stretch of data that starts at `from` (at most `end`).
qint64 dataEnd(QFile &in, qint64 from, qint64 end);

// Copies up to `length` bytes between two open files without passing them through this process.
// Returns the bytes copied (0 at the end of the source), or -1 with errno set.
qint64 copyFileRange(int inHandle, qint64 inOffset, int outHandle, qint64 outOffset, qint64 length);
// Whether errno after a failed copyFileRange only means that this pair of files cannot be copied
// that way (then reading and writing does the job).
bool copyFileRangeUnsupported(int error);
