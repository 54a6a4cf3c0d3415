// The text table in German and English.
#include "services/multilang.h"

#include <gtest/gtest.h>

namespace {

// Sets the language for one test and restores the start-up value afterwards.
struct LanguageGuard {
    // Sets the global Language on construction; the destructor always writes back 2, the value
    // StartsInEnglish expects, not whatever was set before the guard.
    explicit LanguageGuard(int language) { Language = language; }
    ~LanguageGuard() { Language = 2; }
};

struct TextCase {
    int id;
    const char16_t *german;
    const char16_t *english;
};

} // namespace

TEST(TextTable, StartsInEnglish)
{
    EXPECT_EQ(Language, 2);
}

TEST(TextTable, GivesEachLanguageItsText)
{
    // Each id is checked in German and English; the last two ids give empty text in both
    // languages.
    const TextCase cases[] = {
        {54, u"Schließen", u"Close"},
        {29, u"Größter Block: %u (%s Punkte)", u"Best pick: %u (%s Points)"},
        {45, u"Das Sound-System meldete einen Fehler. Sie werden keine Klänge in Orelode hören können.\r"
             u"Ist DirectX richtig installiert?",
         u"Sound system reports errors. You won't hear any sounds during the game.\r"
         u"Is Direct X installed properly on your system?"},
        {71, u"hilfe\\", u"hilfeen\\"},
        {102, u"Wollen Sie sich wirklich unter dem Namen \"Spieler\" in der Internet-Bestenliste verewigen?",
         u"Do you really want to save under \"Spieler\" to the internet high score?"},
        {50, u"", u""},
        {68, u"", u""},
    };
    for (const TextCase &c : cases) {
        {
            // The German check sits in its own block so the guard restores the start-up language
            // before the English check on the same id.
            LanguageGuard german(1);
            EXPECT_EQ(GetText(c.id), QString::fromUtf16(c.german)) << c.id;
        }
        EXPECT_EQ(GetText(c.id), QString::fromUtf16(c.english)) << c.id;
    }
}

TEST(TextTable, UnknownIdsAndLanguagesDoNotFail)
{
    // Ids outside the table give an empty string, and an unknown language number such as 7 falls
    // back to the English text.
    EXPECT_EQ(GetText(0), QString());
    EXPECT_EQ(GetText(1), QString());
    EXPECT_EQ(GetText(115), QString());
    LanguageGuard unknown(7);
    EXPECT_EQ(GetText(TextId::Close), QStringLiteral("Close"));
}

TEST(TextTable, StripAcceleratorRemovesEveryAmpersand)
{
    LanguageGuard german(1);
    EXPECT_EQ(StripAccelerator(GetText(TextId::OpenGame)), QStringLiteral("Spiel laden..."));
    // Both characters of a doubled && are removed too: Salt && &Pepper becomes Salt, two spaces,
    // then Pepper.
    EXPECT_EQ(StripAccelerator(QStringLiteral("Salt && &Pepper")), QStringLiteral("Salt  Pepper"));
}
