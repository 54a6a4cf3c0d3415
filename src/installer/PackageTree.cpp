// The tree of a package being built, with elements created along the paths that name them.
#include "PackageTree.h"

#include "PackageError.h"
#include "PackageFormat.h"
#include "PackagePath.h"
#include "platform/Codec.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

// The size is stored before the move, which takes the bytes out of the parameter, so reading it
// afterwards would not give the length. The limit check comes after the move so that the message
// can report the size. A value of exactly MaxStringLength bytes is still accepted.
PackageValue PackageValue::fromBytes(QByteArray bytes)
{
    PackageValue value;
    value.m_size = bytes.size();
    value.m_bytes = std::move(bytes);
    if (value.m_size > PackageFormat::MaxStringLength)
        throw PackageError(QStringLiteral("A value of %1 bytes is too large for a package.").arg(value.m_size));
    return value;
}

PackageValue PackageValue::fromFile(const QString &fileName)
{
    QFile file(fileName);
    // The isFile test rejects anything that is not a file before any open is tried. When it fails,
    // open is never called because of the short-circuit.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        // In that short-circuit case QFile's error string carries no cause of its own, so the
        // branches below replace it with one for a missing path, a folder or a special file.
        QString reason = file.errorString();
        if (!QFileInfo::exists(fileName))
            reason = QStringLiteral("no such file");
        else if (QFileInfo(fileName).isDir())
            reason = QStringLiteral("it is a folder");
        else if (isSpecialFile(fileName))
            reason = QStringLiteral("it ") + QLatin1StringView(NotRegularFileReason);
        throw PackageError(QStringLiteral("Cannot read \"%1\": %2.").arg(fileName, reason));
    }
    // Only the size is checked here. The bytes are not read, so m_bytes stays empty and the file
    // is read only when the package is written.
    if (file.size() > PackageFormat::MaxStringLength) {
        throw PackageError(QStringLiteral("\"%1\" has %2 bytes; a package value holds at most %3.")
                               .arg(fileName).arg(file.size()).arg(PackageFormat::MaxStringLength));
    }
    PackageValue value;
    // isFile() tests for a non-empty file name, so setting this name is what marks the value as a
    // file value.
    value.m_fileName = fileName;
    value.m_size = file.size();
    return value;
}

// A child is always appended, even when one of the same name exists already. Children with the
// same name are told apart only by their order, as stepOrCreate counts them.
PackageBuildNode &PackageBuildNode::appendChild(QByteArray childName)
{
    auto &child = children.emplace_back(std::make_unique<PackageBuildNode>());
    child->name = std::move(childName);
    return *child;
}

PackageBuildNode &PackageBuildNode::setAttribute(QByteArray attributeName, PackageValue newValue)
{
    for (auto &attribute : attributes) {
        // A nameless attribute is compared as an empty name. Only the first attribute that
        // sameAttributeName matches is replaced, and it keeps the name it was stored under; the
        // new spelling is dropped.
        if (sameAttributeName(attribute->name.value_or(QByteArray()), attributeName)) {
            attribute->value = std::move(newValue);
            return *attribute;
        }
    }
    auto &attribute = attributes.emplace_back(std::make_unique<PackageBuildNode>());
    attribute->name = std::move(attributeName);
    attribute->value = std::move(newValue);
    return *attribute;
}

PackageTree::PackageTree()
    : m_root(std::make_unique<PackageBuildNode>())
{
}

// Each node's attributes and children are moved into `pending` before the node goes out of scope
// at the end of the loop body. The node is therefore destroyed holding only empty pointers, and
// the call stack does not grow with the depth of the tree.
PackageTree::~PackageTree()
{
    std::vector<std::unique_ptr<PackageBuildNode>> pending;
    pending.push_back(std::move(m_root));
    while (!pending.empty()) {
        std::unique_ptr<PackageBuildNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto &attribute : node->attributes)
            pending.push_back(std::move(attribute));
        for (auto &child : node->children)
            pending.push_back(std::move(child));
    }
}

namespace {

// Counts the children whose name equals step.name; the index is 1-based, because the first match
// makes seen 1. For example, with two "file" children, index 2 returns the second, index 3 creates
// a third, and index 5 throws "only 2". Index 0 or below never matches, and it is never seen+1, so
// it always throws.
PackageBuildNode &stepOrCreate(PackageBuildNode &parent, const ElementStep &step, QByteArrayView path)
{
    int seen = 0;
    for (auto &child : parent.children) {
        if (child->name.value_or(QByteArray()) == step.name && ++seen == step.index)
            return *child;
    }
    if (step.index != seen + 1) {
        throw PackageError(QStringLiteral("The package path \"%1\" names element %2 of \"%3\", "
                                          "but there %4 only %5 so far.")
                               .arg(decodeWindows1252(path)).arg(step.index)
                               .arg(decodeWindows1252(step.name))
                               .arg(seen == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                               .arg(seen));
    }
    // The new child goes at the end, which makes it the next child of its name, as the check above
    // required.
    return parent.appendChild(step.name.toByteArray());
}

} // namespace

PackageBuildNode &PackageTree::element(QByteArrayView path)
{
    PackageBuildNode *node = m_root.get();
    for (const ElementStep &step : parseElementPath(path))
        node = &stepOrCreate(*node, step, path);
    return *node;
}

void PackageTree::setAttribute(QByteArrayView path, PackageValue value)
{
    // All steps except the last are walked or created exactly as in element(), so setting an
    // attribute can create the elements that hold it. steps.last names the attribute, never a
    // child.
    const PackagePath steps = parsePackagePath(path);
    PackageBuildNode *node = m_root.get();
    for (const ElementStep &step : steps.elements)
        node = &stepOrCreate(*node, step, path);
    node->setAttribute(steps.last.toByteArray(), std::move(value));
}
