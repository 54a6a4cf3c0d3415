// Builds the node tree of a package from its bytes, checking every length against the end.
#pragma once

#include "installer/xml.h"

#include <QByteArrayView>
#include <deque>

// Appends the nodes to `nodes` (whose elements never move) and returns the root. Raises
// PackageError with the problem alone (the caller names the file), naming the byte offset, for a package that ends early, a negative length, or a
// length that runs past the end. Bytes after the root's last node are ignored.
const TXMLNode *parsePackage(QByteArrayView bytes, std::deque<TXMLNode> &nodes);
