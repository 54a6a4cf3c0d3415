// Qt's own translations: installed for German, removed for English, refused for a language
// whose catalogue is not installed.
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The text Qt's standard "Yes" button shows, through whatever translator is installed.
QString yesButton()
{
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

} // namespace

TEST(QtTranslations, GermanComesAndGoesWithTheLanguage)
{
    EXPECT_EQ(qtTranslationsLanguage(), QLocale::English);
    EXPECT_EQ(yesButton(), "&Yes");

    ASSERT_TRUE(useQtTranslations(QLocale::German));
    EXPECT_EQ(qtTranslationsLanguage(), QLocale::German);
    EXPECT_EQ(yesButton(), "&Ja");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Suchen in:");
    // Asking again for the language in use changes nothing.
    EXPECT_TRUE(useQtTranslations(QLocale::German));
    EXPECT_EQ(yesButton(), "&Ja");

    EXPECT_TRUE(useQtTranslations(QLocale::English));
    EXPECT_EQ(qtTranslationsLanguage(), QLocale::English);
    EXPECT_EQ(yesButton(), "&Yes");
}

TEST(QtTranslations, ALanguageWithoutCatalogueLeavesQtInEnglish)
{
    ASSERT_TRUE(useQtTranslations(QLocale::German));
    EXPECT_FALSE(useQtTranslations(QLocale::Zulu));
    EXPECT_EQ(qtTranslationsLanguage(), QLocale::English);
    EXPECT_EQ(yesButton(), "&Yes");
}
