// Whether a path names a pipe, a device or a socket: things a reader must not open.
#pragma once

#include <QString>

// True when the path exists (links followed) and is neither a regular file nor a folder: a pipe
// without a writer blocks the opening for ever, /dev/zero never ends, /dev/null looks empty. Every
// reader of a user's file refuses such a path before opening it; a missing path or a folder is
// left to the opening, which reports it.
bool isSpecialFile(const QString &path);

// The reason the readers give, in English as the tools print it: "is not a regular file".
inline constexpr char NotRegularFileReason[] = "is not a regular file";
