// Writes a package tree depth first, in the order the reader expects: a node's record, name and
// value, its attribute list, its child list, then its next sibling. An explicit stack of the
// lists still being written replaces recursion.
#include "PackageWriter.h"

#include "PackageError.h"
#include "PackageFormat.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#include <span>
#include <vector>

namespace {

using namespace PackageFormat;
using NodeList = std::span<const std::unique_ptr<PackageBuildNode>>;

constexpr qint64 ChunkSize = 1 << 20;
constexpr qint64 HoleBlockSize = 64 << 10;

bool isAllZero(const char *bytes, qint64 length)
{
    return length == 0 || (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, length - 1) == 0);
}

// The first offset at or after `from` that holds data rather than a hole (`end` when only a hole
// follows), so that sparse sources are not read through their holes. Without hole support in
// the system or the file system, everything counts as data.
qint64 nextDataOffset(QFile &in, qint64 from, qint64 end)
{
#if defined(Q_OS_UNIX) && defined(SEEK_DATA)
    const off_t data = lseek(in.handle(), from, SEEK_DATA);
    if (data < 0)
        return errno == ENXIO ? end : from;
    return qMin<qint64>(data, end);
#else
    Q_UNUSED(in);
    Q_UNUSED(end);
    return from;
#endif
}

// Visits every node in file order, telling the visitor whether a next sibling follows.
template <typename Visitor>
void forEachNodeInFileOrder(const PackageTree &tree, Visitor &&visit)
{
    struct Pending { NodeList list; std::size_t index; };
    std::vector<Pending> pending{{NodeList(&tree.rootPointer(), 1), 0}};
    while (!pending.empty()) {
        Pending &top = pending.back();
        if (top.index == top.list.size()) {
            pending.pop_back();
            continue;
        }
        const PackageBuildNode &node = *top.list[top.index++];
        visit(node, top.index < top.list.size());
        // The rest of this list waits below the children, which wait below the attributes.
        if (!node.children.empty())
            pending.push_back({NodeList(node.children), 0});
        if (!node.attributes.empty())
            pending.push_back({NodeList(node.attributes), 0});
    }
}

class PackageWriter
{
public:
    PackageWriter(QIODevice &out, qint64 total, const PackageProgress &progress)
        : m_out(out), m_total(total), m_progress(progress)
        , m_sparse(qobject_cast<QFileDevice *>(&out) && !out.isSequential())
    {
    }

    void writeNode(const PackageBuildNode &node, bool hasNext);
    void finish();

private:
    void writeString(const QByteArray &bytes);
    void writeValue(const PackageValue &value);
    void writeFileValue(const PackageValue &value);
    void writePiece(const char *bytes, qint64 length);
    void writeSkippingZeroBlocks(const char *bytes, qint64 length);
    void write(const char *bytes, qint64 length);
    void reportProgress();

    QIODevice &m_out;
    qint64 m_total;
    const PackageProgress &m_progress;
    bool m_sparse;
    qint64 m_position = 0;         // where the package has got to
    qint64 m_devicePosition = 0;   // where the device stands (behind m_position after a hole)
    QByteArray m_buffer;
};

void PackageWriter::writeNode(const PackageBuildNode &node, bool hasNext)
{
    char record[RecordSize] = {};
    record[HasNameOffset] = node.name.has_value();
    record[HasValueOffset] = node.value.has_value();
    record[HasAttributesOffset] = !node.attributes.empty();
    record[HasChildrenOffset] = !node.children.empty();
    record[HasNextOffset] = hasNext;
    write(record, RecordSize);
    if (node.name)
        writeString(*node.name);
    if (node.value)
        writeValue(*node.value);
    reportProgress();
}

void PackageWriter::writeString(const QByteArray &bytes)
{
    char header[StringHeaderSize] = {};
    qToLittleEndian<qint32>(static_cast<qint32>(bytes.size()), header);
    write(header, StringHeaderSize);
    write(bytes.constData(), bytes.size());
}

