// Writes a package tree in the reader's byte layout, streaming file values through a fixed
// buffer, so memory stays the same whatever the payload's size.
#pragma once

#include "installer/PackageTree.h"

#include <QIODevice>
#include <functional>

// Called as the package grows: bytes written so far and the size the package will have.
using PackageProgress = std::function<void(qint64 written, qint64 total)>;

// The size in bytes that the tree's package file will have.
qint64 packageSize(const PackageTree &tree);

// Writes the package to `out`. When `out` is a file, the holes of sparse value files stay holes
// and file values are copied inside the kernel where the system can. Raises PackageError when a
// value file cannot be read, changes size while it is read, or writing fails.
void writePackage(const PackageTree &tree, QIODevice &out, const PackageProgress &progress = {});

// Writes the package to a temporary file beside `fileName` that replaces it only once every byte
// is written: a failure leaves no partial package and an existing file unchanged.
void savePackage(const PackageTree &tree, const QString &fileName, const PackageProgress &progress = {});
