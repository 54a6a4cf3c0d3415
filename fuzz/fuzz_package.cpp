// Fuzz target: a package's bytes are loaded as a file, then every element and attribute is
// looked up by a path built from the tree's own names, counted, and streamed to the end.
#include "FuzzHarness.h"

#include "installer/PackageError.h"
#include "installer/xml.h"

#include <QIODevice>

namespace {

// Deep or wide trees are cut off here: the walk only has to reach every kind of node.
constexpr int kMaxLookups = 2000;

// A name that a dotted path can spell: no '.', no brackets.
bool spellable(QByteArrayView name)
{
    return !name.isEmpty() && !name.contains('.') && !name.contains('[') && !name.contains(']');
}

class Walk {
public:
    explicit Walk(const TXML &package) : m_package(package) {}

    // `prefix` names `element` (empty for the root); its attributes and children are visited.
    void visit(const TXMLNode *element, const QByteArray &prefix, int depth)
    {
        for (const TXMLNode *attribute = element->FirstAttribute; attribute && m_budget > 0; attribute = attribute->Next) {
            if (!spellable(attribute->Name) || prefix.isEmpty())
                continue;
            lookUpAttribute(prefix + '.' + attribute->Name.toByteArray(), *attribute);
        }
        for (const TXMLNode *child = element->FirstChild; child && m_budget > 0 && depth < 64; child = child->Next) {
            if (!spellable(child->Name))
                continue;
            int index = 0;
            for (const TXMLNode *sibling = element->FirstChild; sibling != child; sibling = sibling->Next)
                index += sibling->Name == child->Name;
            const QByteArray name = child->Name.toByteArray();
            const QByteArray path = (prefix.isEmpty() ? name : prefix + '.' + name) + '[' + QByteArray::number(index + 1) + ']';
            --m_budget;
            if (m_package.CountElements(prefix.isEmpty() ? name : prefix + '.' + name) <= index)
                fuzz::fail("an element is not counted", QString::fromLatin1(path));
            visit(child, path, depth + 1);
        }
    }

private:
    void lookUpAttribute(const QByteArray &path, const TXMLNode &attribute)
    {
        --m_budget;
        const TXMLNode *found = m_package.findAttribute(path);
        if (!found)
            fuzz::fail("an attribute is not found by its path", QString::fromLatin1(path));
        if (found->Value.size() != m_package.valueSize(path) || m_package.GetString(path).size() != found->Value.size())
            fuzz::fail("sizes differ", QString::fromLatin1(path));
        std::unique_ptr<QIODevice> stream = m_package.GetStream(path);
        if (!stream)
            fuzz::fail("no stream", QString::fromLatin1(path));
        char buffer[4096];
        qint64 total = 0;
        for (qint64 got; (got = stream->read(buffer, sizeof buffer)) > 0;)
            total += got;
        if (total != attribute.Value.size() && found == &attribute)
            fuzz::fail("the stream is not the value", QString::fromLatin1(path));
    }

    const TXML &m_package;
    int m_budget = kMaxLookups;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = fuzz::scratchPath("package.kvsp");
    fuzz::writeFile(path, QByteArrayView(data, static_cast<qsizetype>(size)));
    TXML package;
    try {
        package.LoadFromFile(path);
        if (package.Root())
            Walk(package).visit(package.Root(), QByteArray(), 0);
    } catch (const PackageError &) {
    }
    return 0;
}
