// TXML, the package reader: maps a package file into memory, checks it and builds its node tree
// once, then answers dotted path lookups such as "xml.program.text" or "xml.binfiles.file[2].bin".
#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <deque>
#include <memory>

// GetBitmap decodes with Qt Gui and lives in the installer's window library (PackageBitmap.cpp);
// the reader itself needs Qt Core only. Where Qt Gui is part of the build, its users get the
// complete picture type with this header.
#if __has_include(<QImage>)
#include <QImage>
#else
class QImage;
#endif

class QFile;
struct PackagePath;

// A node of the package tree. Name and value are views into the mapped file; an absent name or
// value reads as empty (HasName / HasValue tell the two apart).
struct TXMLNode
{
    QByteArrayView Name;
    QByteArrayView Value;
    const TXMLNode *Parent = nullptr;
    const TXMLNode *FirstAttribute = nullptr;
    const TXMLNode *FirstChild = nullptr;
    const TXMLNode *Next = nullptr;
    bool HasName = false;
    bool HasValue = false;
    qint64 Offset = 0;   // where the node's record starts in the file
};

class TXML
{
public:
    TXML();
    ~TXML();
    TXML(const TXML &) = delete;
    TXML &operator=(const TXML &) = delete;

    // Maps the file and builds the tree. A package that cannot be opened, ends early, holds a
    // negative length or promises parts that are missing raises PackageError naming the byte
    // offset; the reader then keeps the tree it had before (none, on the first call).
    void LoadFromFile(const QString &fileName);

    // Lookups. Paths are Windows-1252 bytes. A malformed "[n]" index in any element step raises
    // PackageError; a path that leads nowhere gives the "none" result. Before a successful load
    // every lookup leads nowhere. Nodes, their views and the streams of GetStream point into the
    // mapped file: they stay valid until the next successful LoadFromFile or the reader's end.
    QByteArray GetString(QByteArrayView path) const;          // empty when no attribute
    QImage GetBitmap(QByteArrayView path) const;              // null when no attribute or no picture (window library)
    std::unique_ptr<QIODevice> GetStream(QByteArrayView path) const;   // read-only; null when no attribute
    int CountElements(QByteArrayView path) const;

    // The attribute that GetString, GetBitmap and GetStream read, or null.
    const TXMLNode *findAttribute(QByteArrayView path) const;
    // The attribute's value size in bytes, or -1 when the path leads to no attribute.
    qint64 valueSize(QByteArrayView path) const;
    // Writes an attribute's value to `out` straight from the mapping, in pieces, giving the
    // pieces' memory back as it goes; false when the path leads to no attribute or writing fails.
    bool writeValue(QByteArrayView path, QIODevice &out) const;

    const TXMLNode *Root() const { return m_root; }
    QString fileName() const;
    qint64 fileSize() const;

private:
    const TXMLNode *walkElements(const PackagePath &path) const;

    std::unique_ptr<QFile> m_file;
    std::deque<TXMLNode> m_nodes;
    const TXMLNode *m_root = nullptr;
};
