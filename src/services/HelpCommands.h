// The Help menu's two documents, shared with the about box: the help pages of the current
// language and the product catalogue, both in the game's files folder (GameFiles.h).
#pragma once

#include <QString>

// "<program folder>/hilfe/index.html" (English: "hilfeen/"); opened through the shell, the
// result is not checked.
QString helpIndexPath();
void OpenHelp();

// "<program folder>/kerv-produkte.pdf"; a failure to open it is reported (TextId::CatalogueNotOpened).
QString cataloguePath();
void OpenCatalogue();
