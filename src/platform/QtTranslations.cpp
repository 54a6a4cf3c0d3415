// Loads and removes Qt's own translations for the programs' language.
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The one translator of Qt's texts; owned by the application object, so it ends with it.
QPointer<QTranslator> &installedTranslator()
{
    // The QPointer turns null if the application object deletes the translator.
    // qtTranslationsLanguage then reports English.
    static QPointer<QTranslator> translator;
    return translator;
}

QLocale::Language &installedLanguage()
{
    static QLocale::Language language = QLocale::English;
    return language;
}

void removeInstalledTranslator()
{
    if (QTranslator *old = installedTranslator()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    installedLanguage() = QLocale::English;
}

} // namespace

bool useQtTranslations(QLocale::Language language)
{
    if (language == qtTranslationsLanguage())
        return true;
    removeInstalledTranslator();
    // Qt's own texts are English, so no translator is needed.
    if (language == QLocale::English)
        return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Looks for a file such as qtbase_de in Qt's translations folder. If it fails, the old
    // translator is already gone, so English stays in effect and false is returned.
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installedTranslator() = translator;
    installedLanguage() = language;
    return true;
}

QLocale::Language qtTranslationsLanguage()
{
    // A translator deleted with the application object reads as English, whatever language was
    // stored.
    return installedTranslator() ? installedLanguage() : QLocale::English;
}
