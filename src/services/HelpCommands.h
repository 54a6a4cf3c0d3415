// The Help menu's documents, shared with the about box: the help pages of the current language
// and the product catalogue, both in the game's files folder (GameFiles.h), and the maker's web site.
#pragma once

#include <QString>

// "<program folder>/hilfe/index.html" (English: "hilfeen/"), opened through the shell; when
// nothing opens it (no pages, no program for them) the player is told (TextId::HelpNotOpened).
QString helpIndexPath();
void OpenHelp();

// "<program folder>/kerv-produkte.pdf"; a failure to open it is reported (TextId::CatalogueNotOpened).
QString cataloguePath();
void OpenCatalogue();

// The maker's web site in the browser; without a browser the player is told the address
// (TextId::WebSiteNotOpened).
void OpenWebSite();
