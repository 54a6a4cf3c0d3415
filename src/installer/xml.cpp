// TXML, the package reader: the file is memory-mapped once and every name and value of the tree
// is a view into that mapping, so opening a package costs a walk over its node records only.
#include "xml.h"

#include "PackageError.h"
#include "PackageParser.h"
#include "PackagePath.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QFile>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

const TXMLNode *nthChildNamed(const TXMLNode *parent, const ElementStep &step)
{
    int seen = 0;
    for (const TXMLNode *child = parent->FirstChild; child; child = child->Next) {
        if (child->Name == step.name && ++seen == step.index)
            return child;
    }
    return nullptr;
}

// Mapped pages that were read once and are not needed again are handed back, so writing a
// value of gigabytes does not leave gigabytes counted against the process.
void releaseMappedPages(const char *begin, qint64 length)
{
#ifdef Q_OS_LINUX
    const auto pageSize = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const quintptr first = (reinterpret_cast<quintptr>(begin) + pageSize - 1) & ~(pageSize - 1);
    const quintptr end = (reinterpret_cast<quintptr>(begin) + length) & ~(pageSize - 1);
    if (end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED);
#else
    Q_UNUSED(begin);
    Q_UNUSED(length);
#endif
}

} // namespace

TXML::TXML() = default;
TXML::~TXML() = default;

void TXML::LoadFromFile(const QString &fileName)
{
    if (isSpecialFile(fileName))
        throw PackageError(QStringLiteral("The package \"%1\" %2.").arg(fileName, QLatin1StringView(NotRegularFileReason)));
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly)) {
        throw PackageError(QStringLiteral("The package \"%1\" cannot be opened: %2.")
                               .arg(fileName, file->errorString()));
    }
    const qint64 size = file->size();
    const uchar *data = size > 0 ? file->map(0, size) : nullptr;
    if (size > 0 && !data) {
        throw PackageError(QStringLiteral("The package \"%1\" cannot be mapped into memory: %2.")
                               .arg(fileName, file->errorString()));
    }
    std::deque<TXMLNode> nodes;
    const TXMLNode *root = nullptr;
    try {
        root = parsePackage(QByteArrayView(data, size), nodes);
    } catch (const PackageError &error) {
        throw PackageError(QStringLiteral("The package \"%1\" is damaged: %2.").arg(fileName, error.message()));
    }
    // The file stays open: its mapping lives as long as the tree that points into it.
    m_nodes.swap(nodes);
    m_file = std::move(file);
    m_root = root;
}

const TXMLNode *TXML::walkElements(const PackagePath &path) const
{
    const TXMLNode *node = m_root;
    for (const ElementStep &step : path.elements) {
        if (!node)
            return nullptr;
        node = nthChildNamed(node, step);
    }
    return node;
}

const TXMLNode *TXML::findAttribute(QByteArrayView path) const
{
    const PackagePath steps = parsePackagePath(path);
    const TXMLNode *element = walkElements(steps);
    if (!element)
        return nullptr;
    for (const TXMLNode *attribute = element->FirstAttribute; attribute; attribute = attribute->Next) {
        if (sameAttributeName(attribute->Name, steps.last))
            return attribute;
    }
    return nullptr;
}

QByteArray TXML::GetString(QByteArrayView path) const
{
    const TXMLNode *attribute = findAttribute(path);
    return attribute ? attribute->Value.toByteArray() : QByteArray();
}

std::unique_ptr<QIODevice> TXML::GetStream(QByteArrayView path) const
{
    const TXMLNode *attribute = findAttribute(path);
    if (!attribute)
        return nullptr;
    // A read-only stream over the mapping itself: no copy, even of a value of gigabytes.
    auto stream = std::make_unique<QBuffer>();
    stream->setData(QByteArray::fromRawData(attribute->Value.data(), attribute->Value.size()));
    stream->open(QIODevice::ReadOnly);
    return stream;
}

int TXML::CountElements(QByteArrayView path) const
{
    const PackagePath steps = parsePackagePath(path);
    const TXMLNode *parent = walkElements(steps);
    if (!parent)
        return 0;
    int count = 0;
    for (const TXMLNode *child = parent->FirstChild; child; child = child->Next) {
        if (child->Name == steps.last)
            ++count;
    }
    return count;
}

qint64 TXML::valueSize(QByteArrayView path) const
{
    const TXMLNode *attribute = findAttribute(path);
    return attribute ? attribute->Value.size() : -1;
}

bool TXML::writeValue(QByteArrayView path, QIODevice &out) const
{
    const TXMLNode *attribute = findAttribute(path);
    if (!attribute)
        return false;
    constexpr qint64 pieceSize = 8 << 20;
    const QByteArrayView value = attribute->Value;
    for (qint64 done = 0; done < value.size(); done += pieceSize) {
        const qint64 length = qMin(pieceSize, value.size() - done);
        if (out.write(value.data() + done, length) != length)
            return false;
        releaseMappedPages(value.data() + done, length);
    }
    return true;
}

QString TXML::fileName() const
{
    return m_file ? m_file->fileName() : QString();
}

qint64 TXML::fileSize() const
{
    return m_file ? m_file->size() : 0;
}
