// The built-in text table of the game: every text it shows, in German and English.
#pragma once

#include <QString>

// 1 = German, 2 = English. Holds 2 until start-up decides.
extern int Language;

// The text of an id in the current language: German when Language is 1, English otherwise
// (a stored language that is neither 1 nor 2 shows English, the language before start-up).
// An id the game does not use (outside the table) yields an empty text.
QString GetText(int id);

// The text without any '&' (menu accelerators), for dialog titles made from menu texts.
QString StripAccelerator(const QString &text);
