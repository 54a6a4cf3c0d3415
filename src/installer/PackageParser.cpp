// Builds the node tree of a package from its bytes. The file is a depth-first dump: a node's
// record, name and value, then its attribute list, its child list, then its next sibling. The
// parser keeps the nodes that are still promised on a stack of its own, so neither deep nesting
// nor long sibling lists use the call stack; every read goes through two primitives that alone
// check the remaining length.
#include "PackageParser.h"

#include "PackageError.h"
#include "PackageFormat.h"

#include <QtEndian>
#include <vector>

namespace {

using namespace PackageFormat;

// A node that an earlier record announced and that must come next in the file.
struct PromisedNode
{
    const TXMLNode **link;       // where the new node is hooked in
    const TXMLNode *parent;
    qint64 promisedBy;           // offset of the record that announced it
    const char *role;            // "first attribute", "first child", "next sibling"
};

class PackageParser
{
public:
    explicit PackageParser(QByteArrayView bytes) : m_bytes(bytes) {}

    const TXMLNode *parse(std::deque<TXMLNode> &nodes);

private:
    const char *readNode(TXMLNode &node, const PromisedNode &promise);
    QByteArrayView readString(const char *what);
    const char *take(qint64 count);
    qint64 remaining() const { return m_bytes.size() - m_pos; }
    [[noreturn]] void fail(const QString &problem) const;

    QByteArrayView m_bytes;
    qint64 m_pos = 0;
};

const TXMLNode *PackageParser::parse(std::deque<TXMLNode> &nodes)
{
    const TXMLNode *root = nullptr;
    std::vector<PromisedNode> promised{{&root, nullptr, -1, "root"}};
    while (!promised.empty()) {
        const PromisedNode promise = promised.back();
        promised.pop_back();
        TXMLNode &node = nodes.emplace_back();
        node.Parent = promise.parent;
        *promise.link = &node;
        const char *record = readNode(node, promise);
        // Pushed in reverse so that the attributes come off the stack first, then the children,
        // then the next sibling: the order in which they follow in the file.
        if (record[HasNextOffset])
            promised.push_back({&node.Next, node.Parent, node.Offset, "next sibling"});
        if (record[HasChildrenOffset])
            promised.push_back({&node.FirstChild, &node, node.Offset, "first child"});
        if (record[HasAttributesOffset])
            promised.push_back({&node.FirstAttribute, &node, node.Offset, "first attribute"});
    }
    return root;
}

const char *PackageParser::readNode(TXMLNode &node, const PromisedNode &promise)
{
    node.Offset = m_pos;
    if (remaining() < RecordSize) {
        const QString announced = promise.promisedBy < 0
            ? QString()
            : QStringLiteral(" (the %1 announced by the node at byte offset %2)")
                  .arg(QLatin1StringView(promise.role)).arg(promise.promisedBy);
        fail(QStringLiteral("the node record at byte offset %1%2 needs %3 bytes, but only %4 remain")
                 .arg(m_pos).arg(announced).arg(RecordSize).arg(remaining()));
    }
    const char *record = take(RecordSize);
    node.HasName = record[HasNameOffset] != 0;
    node.HasValue = record[HasValueOffset] != 0;
    if (node.HasName)
        node.Name = readString("name");
    if (node.HasValue)
        node.Value = readString("value");
    return record;
}

QByteArrayView PackageParser::readString(const char *what)
{
    const qint64 start = m_pos;
    if (remaining() < StringHeaderSize) {
        fail(QStringLiteral("the %1 at byte offset %2 needs an %3-byte length header, but only %4 bytes remain")
                 .arg(QLatin1StringView(what)).arg(start).arg(StringHeaderSize).arg(remaining()));
    }
    const qint32 length = qFromLittleEndian<qint32>(take(StringHeaderSize));
    if (length < 0) {
        fail(QStringLiteral("the %1 at byte offset %2 has a negative length (%3)")
                 .arg(QLatin1StringView(what)).arg(start).arg(length));
    }
    if (remaining() < length) {
        fail(QStringLiteral("the %1 at byte offset %2 claims %3 bytes, but only %4 remain")
                 .arg(QLatin1StringView(what)).arg(start).arg(length).arg(remaining()));
    }
    return QByteArrayView(take(length), length);
}

const char *PackageParser::take(qint64 count)
{
    const char *start = m_bytes.data() + m_pos;
    m_pos += count;
    return start;
}

void PackageParser::fail(const QString &problem) const
{
    throw PackageError(problem);
}

} // namespace

const TXMLNode *parsePackage(QByteArrayView bytes, std::deque<TXMLNode> &nodes)
{
    return PackageParser(bytes).parse(nodes);
}
