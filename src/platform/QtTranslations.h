// Qt's own texts (standard buttons, file and colour dialogs) in the programs' language.
#pragma once

#include <QLocale>

// German installs Qt's German translations ("qtbase_de.qm" from Qt's translations folder),
// English removes them so that Qt speaks its built-in English. Switching sends the usual
// language-change events, so open dialogs re-label themselves. Returns false when the
// translations of that language are not installed; Qt then keeps its English.
bool useQtTranslations(QLocale::Language language);

// The language whose Qt translations are installed now (English when none are).
QLocale::Language qtTranslationsLanguage();
