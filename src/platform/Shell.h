// The shell's "open": documents and addresses go to the desktop's handler, programs are started.
#pragma once

#include <QString>
#include <functional>

class QUrl;

// Opens a document, folder or address, or starts a program (an executable file) with the given
// arguments, in `workingDirectory` (empty: the program's own folder). Returns false when nothing
// could be opened or started.
bool shellOpen(const QString &target, const QString &arguments = {}, const QString &workingDirectory = {});

// Replaces the real shell (tests); an empty function restores it.
using ShellHandler = std::function<bool(const QString &target, const QString &arguments)>;
void setShellHandler(ShellHandler handler);

// How documents, folders and addresses are opened: the desktop library sets QDesktopServices here
// when it is linked; without it they go to xdg-open.
using DocumentOpener = std::function<bool(const QUrl &url)>;
void setDesktopDocumentOpener(DocumentOpener opener);
