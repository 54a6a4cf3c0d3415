// The byte layout of a package file: a depth-first dump of 42-byte node records, each followed by
// its optional name and value strings, then its attribute list, its child list and its next sibling.
#pragma once

#include <QtGlobal>

namespace PackageFormat {

// The node record. The first 24 bytes held the in-memory links of the program that wrote the
// file; they mean nothing on disk, so the reader skips them and our writer leaves them zero.
constexpr qint64 RecordSize = 42;
constexpr int HasNameOffset = 24;
constexpr int HasValueOffset = 26;
constexpr int HasAttributesOffset = 27;
constexpr int HasChildrenOffset = 28;
constexpr int HasNextOffset = 29;

// A byte string: a little-endian 32-bit length, 4 unused bytes, then the bytes themselves.
constexpr qint64 StringHeaderSize = 8;
constexpr qint64 MaxStringLength = 0x7FFFFFFF;   // the length is a signed 32-bit number

} // namespace PackageFormat