void PackageWriter::writeValue(const PackageValue &value)
{
    if (!value.isFile()) {
        writeString(value.bytes());
        return;
    }
    char header[StringHeaderSize] = {};
    qToLittleEndian<qint32>(static_cast<qint32>(value.size()), header);
    write(header, StringHeaderSize);
    writeFileValue(value);
}

void PackageWriter::writeFileValue(const PackageValue &value)
{
    QFile in(value.fileName());
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw PackageError(QStringLiteral("Cannot read \"%1\": %2.").arg(value.fileName(), in.errorString()));
    m_buffer.resize(ChunkSize);
    for (qint64 offset = 0; offset < value.size();) {
        const qint64 data = m_sparse ? nextDataOffset(in, offset, value.size()) : offset;
        if (data > offset) {   // a hole in the source: it stays a hole in the package
            m_position += data - offset;
            offset = data;
            in.seek(offset);
            continue;
        }
        const qint64 got = in.read(m_buffer.data(), qMin(value.size() - offset, ChunkSize));
        if (got <= 0) {
            throw PackageError(QStringLiteral("\"%1\" became shorter while it was being packed.")
                                   .arg(value.fileName()));
        }
        writePiece(m_buffer.constData(), got);
        offset += got;
        reportProgress();
    }
    if (in.size() != value.size())
        throw PackageError(QStringLiteral("\"%1\" changed while it was being packed.").arg(value.fileName()));
}

void PackageWriter::writePiece(const char *bytes, qint64 length)
{
    if (m_sparse)
        writeSkippingZeroBlocks(bytes, length);
    else
        write(bytes, length);
}

void PackageWriter::writeSkippingZeroBlocks(const char *bytes, qint64 length)
{
    qint64 dataStart = 0;   // start of the run of non-zero blocks not yet written
    for (qint64 block = 0; block < length; block += HoleBlockSize) {
        const qint64 blockLength = qMin(HoleBlockSize, length - block);
        if (!isAllZero(bytes + block, blockLength))
            continue;
        write(bytes + dataStart, block - dataStart);
        m_position += blockLength;
        dataStart = block + blockLength;
    }
    write(bytes + dataStart, length - dataStart);
}

void PackageWriter::write(const char *bytes, qint64 length)
{
    if (length == 0)
        return;
    if (m_devicePosition != m_position) {
        if (!m_out.seek(m_position))
            throw PackageError(QStringLiteral("Cannot write the package: %1.").arg(m_out.errorString()));
        m_devicePosition = m_position;
    }
    if (m_out.write(bytes, length) != length)
        throw PackageError(QStringLiteral("Cannot write the package: %1.").arg(m_out.errorString()));
    m_position += length;
    m_devicePosition = m_position;
}

void PackageWriter::finish()
{
    // A package that ends in a hole still needs its full length on disk.
    if (m_devicePosition != m_position) {
        m_position -= 1;
        write("", 1);
    }
}

void PackageWriter::reportProgress()
{
    if (m_progress)
        m_progress(m_position, m_total);
}

} // namespace

qint64 packageSize(const PackageTree &tree)
{
    qint64 total = 0;
    forEachNodeInFileOrder(tree, [&total](const PackageBuildNode &node, bool) {
        total += RecordSize;
        if (node.name)
            total += StringHeaderSize + node.name->size();
        if (node.value)
            total += StringHeaderSize + node.value->size();
    });
    return total;
}

void writePackage(const PackageTree &tree, QIODevice &out, const PackageProgress &progress)
{
    PackageWriter writer(out, packageSize(tree), progress);
    forEachNodeInFileOrder(tree, [&writer](const PackageBuildNode &node, bool hasNext) {
        writer.writeNode(node, hasNext);
    });
    writer.finish();
}

void savePackage(const PackageTree &tree, const QString &fileName, const PackageProgress &progress)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw PackageError(QStringLiteral("Cannot create \"%1\": %2.").arg(fileName, file.errorString()));
    writePackage(tree, file, progress);   // on an error the unfinished file is discarded
    if (!file.commit())
        throw PackageError(QStringLiteral("Cannot write \"%1\": %2.").arg(fileName, file.errorString()));
}
