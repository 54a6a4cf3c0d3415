// Dotted package paths such as "xml.binfiles.file[2].bin": cutting them into steps, reading the
// "[n]" index of an element step, and the letter-case-blind comparison of attribute names.
#pragma once

#include <QByteArrayView>
#include <vector>

// One element step: the n-th child (counted from 1 among the children of this name) whose name
// equals `name` byte for byte.
struct ElementStep
{
    QByteArrayView name;
    int index = 1;
};

// A path cut at every '.': all components but the last are element steps; the last one is kept
// whole (an attribute name, or the element name that CountElements counts).
struct PackagePath
{
    std::vector<ElementStep> elements;
    QByteArrayView last;
};

// The views point into `path`, which must outlive the result. Every element step's index is read
// here, so a malformed one ("file[x]", "file[]") raises PackageError even when an earlier step
// would find nothing.
PackagePath parsePackagePath(QByteArrayView path);

// Every component taken as an element step, the last one included.
std::vector<ElementStep> parseElementPath(QByteArrayView path);

// Equal after the Windows-1252 upper-case mapping of every byte (a-z, the accented letters, and
// the few letters of 0x80..0x9F that have capitals).
bool sameAttributeName(QByteArrayView a, QByteArrayView b);
