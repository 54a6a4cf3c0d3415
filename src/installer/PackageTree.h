// The tree of a package being built: elements, attributes and values that are either bytes in
// memory or a file whose bytes the writer streams in when it writes the package.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// A value: bytes held in memory, or the whole contents of a file (read only when written).
class PackageValue
{
public:
    static PackageValue fromBytes(QByteArray bytes);
    // Checks that the file can be read and fits in a value; raises PackageError otherwise.
    static PackageValue fromFile(const QString &fileName);

    qint64 size() const { return m_size; }
    bool isFile() const { return !m_fileName.isEmpty(); }
    const QByteArray &bytes() const { return m_bytes; }
    const QString &fileName() const { return m_fileName; }

private:
    QByteArray m_bytes;
    QString m_fileName;
    qint64 m_size = 0;
};

struct PackageBuildNode
{
    std::optional<QByteArray> name;      // absent: the record says "no name"
    std::optional<PackageValue> value;   // absent: the record says "no value"
    std::vector<std::unique_ptr<PackageBuildNode>> attributes;
    std::vector<std::unique_ptr<PackageBuildNode>> children;

    PackageBuildNode &appendChild(QByteArray childName);
    // Replaces the value of the attribute that a reader would find under this name (letter case
    // ignored), or appends a new attribute.
    PackageBuildNode &setAttribute(QByteArray attributeName, PackageValue newValue);
};

class PackageTree
{
public:
    PackageTree();   // a root without name or value
    ~PackageTree();  // takes the tree apart without recursion, however deep it is
    PackageTree(const PackageTree &) = delete;
    PackageTree &operator=(const PackageTree &) = delete;

    PackageBuildNode &root() { return *m_root; }
    const std::unique_ptr<PackageBuildNode> &rootPointer() const { return m_root; }

    // The element that `path` names, taking every component as an element step ("file[2]"
    // counts only children named file) and creating a missing element when it would be the
    // next of its name. Raises PackageError for a malformed index or one that skips elements.
    PackageBuildNode &element(QByteArrayView path);
    // Puts an attribute at `path`: the last component names it, the others name the element.
    void setAttribute(QByteArrayView path, PackageValue value);

private:
    std::unique_ptr<PackageBuildNode> m_root;
};
