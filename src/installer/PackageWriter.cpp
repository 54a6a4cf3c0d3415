// Writes a package tree depth first, in the order the reader expects: a node's record, name and
// value, its attribute list, its child list, then its next sibling. An explicit stack of the
// lists still being written replaces recursion.
#include "PackageWriter.h"

#include "PackageError.h"
#include "PackageFileCopy.h"
#include "PackageFormat.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <span>
#include <vector>

namespace {

using namespace PackageFormat;
using NodeList = std::span<const std::unique_ptr<PackageBuildNode>>;

constexpr qint64 ChunkSize = 1 << 20;
constexpr qint64 CopyStep = 64ll << 20;   // one in-kernel copy between two progress reports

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
        , m_file(out.isSequential() ? nullptr : qobject_cast<QFileDevice *>(&out))
        , m_kernelCopy(m_file != nullptr)
    {
    }

    void writeNode(const PackageBuildNode &node, bool hasNext);
    void finish();

private:
    void writeString(const QByteArray &bytes);
    void writeValue(const PackageValue &value);
    void writeFileValue(const PackageValue &value);
    qint64 copyData(QFile &in, qint64 offset, qint64 length);
    qint64 copyInsideKernel(QFile &in, qint64 offset, qint64 length);
    void write(const char *bytes, qint64 length);
    void reportProgress();

    QIODevice &m_out;
    qint64 m_total;
    const PackageProgress &m_progress;
    QFileDevice *m_file;           // the output when it is a file: holes and kernel copies work
    bool m_kernelCopy;
    qint64 m_position = 0;         // where the package has got to
    qint64 m_devicePosition = 0;   // where the device stands (behind after a hole or a kernel copy)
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
    for (qint64 offset = 0; offset < value.size();) {
        const qint64 data = m_file ? nextDataOffset(in, offset, value.size()) : offset;
        if (data > offset) {   // a hole in the source stays a hole in the package
            m_position += data - offset;
            offset = data;
            continue;
        }
        const qint64 end = m_file ? dataEnd(in, offset, value.size()) : value.size();
        const qint64 copied = copyData(in, offset, qMin(end - offset, CopyStep));
        if (copied <= 0) {
            throw PackageError(QStringLiteral("\"%1\" became shorter while it was being packed.")
                                   .arg(value.fileName()));
        }
        offset += copied;
        reportProgress();
    }
    if (in.size() != value.size())
        throw PackageError(QStringLiteral("\"%1\" changed while it was being packed.").arg(value.fileName()));
}

// Copies up to `length` bytes of `in` from `offset` into the package; returns how many (0 when
// the source ends early).
qint64 PackageWriter::copyData(QFile &in, qint64 offset, qint64 length)
{
    if (m_kernelCopy) {
        const qint64 copied = copyInsideKernel(in, offset, length);
        if (copied >= 0)
            return copied;
        m_kernelCopy = false;   // not between these files: read and write instead
    }
    m_buffer.resize(ChunkSize);
    if (!in.seek(offset))
        return 0;
    const qint64 got = in.read(m_buffer.data(), qMin(length, ChunkSize));
    if (got > 0)
        write(m_buffer.constData(), got);
    return qMax<qint64>(got, 0);
}

// The bytes copied, or -1 when the system cannot copy between these two files.
qint64 PackageWriter::copyInsideKernel(QFile &in, qint64 offset, qint64 length)
{
    if (!m_file->flush())
        throw PackageError(QStringLiteral("Cannot write the package: %1.").arg(m_file->errorString()));
    const qint64 copied = copyFileRange(in.handle(), offset, m_file->handle(), m_position, length);
    if (copied < 0) {
        if (copyFileRangeUnsupported(errno))
            return -1;
        throw PackageError(QStringLiteral("Cannot copy \"%1\" into the package: %2.")
                               .arg(in.fileName(), QString::fromLocal8Bit(std::strerror(errno))));
    }
    m_position += copied;   // the device's own position has not moved
    return copied;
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
    if (m_file && m_file->flush() && m_file->size() < m_position) {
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
